// The JSON writer: commas between values at every depth and none after a
// key, strings escaped, numbers that read back exactly.
#include "base/Json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace partivo {
namespace {

TEST(Json, CommasBetweenValuesAtEveryDepth) {
    Json j;
    j.Object()
        .Key("a")
        .Int(1)
        .Key("b")
        .Array()
        .Int(2)
        .Object()
        .EndObject()
        .Array()
        .EndArray()
        .EndArray();
    j.Key("c").Object().Key("d").Bool(true).Key("e").Null().EndObject().EndObject();
    EXPECT_EQ(j.Text(), R"({"a":1,"b":[2,{},[]],"c":{"d":true,"e":null}})");
}

TEST(Json, StringsAreEscaped) {
    EXPECT_EQ(JsonString("say \"x2\"\n\\\t\x01"), R"("say \"x2\"\n\\\t\u0001")");
    EXPECT_EQ(JsonString("\u00e9"), "\"\u00e9\"");  // UTF-8 passes as it is
}

TEST(Json, NumbersReadBackAsTheSameDouble) {
    for (const double v : {0.1, 1.0 / 3.0, -2.5e-300, 123456789.125}) {
        EXPECT_EQ(std::strtod(JsonNumber(v).c_str(), nullptr), v) << JsonNumber(v);
    }
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
}

}  // namespace
}  // namespace partivo
