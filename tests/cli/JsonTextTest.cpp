// The JSON reader and writer: exact float round trips, strict grammar, bounded reading and
// output that is always valid JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "cli/JsonText.h"

namespace {

// Compares floats by representation, since == would call -0.0f and 0.0f equal and a lost sign
// would pass. The memcpy reads the bits without breaking the aliasing rules a pointer cast would.
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

TEST(JsonText, FloatsPrintShortestAndReadBackExactly) {
    const std::pair<float, const char*> cases[] = {
        {0.785398f, "0.785398"},
        {0.753f, "0.753"},
        {25.0f, "25"},
        {-1.4f, "-1.4"},
        {0.1f, "0.1"},
        {1e-7f, "1e-07"},
        {3.4028235e38f, "3.4028235e+38"},
        {-0.0f, "-0"},
    };
    for (const auto& [f, text] : cases) {
        const CJsonValue v = CJsonValue::Number(f);
        EXPECT_EQ(FormatJson(v, false), text);
        EXPECT_EQ(Bits(ParseJson(text).AsFloat()), Bits(f)) << text;
    }
    // Every float reads back bit for bit from what is written, across the whole range.
    for (uint32_t b = 0x00000001; b < 0x7F800000; b += 0x00F0F0F1) {
        // The pattern b starts at 1, the smallest subnormal, and stays below 0x7F800000, which is
        // infinity. The step takes in 136 positive values, and because it is odd the low mantissa
        // bits vary from one to the next.
        float f;
        std::memcpy(&f, &b, 4);
        EXPECT_EQ(Bits(ParseJson(FormatJson(CJsonValue::Number(f), false)).AsFloat()), b);
    }
}

TEST(JsonText, NonFiniteFloatsTravelAsStrings) {
    const float inf = std::numeric_limits<float>::infinity();
    // JSON has no number token for infinity or NaN, so the writer puts the value in quotes and
    // AsFloat turns that text back into a float.
    EXPECT_EQ(FormatJson(CJsonValue::Number(inf), false), "\"Infinity\"");
    EXPECT_EQ(FormatJson(CJsonValue::Number(-inf), false), "\"-Infinity\"");
    // NaN is unequal even to itself, so the round trip is checked with isnan.
    EXPECT_TRUE(std::isnan(ParseJson(FormatJson(CJsonValue::Number(std::nanf("")), false)).AsFloat()));
    EXPECT_THROW(ParseJson("1e39").AsFloat(), CJsonError);  // out of a float's range
}

TEST(JsonText, ReadsValuesAndWritesThemBack) {
    const std::pair<const char*, const char*> cases[] = {
        {" {\"a\" : [1, -2.5e3, true, false, null], \"b\": {}} ", "{\"a\":[1,-2.5e3,true,false,null],\"b\":{}}"},
        {"\"\\u00e9\\ud83d\\ude00\\n\\t\\\"\\\\\\/\"", "\"\xC3\xA9\xF0\x9F\x98\x80\\n\\t\\\"\\\\/\""},
        {"[[], [[]]]", "[[],[[]]]"},
        {"\"\\u0001\"", "\"\\u0001\""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FormatJson(ParseJson(in), false), out) << in;
}

TEST(JsonText, RefusesWhatIsNotStrictJson) {
    // Nesting may go 64 deep: 65 brackets are refused here, and the last check shows that 64 still
    // parse.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    // Among the less obvious ones are a repeated key, a raw control byte in a string, \xC0\x80 (an
    // overlong UTF-8 form of NUL) and surrogates without their partner.
    const std::string cases[] = {
        "",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\":1,\"a\":2}",
        "01",
        "1.",
        "-",
        "1e",
        "+1",
        "NaN",
        "[1] x",
        "\"\\x\"",
        "\"\x01\"",
        "\"\xFF\"",
        "\"\xC0\x80\"",
        "\"\\ud800\"",
        "\"\\udc00\"",
        "\"abc",
        "[1 2]",
        "{\"a\" 1}",
        "{1:2}",
        "tru",
        deep,
        "// c\n1",
    };
    for (const std::string& text : cases)
        EXPECT_THROW(ParseJson(text), CJsonError) << text;
    EXPECT_NO_THROW(ParseJson(std::string(64, '[') + std::string(64, ']')));
}

TEST(JsonText, ErrorsSayWhere) {
    try {
        ParseJson("{\n  \"a\": 1,\n  \"b\" 2\n}");
        FAIL();
    } catch (const CJsonError& e) {
        EXPECT_STREQ(e.what(), "line 3, column 7: expected ':'");
    }
}

TEST(JsonText, SizeLimitIsCheckedFirst) {
    CJsonLimits limits;
    // The first text is 9 bytes long and the second 11.
    limits.maxBytes = 10;
    EXPECT_NO_THROW(ParseJson("[1,2,3,4]", limits));
    EXPECT_THROW(ParseJson("[1,2,3,4,5]", limits), CJsonError);
}

TEST(JsonText, WrittenTextIsAlwaysValid) {
    CJsonValue o = CJsonValue::Object();
    // The explicit length 8 keeps the NUL in the string; built from the bare literal it would end
    // after "a". The last two bytes, E2 82, begin a three-byte character that never finishes.
    o.Set("bad bytes \xFF", CJsonValue::String(std::string("a\0b\x7F\xC3\xA9\xE2\x82", 8)));
    const std::string text = FormatJson(o);
    const CJsonValue back = ParseJson(text);
    EXPECT_EQ(back.Members()[0].first, "bad bytes \xEF\xBF\xBD");
    // Each byte of a broken sequence becomes one replacement character.
    EXPECT_EQ(back.Members()[0].second.AsString(), std::string("a\0b\x7F\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD", 12));
}

// Characters that steer a terminal are written as escapes and read back as they were.
TEST(JsonText, SteeringCharactersAreWrittenAsEscapes) {
    const std::string name = "\x1b]0;t\x07 \x7F csi\xC2\x9B gnp\xE2\x80\xAE.exe \xE2\x80\xA8 \xC3\xA9";
    const std::string text = FormatJson(CJsonValue::String(name));
    // The printable é stays as UTF-8. The closing line break belongs to the indented form, which
    // is the default; the compact form ends without one.
    EXPECT_EQ(text, "\"\\u001b]0;t\\u0007 \\u007f csi\\u009b gnp\\u202e.exe \\u2028 \xC3\xA9\"\n");
    EXPECT_EQ(ParseJson(text).AsString(), name);
}

TEST(JsonText, IndentedTextKeepsShortArraysOnOneLine) {
    const CJsonValue v = ParseJson("{\"p\":[0,0,25],\"o\":{\"axis\":[0,0,-1]},\"l\":[{\"on\":1}]}");
    // An array of plain numbers stays on one line, while one that holds an object is opened over
    // several.
    EXPECT_EQ(FormatJson(v),
              "{\n  \"p\": [0, 0, 25],\n  \"o\": {\n    \"axis\": [0, 0, -1]\n  },\n  \"l\": [\n    {\n"
              "      \"on\": 1\n    }\n  ]\n}\n");
}

TEST(JsonValue, ConversionsCheckKindAndRange) {
    // Both bounds are inclusive, so 12 passes where 13 does not.
    EXPECT_EQ(ParseJson("12").AsInt(0, 12), 12);
    EXPECT_THROW(ParseJson("13").AsInt(0, 12), CJsonError);
    EXPECT_THROW(ParseJson("1.5").AsInt(0, 12), CJsonError);
    // Twenty digits overflow a 64-bit integer, and the conversion must throw rather than wrap into
    // the range.
    EXPECT_THROW(ParseJson("99999999999999999999").AsInt(0, 12), CJsonError);
    EXPECT_THROW(ParseJson("\"1\"").AsFloat(), CJsonError);
    // The numbers 1 and 2 differ here: 1 is read as true, but 2 is an error and not simply
    // "non-zero".
    EXPECT_TRUE(ParseJson("1").AsBool());
    EXPECT_THROW(ParseJson("2").AsBool(), CJsonError);
    EXPECT_THROW(ParseJson("[]").AsString(), CJsonError);
}

}  // namespace
