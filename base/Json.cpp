/*
 * Builds JSON text by appending to one string in the order of the chained calls. Keys and values
 * first pass through Next, which works out from a stack of open containers whether a comma is due.
 * The caller pairs each opening with its own closing and gives each object value a key.
 */
#include "base/Json.h"

#include <cmath>
#include <cstdio>

namespace partivo {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast keeps bytes from 0x80 up, negative where char is signed, out of this
                // branch, so UTF-8 passes unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string JsonNumber(double v) {
    // JSON has no infinity or NaN.
    if (!std::isfinite(v)) return "null";
    char buf[40];
    // 17 significant digits let a parser recover the exact double.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// A value after its key takes no comma, nor does a container's first item: Object, Key a, Int 1,
// Key b gives {"a":1,"b":
void Json::Next() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!empty_.empty()) {
        if (!empty_.back()) out_ += ',';
        empty_.back() = false;
    }
}

Json& Json::Object() {
    Next();
    out_ += '{';
    empty_.push_back(true);
    return *this;
}

Json& Json::EndObject() {
    out_ += '}';
    // The parent's flag was cleared at the opening, so a following sibling gets its comma.
    empty_.pop_back();
    return *this;
}

Json& Json::Array() {
    Next();
    out_ += '[';
    empty_.push_back(true);
    return *this;
}

Json& Json::EndArray() {
    out_ += ']';
    empty_.pop_back();
    return *this;
}

Json& Json::Key(std::string_view key) {
    Next();
    out_ += JsonString(key);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

Json& Json::String(std::string_view text) {
    Next();
    out_ += JsonString(text);
    return *this;
}

Json& Json::Int(long long v) {
    Next();
    out_ += std::to_string(v);
    return *this;
}

Json& Json::Number(double v) {
    Next();
    out_ += JsonNumber(v);
    return *this;
}

Json& Json::Bool(bool v) {
    Next();
    out_ += v ? "true" : "false";
    return *this;
}

Json& Json::Null() {
    Next();
    out_ += "null";
    return *this;
}

// The text goes in unescaped, so it must be one complete JSON value.
Json& Json::Raw(std::string_view json) {
    Next();
    out_ += json;
    return *this;
}

}  // namespace partivo
