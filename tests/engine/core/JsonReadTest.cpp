/*
 * Checks the readers that take a value of a wanted kind out of loosely typed JSON. member fetches
 * a field, or null where there is none, and its result goes straight into the readers: those
 * ending in Of give an optional, those ending in Or a default. A value of the wrong kind passes
 * silently, while a number too large to be a whole number is refused with a log line. The fixture
 * collects those lines, so the tests can tell the two outcomes apart.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "support/OutOfRange.h"

using namespace engine;
using nlohmann::json;

namespace {

// Sends the log into a list for the length of one test. The sink holds this, so TearDown must
// remove it before the fixture is destroyed; TearDown also runs when an ASSERT has ended the test
// early.
class JsonReadTest : public testing::Test {
  protected:
    void SetUp() override {
        Log::setSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override { Log::setSink(nullptr); }
    std::vector<std::string> logged;
};

TEST_F(JsonReadTest, EachReaderTakesItsKindAndOtherwiseTheDefault) {
    const json record = {{"n", 2.5},    {"i", 7},          {"t", "seven"}, {"b", true},
                         {"a", {1, 2}}, {"o", {{"k", 1}}}, {"z", nullptr}};
    EXPECT_EQ(member(record, "n"), 2.5);
    EXPECT_TRUE(member(record, "missing").is_null());
    // A record that is no object at all answers like one without the field, so callers need not
    // check its kind first.
    EXPECT_TRUE(member(json::array({1}), "n").is_null());
    EXPECT_TRUE(member(json("n"), "n").is_null());

    // One row for each kind of value, read by all the readers. Kinds are not converted into each
    // other, so true is no number and 7 is no text; valueText alone writes numbers and booleans
    // out. The fraction is cut off for a whole number: 2.5 gives 2.
    struct Case {
        const char* key;
        std::optional<double> number;
        std::optional<long long> whole;
        std::optional<std::string> text;
        bool flag;
        bool array;
        bool object;
        std::string asText;
    } cases[] = {
        {"n", 2.5, 2, std::nullopt, false, false, false, "2.5"},
        {"i", 7, 7, std::nullopt, false, false, false, "7"},
        {"t", std::nullopt, std::nullopt, "seven", false, false, false, "seven"},
        {"b", std::nullopt, std::nullopt, std::nullopt, true, false, false, "true"},
        {"a", std::nullopt, std::nullopt, std::nullopt, false, true, false, ""},
        {"o", std::nullopt, std::nullopt, std::nullopt, false, false, true, ""},
        {"z", std::nullopt, std::nullopt, std::nullopt, false, false, false, ""},
        {"missing", std::nullopt, std::nullopt, std::nullopt, false, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const json& value = member(record, c.key);
        EXPECT_EQ(numberOf(value), c.number);
        // No row holds -1, so getting it back shows that the default was used.
        EXPECT_EQ(numberOr(value, -1), c.number.value_or(-1));
        EXPECT_EQ(wholeOf(value), c.whole);
        EXPECT_EQ(wholeOr(value, -1), c.whole.value_or(-1));
        EXPECT_EQ(textOf(value), c.text);
        EXPECT_EQ(textOr(value, "none"), c.text.value_or("none"));
        EXPECT_EQ(boolOr(value, false), c.flag);
        EXPECT_EQ(arrayOr(value), c.array ? value : json::array());
        EXPECT_EQ(objectOr(value), c.object ? value : json::object());
        EXPECT_EQ(valueText(value), c.asText);
    }
    EXPECT_TRUE(logged.empty()) << "a value of another kind is no fault worth a line";
}

// From 2^53 = 9007199254740992 on, a double can no longer hold each whole number, so larger ones
// are refused on both sides of zero. The bound itself still counts. 9007199254740994 is refused
// although a double could hold it, and 18446744073709551615 would not even fit a long long.
// Fractions are cut toward zero, so -12.9 gives -12.
TEST_F(JsonReadTest, WholeNumbersStopAtTwoToTheFiftyThreeWithOneLineNamingTheField) {
    struct Case {
        json value;
        std::optional<long long> whole;
    } cases[] = {
        {9007199254740992.0, 9007199254740992LL},
        {-9007199254740992.0, -9007199254740992LL},
        {json::parse("9007199254740992"), 9007199254740992LL},
        {12.9, 12},
        {-12.9, -12},
        {-0.0, 0},
        {json::parse("9007199254740994"), std::nullopt},
        {json::parse("18446744073709551615"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        logged.clear();
        EXPECT_EQ(wholeOf(c.value, "uid"), c.whole);
        EXPECT_EQ(logged.size(), c.whole ? 0u : 1u);
    }
    for (const auto& number : testing_support::outOfRangeNumbers()) {
        SCOPED_TRACE(number.dump());
        logged.clear();
        EXPECT_EQ(wholeOr(number, -5, "uid"), -5);
        // An ASSERT, because the next check reads the first line and needs it to exist.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("\"uid\" holds a whole number out of range"), std::string::npos)
            << logged[0];
    }
    logged.clear();
    // Infinity and not-a-number have no whole part; each is refused with a line of its own, which
    // makes two.
    EXPECT_FALSE(wholeNumber(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(wholeNumber(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(logged.size(), 2u);
}

// The whole text must be the number: a leading space or trailing letters make it none. The words
// inf and nan, which common C parsers accept, are refused, and so is 1e400, which overflows a
// double. Booleans do not count as 0 or 1. None of this is logged.
TEST_F(JsonReadTest, ANumberInATextCountsOnlyWhenTheTextIsTheNumber) {
    const json record = {{"present", 1}};
    struct Case {
        json value;
        std::optional<double> number;
    } cases[] = {
        {"12", 12},
        {"-1.5", -1.5},
        {"0.25", 0.25},
        {3, 3},
        {2.5, 2.5},
        {1e300, 1e300},
        {"1e19", 1e19},
        {"1e400", std::nullopt},
        {"", std::nullopt},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {" 12", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {true, std::nullopt},
        {false, std::nullopt},
        {nullptr, std::nullopt},
        {member(record, "missing"), std::nullopt},
        {json::array({1}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(numberOrTextOf(c.value), c.number);
        EXPECT_EQ(numberOrTextOr(c.value, -7), c.number.value_or(-7));
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(JsonReadTest, AWholeNumberInATextStopsAtTwoToTheFiftyThreeToo) {
    struct Case {
        json value;
        std::optional<long long> whole;
        // Log lines expected. A text that is no number costs none; a number beyond the whole range
        // costs one, whether it came as a number or in a text.
        std::size_t lines;
    } cases[] = {
        {"12", 12, 0},
        {"-7.9", -7, 0},
        {4, 4, 0},
        {"x", std::nullopt, 0},
        {"nan", std::nullopt, 0},
        {"1e19", std::nullopt, 1},
        {"-1e19", std::nullopt, 1},
        {1e300, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        logged.clear();
        EXPECT_EQ(wholeOrTextOf(c.value, "mark"), c.whole);
        EXPECT_EQ(logged.size(), c.lines);
    }
}

}  // namespace
