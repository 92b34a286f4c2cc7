#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ParseCache.h"

namespace {

// Counts the parses a cache asks for; a text starting with "!" logs a line while it is parsed, "null" parses
// to nothing.
struct CountingParse {
    int calls = 0;
    std::shared_ptr<const std::string> operator()(const std::string& text) {
        ++calls;
        if (text == "null") return nullptr;
        if (text.starts_with("!")) engine::log("parse: ", text, " has a skipped entry");
        return std::make_shared<const std::string>("parsed " + text);
    }
};

}  // namespace

TEST(ParseCache, AFormIsMadeAgainOnlyWhenItsTextChangedOrItsMakingSaidSomething) {
    engine::Log::setSink([](const std::string&) {});
    engine::ParseCache<std::string> cache;
    CountingParse parse;
    auto parsed = [&](const std::string& key, const std::string& text) {
        return cache.get(key, text, [&](const std::string& t) { return parse(t); });
    };
    struct Step {
        const char* key;
        const char* text;
        int calls;
    } steps[] = {
        {"a.json", "one", 1},  {"a.json", "one", 1},   // the same text is not parsed again
        {"b.json", "one", 2},                          // another file is parsed apart
        {"a.json", "two", 3},  {"a.json", "two", 3},   // a changed text is parsed anew and kept
        {"a.json", "!x", 4},   {"a.json", "!x", 5},    // a parse that logged is made at every start
        {"a.json", "null", 6}, {"a.json", "null", 7},  // nothing is not kept
        {"a.json", "two", 8},                          // and the earlier form is gone
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.key) + " " + step.text);
        auto form = parsed(step.key, step.text);
        EXPECT_EQ(parse.calls, step.calls);
        if (std::string(step.text) == "null")
            EXPECT_EQ(form, nullptr);
        else
            EXPECT_EQ(*form, std::string("parsed ") + step.text);
    }
    auto kept = parsed("a.json", "two");
    EXPECT_EQ(parsed("a.json", "two"), kept) << "the kept form itself is handed out";
    engine::ParseCaches::forgetAll();
    parsed("a.json", "two");
    EXPECT_EQ(parse.calls, 9) << "forgetting every cache parses again";
}
