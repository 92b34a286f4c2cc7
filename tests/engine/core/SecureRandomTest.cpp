// The secure random source: whole numbers in range, each equally likely (the uneven top of the words is
// drawn again), and a failing generator gives nothing.

#include "engine/core/SecureRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "support/FreshProcess.h"

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// 2^64 mod span: the words below it are drawn again.
std::uint64_t uneven(std::uint64_t span) {
    // 2^64 does not fit the type, but 0 - span wraps to 2^64 - span, which has the same remainder.
    // In 8-bit words with a span of 6 that is 250 % 6 = 4, just like 256 % 6. The span must not be
    // zero.
    return (0 - span) % span;
}

TEST(SecureRandom, DrawsAreInRangeAndTheUnevenTopOfTheWordsIsDrawnAgain) {
    const std::uint64_t span = 999999999 - 100000000 + 1;
    // The second case uses uneven(span) - 1, the highest word that is refused; at zero this would
    // wrap to the largest word.
    ASSERT_GT(uneven(span), 0u);
    struct Case {
        const char* name;
        long long low, high;
        // The words the generator hands out in turn; an empty list makes it fail. A word counts by
        // its remainder: span + 23456789 gives 100000000 + 23456789.
        std::vector<std::uint64_t> words;
        std::optional<long long> drawn;
        // How many words were taken. Reversed bounds are refused before one is drawn.
        std::size_t used;
    } cases[] = {
        {"the first word fits", 100000000, 999999999, {span + 23456789}, 123456789, 1},
        {"a word of the uneven part is drawn again",
         100000000,
         999999999,
         {uneven(span) - 1, span + 5},
         100000005,
         2},
        {"the last word fits",
         100000000,
         999999999,
         {kMax},
         100000000 + static_cast<long long>(kMax % span),
         1},
        {"one value", 7, 7, {kMax}, 7, 1},
        {"the whole range of words",
         std::numeric_limits<long long>::min(),
         std::numeric_limits<long long>::max(),
         {0},
         std::numeric_limits<long long>::min(),
         1},
        {"reversed bounds", 9, 1, {5}, std::nullopt, 0},
        {"a failing generator", 1, 6, {}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FixedSecureRandom source(c.words);
        EXPECT_EQ(source.between(c.low, c.high), c.drawn);
        EXPECT_EQ(source.used(), c.used);
    }
}

TEST(SecureRandom, TheSystemGeneratorGivesNumbersInRange) {
    testing_support::startFresh();
    auto& source = engine::SecureRandom::current();
    for (int i = 0; i < 200; ++i) {
        auto drawn = source.between(100000, 999999);
        // Ends the test when nothing was drawn, since the checks below read the value.
        ASSERT_TRUE(drawn);
        EXPECT_GE(*drawn, 100000);
        EXPECT_LE(*drawn, 999999);
    }
}

}  // namespace
