/*
 * Checks the text forms the engine writes and reads: numbers, JSON, Base64, URL encoding and
 * GUIDs. Most tests run a table of inputs against exact outputs, and several send a value out and
 * back to see that nothing is lost. encodeJson writes its floats in the form of numberText, so a
 * change to number formatting shows in the JSON test as well. The decoders return an optional that
 * is empty for malformed input.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/core/Base64.h"
#include "engine/core/Guid.h"
#include "engine/core/JsonText.h"
#include "engine/core/UrlEncoding.h"

using namespace engine;

// Rounding to 14 significant digits hides binary noise: 0.1 * 3 * 100 is 30.000000000000004 as a
// double and comes out as 30. Whole values longer than that are still written in full, without an
// exponent, and negative zero loses its sign.
TEST(NumberText, ShortestFormWithFourteenDigits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {12, "12"},
        {0.1 * 3 * 100, "30"},
        {1e15, "1000000000000000"},
        {3.14159265358979, "3.1415926535898"},
        {-0.5, "-0.5"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1234.5, "1234.5"},
        {-7, "-7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(JsonText, EncodesFloatsInNumberTextAndDecodesSafely) {
    nlohmann::json v = {{"a", 12.0}, {"b", 0.1 * 3 * 100}, {"c", "x\"y"}, {"d", {1, 2.5, true, nullptr}}};
    EXPECT_EQ(encodeJson(v), R"({"a":12,"b":30,"c":"x\"y","d":[1,2.5,true,null]})");
    auto back = decodeJson(encodeJson(v));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["c"], "x\"y");
    EXPECT_FALSE(decodeJson("{\"a\":"));
    EXPECT_FALSE(decodeJson(""));
}

// Levels are counted by brackets outside texts, so the scan must follow quotes and backslashes. An
// escaped quote leaves the text open and the 600 brackets after it do not count; an escaped
// backslash lets the next quote close the text, and the 600 arrays behind it do count. The reply
// case shows that levels add up across records: its own two come on top of the 100 000.
TEST(JsonText, DocumentsNestedDeeperThan512LevelsAreMalformed) {
    const auto arrays = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto records = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i)
            text += "{\"a\":";
        return text + "1" + std::string(depth, '}');
    };
    const std::string tooDeep = "JSON nested deeper than 512 levels";
    struct Case {
        const char* name;
        std::string text;
        std::string problem;  // empty: decoded
    } cases[] = {
        {"512 arrays", arrays(512), ""},
        {"512 records", records(512), ""},
        {"513 arrays", arrays(513), tooDeep},
        {"100 000 arrays", arrays(100000), tooDeep},
        {"a reply whose record holds 100 000 records",
         R"({"ret":0,"cmd":"user.login","rnum":1,"data":{"user":)" + records(100000) + "}}", tooDeep},
        {"brackets in a text", R"({"a":")" + std::string(100000, '[') + R"("})", ""},
        {"an escaped quote keeps a text open", R"(["\")" + std::string(600, '[') + R"("])", ""},
        {"an escaped backslash does not", R"(["\\",)" + arrays(600) + "]", tooDeep},
        {"broken JSON", R"({"a":[)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        auto value = decodeJson(c.text, &problem);
        // The problem stays empty on success, so one column of the table gives both the message
        // and whether a value is expected.
        EXPECT_EQ(problem, c.problem);
        ASSERT_EQ(value.has_value(), c.problem.empty());
        // What is decoded survives the recursive copies and writes that the client makes of it.
        if (!value) continue;
        const nlohmann::json copy = *value;
        EXPECT_EQ(encodeJson(copy), encodeJson(*value));
    }
}

TEST(Base64, Rfc4648Vectors) {
    std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, coded] : vectors) {
        EXPECT_EQ(base64Encode(plain), coded);
        EXPECT_EQ(base64Decode(coded), std::optional<std::string>(plain));
    }
    // The length is given because the first byte is zero and would otherwise end the text at once.
    std::string binary("\x00\xff\x10", 3);
    EXPECT_EQ(base64Decode(base64Encode(binary)), binary);
    // In turn: a length that is no multiple of four, too much padding, a character outside the
    // alphabet, and padding at the front.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "=Zm9"})
        EXPECT_FALSE(base64Decode(bad)) << bad;
}

TEST(UrlEncoding, EncodesEverythingOutsideTheUnreservedSet) {
    EXPECT_EQ(urlEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(urlEncode("a b&c=d%e/f?+"), "a%20b%26c%3Dd%25e%2Ff%3F%2B");
    // Each byte of a UTF-8 character is encoded by itself, with capital hex digits.
    EXPECT_EQ(urlEncode("\xe4\xb8\xad"), "%E4%B8%AD");
    EXPECT_EQ(urlDecode(urlEncode("p&w=1%")), "p&w=1%");
    // Names and values are encoded before they are joined, so the & inside a&b cannot be taken for
    // a separator. The pairs keep the order given, not the order of their names.
    EXPECT_EQ(urlQuery({{"user", "a&b"}, {"pwd", "x=y"}}), "user=a%26b&pwd=x%3Dy");
}

TEST(Guid, IsAVersionFourUuidAndUnique) {
    // The third group starts with the version digit 4, and the fourth with 8, 9, a or b, which
    // marks the variant.
    std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        auto g = makeGuid();
        EXPECT_TRUE(std::regex_match(g, form)) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 100u);
}
