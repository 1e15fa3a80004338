// The one JSON writer of every front end and tool: objects and arrays with
// the commas put in, strings escaped, and numbers that read back as the
// same double.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace partivo {

// A JSON string literal, quoted and escaped.
std::string JsonString(std::string_view text);
// A JSON number that reads back as the same double; null for one that is not finite.
std::string JsonNumber(double v);

class Json {
  public:
    Json& Object();
    Json& EndObject();
    Json& Array();
    Json& EndArray();
    // The key of the next value of an object.
    Json& Key(std::string_view key);

    Json& String(std::string_view text);
    Json& Int(long long v);
    Json& Number(double v);
    Json& Bool(bool v);
    Json& Null();
    // JSON made elsewhere, as it is.
    Json& Raw(std::string_view json);

    // Key and value at once.
    Json& Field(std::string_view key, std::string_view text) { return Key(key).String(text); }
    Json& Field(std::string_view key, const char* text) { return Key(key).String(text); }
    Json& Field(std::string_view key, const std::string& text) { return Key(key).String(text); }
    Json& Field(std::string_view key, int v) { return Key(key).Int(v); }
    Json& Field(std::string_view key, long long v) { return Key(key).Int(v); }
    Json& Field(std::string_view key, double v) { return Key(key).Number(v); }
    Json& Field(std::string_view key, bool v) { return Key(key).Bool(v); }

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

  private:
    // Before a value: a comma after the one before, unless a key just came.
    void Next();
    std::string out_;
    std::vector<bool> empty_;  // per open object or array: nothing in it yet
    bool afterKey_ = false;
};

}  // namespace partivo
