/*
 * Checks that a JSON text decoded in several shares ends up the same as one decoded at once.
 * decodeNext is called until it returns true, and take then gives the value or the problem;
 * takeDecoded may be called in between to fetch the members that are ready. The two parameterised
 * tests go both ways over one list of texts, with decodeJson as the measure. The last test looks
 * at how the text is cut.
 */
#include "engine/core/StagedJsonObject.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonText.h"
#include "support/CaseNames.h"

namespace {

struct StagedCase {
    const char* what;
    std::string text;
};

class StagedJson : public ::testing::TestWithParam<StagedCase> {};

// Decoded in any number of shares, a text gives what decoding it whole gives: the value, or nothing and the
// same problem.
TEST_P(StagedJson, GivesWhatDecodingTheWholeTextGives) {
    const StagedCase& c = GetParam();
    std::string wholeProblem;
    const auto whole = engine::decodeJson(c.text, &wholeProblem);
    for (std::size_t shares : {1u, 2u, 3u, 7u, 50u}) {
        SCOPED_TRACE(std::to_string(shares) + " shares");
        engine::StagedJsonObject staged(c.text, shares);
        std::size_t calls = 0;
        while (!staged.decodeNext())
            ++calls;
        // The loop does not count the call that returned true, hence the 1. With 50 shares there
        // are 50 calls, even for an object with one member or a text that is no object.
        EXPECT_EQ(calls + 1, std::max<std::size_t>(shares, 1)) << "one share a call";
        std::string problem;
        const auto value = staged.take(&problem);
        ASSERT_EQ(value.has_value(), whole.has_value());
        if (whole)
            EXPECT_EQ(*value, *whole);
        else
            EXPECT_EQ(problem, wholeProblem);
    }
}

// Taken share by share, the members put together (a later one over an earlier one of the same key) with
// what is left make the same value.
TEST_P(StagedJson, GivesTheSameValueTakenShareByShare) {
    const StagedCase& c = GetParam();
    const auto whole = engine::decodeJson(c.text);
    for (std::size_t shares : {1u, 2u, 3u, 7u, 50u}) {
        SCOPED_TRACE(std::to_string(shares) + " shares");
        engine::StagedJsonObject staged(c.text, shares);
        nlohmann::json joined = nlohmann::json::object();
        // Assigning by key lets a later member replace an earlier one. When a is given as 1, 3 and
        // 5 in different shares, 5 must be left at the end, just as in the whole text.
        const auto join = [&joined](nlohmann::json members) {
            for (auto& [key, member] : members.items())
                joined[key] = std::move(member);
        };
        bool done = false;
        // Bounded by the number of shares, so a decoder that never finishes fails the check below
        // instead of looping for ever.
        for (std::size_t call = 0; call < shares && !done; ++call) {
            done = staged.decodeNext();
            join(staged.takeDecoded());
        }
        ASSERT_TRUE(done);
        const auto rest = staged.take();
        ASSERT_EQ(rest.has_value(), whole.has_value());
        // Members may already have been handed out before a broken one was reached. What counts is
        // that take gives nothing in the end.
        if (!whole) continue;
        // An array or a string has no members to hand out early, so what take returns is the whole
        // value and replaces the empty object.
        if (rest->is_object())
            join(*rest);
        else
            joined = *rest;
        EXPECT_EQ(joined, *whole);
    }
}

// The object itself is one level more than the arrays: 500 gives 501, within the bound of 512, and
// 600 gives 601, beyond it.
std::string deep(int levels) {
    return "{\"a\": " + std::string(levels, '[') + std::string(levels, ']') + ", \"b\": 1}";
}

// Each text runs through both tests above. The valid ones put commas, braces and escaped quotes
// inside texts, where no cut may fall. The broken ones must stay broken: cutting at a trailing or
// missing comma must not turn them into something that decodes.
INSTANTIATE_TEST_SUITE_P(
    Texts, StagedJson,
    ::testing::Values(
        StagedCase{"members of every kind",
                   R"( {"a": 1, "b": "x, }{ \" ]", "c": [1, {"d": [2, 3]}, "e,f"], "g": {"h": {"i": null}},
                      "j": true, "k": -1.5e3, "l": "\\", "m": "\u00e9\u8230"} )"},
        StagedCase{"a key given twice keeps its last value", R"({"a": 1, "b": 2, "a": 3, "c": 4, "a": 5})"},
        StagedCase{"an empty object", " { } "}, StagedCase{"one member", R"({"only": [1, 2, 3]})"},
        StagedCase{"a trailing comma", R"({"a": 1, "b": 2,})"},
        StagedCase{"a missing comma", R"({"a": 1 "b": 2, "c": 3})"},
        StagedCase{"a missing value", R"({"a": 1, "b": , "c": 3})"},
        StagedCase{"text after the object", R"({"a": 1, "b": 2} x)"},
        StagedCase{"an unclosed object", R"({"a": 1, "b": [2)"},
        StagedCase{"a broken member late in the text", R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": tru})"},
        StagedCase{"an array", "[1, 2, 3]"}, StagedCase{"a string", R"("text")"},
        StagedCase{"a comment", "{\"a\": 1, // note\n \"b\": 2}"},
        StagedCase{"an object nested too deep", deep(600)},
        StagedCase{"an object nested deep but within the bound", deep(500)}),
    testing_support::CaseName<&StagedCase::what>());

TEST(StagedJsonObject, CutsBetweenMembersIntoAboutEqualRuns) {
    // A member is 28 or 29 characters long, so the text has 2991 and a quarter is about 748. The
    // bounds below allow for whole members: more than 598 and less than 997.
    std::string text = "{";
    for (int i = 0; i < 100; ++i)
        text +=
            (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\": \"" + std::string(20, 'v') + "\"";
    text += "}";
    const auto runs = engine::StagedJsonObject::memberRuns(text, 4);
    ASSERT_TRUE(runs);
    ASSERT_EQ(runs->size(), 4u);
    for (const auto& run : *runs) {
        EXPECT_GT(run.size(), text.size() / 5) << "about a quarter each";
        EXPECT_LT(run.size(), text.size() / 3) << "about a quarter each";
        // A run comes without the outer braces, so they are added here. It decodes only if neither
        // end holds half a member or a stray comma.
        EXPECT_TRUE(engine::decodeJson("{" + std::string(run) + "}")) << "whole members";
    }
}

}  // namespace
