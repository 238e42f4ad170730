/*
 * Pins down the exact text Json::stringify writes and what Json::parse makes of text, with Dynamic
 * as the value on both sides. The writer tests compare whole strings in compact, indented and
 * kind-keeping form, while the parser tests look at kinds, key order and the error thrown. The
 * last test joins both halves: what is written has to parse back to an equal value.
 */
#include <haxe/Json.h>

#include <gtest/gtest.h>

#include <limits>

using haxe::Json;

TEST(JsonWriter, CompactCases) {
    struct Case {
        Dynamic value;
        std::string text;
    };
    // Number layout follows JavaScript: 1e-6 is written out but 2.5e-7 takes an exponent, and
    // 123e18 is written in full while 1e21 becomes 1e+21. Whole floats lose their .0, -0.0 loses
    // its sign, and NaN and infinity, which JSON cannot express, become null.
    const Case cases[] = {
        {Dynamic(), "null"},
        {true, "true"},
        {-12, "-12"},
        {std::int64_t{1} << 40, "1099511627776"},
        {4.0, "4"},
        {-3.0, "-3"},
        {-0.0, "0"},
        {1e15, "1000000000000000"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.0001, "0.0001"},
        {1e-6, "0.000001"},
        {2.5e-7, "2.5e-7"},
        {-1.5e-9, "-1.5e-9"},
        {123e18, "123000000000000000000"},
        {1e21, "1e+21"},
        {1e300, "1e+300"},
        {2.35, "2.35"},
        {-150.125, "-150.125"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {"a\"b\\c\nd\te\r\b\f", R"("a\"b\\c\nd\te\r\b\f")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"caf\xc3\xa9 \xe2\x9c\x93", "\"caf\xc3\xa9 \xe2\x9c\x93\""},
        {"bad\xff", "\"bad\xef\xbf\xbd\""},
        {Dynamic::array(), "[]"},
        {Dynamic::object(), "{}"},
        {Dynamic::object({{"b", 1}, {"a", Dynamic::array({1, 2.5, "x"})}}),
         R"({"b":1,"a":[1,2.5,"x"]})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::stringify(c.value), c.text) << c.text;
}

TEST(JsonWriter, TabLayout) {
    // Empty lists and maps stay on their line, while a filled one opens a level: true sits inside
    // the root, e, and two lists, hence four tabs.
    Dynamic value = Dynamic::object({
        {"a", 1},
        {"b", Dynamic::array({1, 2})},
        {"c", Dynamic::array()},
        {"d", Dynamic::object()},
        {"e", Dynamic::object({{"f", Dynamic::array({Dynamic::array({true})})}})},
    });
    EXPECT_EQ(Json::stringify(value, "\t"),
              "{\n"
              "\t\"a\": 1,\n"
              "\t\"b\": [\n"
              "\t\t1,\n"
              "\t\t2\n"
              "\t],\n"
              "\t\"c\": [],\n"
              "\t\"d\": {},\n"
              "\t\"e\": {\n"
              "\t\t\"f\": [\n"
              "\t\t\t[\n"
              "\t\t\t\ttrue\n"
              "\t\t\t]\n"
              "\t\t]\n"
              "\t}\n"
              "}");
    // The indent is whatever string is passed, repeated once per level.
    EXPECT_EQ(Json::stringify(Dynamic::array({1}), "  "), "[\n  1\n]");
}

TEST(JsonWriter, WholeFloatsCanKeepTheirKind) {
    Dynamic value = Dynamic::array({4.0, 4, 0.5, -0.0});
    // With the third argument set, 4.0 and 4 stay apart in the text, so parse can restore both
    // kinds. The sign of -0.0 is still dropped.
    EXPECT_EQ(Json::stringify(value, "", true), "[4.0,4,0.5,0.0]");
    Dynamic back = Json::parse(Json::stringify(value, "", true));
    EXPECT_TRUE(back[0].isFloat());
    EXPECT_TRUE(back[1].isInt());
}

TEST(JsonParser, KindsAndOrder) {
    // z stands before a so that sorted keys would fail the order check. The big number is 2^64 -
    // 1, past the signed 64-bit range, and is expected back as a float.
    Dynamic v = Json::parse(R"({"z": 1, "a": 1.5, "m": 2.0, "s": "x\u00e9", "n": null,
                                "l": [true, false, []], "big": 18446744073709551615})");
    EXPECT_EQ(v.keys(), (std::vector<std::string>{"z", "a", "m", "s", "n", "l", "big"}));
    EXPECT_TRUE(v["z"].isInt());
    EXPECT_TRUE(v["a"].isFloat());
    EXPECT_TRUE(v["m"].isFloat());
    EXPECT_EQ(v["s"].asString(), "x\xc3\xa9");
    // has is checked too, so a key dropped because its value is null would be noticed.
    EXPECT_TRUE(v.has("n") && v["n"].isNull());
    EXPECT_TRUE(v["l"][0].asBool());
    EXPECT_TRUE(v["l"][2].isArray());
    EXPECT_TRUE(v["big"].isFloat());
}

TEST(JsonParser, MalformedTextThrowsWithAReason) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{} x", "{'a':1}"}) {
        try {
            Json::parse(text);
            // Reached only when parse returns; without it, accepted text would pass unnoticed.
            ADD_FAILURE() << "parsed: " << text;
        } catch (const haxe::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find("malformed JSON"), std::string::npos);
            // The message has to be in the project's own wording, without this exception prefix
            // showing through.
            EXPECT_EQ(std::string(e.what()).find("[json.exception"), std::string::npos);
        }
    }
}

TEST(JsonRoundTrip, TextAndValueSurvive) {
    const std::string text =
        "{\n"
        "\t\"song\": {\n"
        "\t\t\"song\": \"Duel Beat\",\n"
        "\t\t\"bpm\": 150,\n"
        "\t\t\"speed\": 2.35,\n"
        "\t\t\"notes\": [\n"
        "\t\t\t{\n"
        "\t\t\t\t\"sectionNotes\": [\n"
        "\t\t\t\t\t[\n"
        "\t\t\t\t\t\t0,\n"
        "\t\t\t\t\t\t1,\n"
        "\t\t\t\t\t\t0.0001\n"
        "\t\t\t\t\t]\n"
        "\t\t\t\t],\n"
        "\t\t\t\t\"mustHitSection\": true\n"
        "\t\t\t}\n"
        "\t\t],\n"
        "\t\t\"events\": []\n"
        "\t}\n"
        "}";
    Dynamic v = Json::parse(text);
    EXPECT_EQ(Json::stringify(v, "\t"), text);
    // The second trip uses the compact form: the layout differs, the value must not.
    Dynamic again = Json::parse(Json::stringify(v));
    EXPECT_TRUE(again == v);
    // Shortest form still gives back the same double.
    for (double d : {0.1, 1.0 / 3.0, 123456.789, 5e-324, 1.7976931348623157e308})
        EXPECT_EQ(Json::parse(Json::stringify(Dynamic(d))).asFloat(), d);
}
