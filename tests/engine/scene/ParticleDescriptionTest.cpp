/*
 * Feeds small property lists to the particle description parser and checks that usable blend codes
 * are kept, while codes out of range give way to the defaults, 770 and 771, with one log line
 * each.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "support/OutOfRange.h"

using namespace engine;

namespace {

// The values come with their own tags, so the caller chooses the type of each: integer, real or
// string.
std::string withBlendCodes(const std::string& source, const std::string& destination) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>maxParticles</key><real>10</real>"
           "<key>blendFuncSource</key>" +
           source + "<key>blendFuncDestination</key>" + destination + "</dict></plist>";
}

TEST(ParticleDescription, BlendCodesNoWholeNumberHoldsAreTheDefaults) {
    auto added = ParticleDescription::parse(withBlendCodes("<integer>770</integer>", "<string>1</string>"));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->blendSource, 770);
    // 1 differs from the default of 771, so the number really was read out of the string.
    EXPECT_EQ(added->blendDestination, 1);

    std::vector<std::string> logged;
    Log::setSink([&](const std::string& line) { logged.push_back(line); });
    for (const auto& number : testing_support::outOfRangeNumbers()) {
        SCOPED_TRACE(number.dump());
        logged.clear();
        const std::string written = number.is_number_integer() ? "<integer>" + number.dump() + "</integer>"
                                                               : "<real>" + number.dump() + "</real>";
        auto description = ParticleDescription::parse(withBlendCodes(written, written));
        ASSERT_TRUE(description);
        EXPECT_EQ(description->blendSource, 770);
        EXPECT_EQ(description->blendDestination, 771);
        // Source and destination are both unusable, so one parse logs two lines.
        EXPECT_EQ(logged.size(), 2u);
    }
    logged.clear();
    // These are 2^32 and its negative. Cut down to 32 bits they would become 0, a plausible code,
    // so the defaults prove that they were refused.
    auto wide =
        ParticleDescription::parse(withBlendCodes("<real>4294967296</real>", "<real>-4294967296</real>"));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->blendSource, 770) << "a code no int holds";
    EXPECT_EQ(wide->blendDestination, 771);
    EXPECT_EQ(logged.size(), 2u);
    Log::setSink(nullptr);
}

}  // namespace
