/*
 * Turns an alliance badge id from loosely typed JSON into a badge node. The value is first checked
 * and narrowed to 1 to 15, then looked up in a fixed table of names, and the class registry builds
 * the class of that name. An id out of range or an unregistered class ends in a log line and a
 * null pointer, so callers must test the result.
 */
#include "app/ui/allianceBadge/AllianceBadges.h"

#include <array>
#include <cmath>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

constexpr std::array<const char*, AllianceBadges::kCount> kClasses = {
    "AllianceBadge1Ui",  "AllianceBadge2Ui",  "AllianceBadge3Ui",  "AllianceBadge4Ui",  "AllianceBadge5Ui",
    "AllianceBadge6Ui",  "AllianceBadge7Ui",  "AllianceBadge8Ui",  "AllianceBadge9Ui",  "AllianceBadge10Ui",
    "AllianceBadge11Ui", "AllianceBadge12Ui", "AllianceBadge13Ui", "AllianceBadge14Ui", "AllianceBadge15Ui"};

}  // namespace

std::optional<int> AllianceBadges::idOf(const nlohmann::json& value) {
    const std::optional<double> number = engine::numberOrTextOf(value);
    // Comparing with the floor refuses 2.5, and also NaN, which equals nothing; the range is
    // tested before the cast to int.
    if (!number || *number != std::floor(*number) || *number < 1 || *number > kCount) return std::nullopt;
    return static_cast<int>(engine::wholeNumber(*number).value_or(0));
}

std::shared_ptr<BaseUi> AllianceBadges::make(const nlohmann::json& id, bool isShow) {
    const std::optional<int> badge = idOf(id);
    if (!badge) {
        engine::log("AllianceBadges: no badge for the id ", engine::valueText(id));
        return nullptr;
    }
    // Ids start at 1 and the table at 0: id 7 reads place 6, "AllianceBadge7Ui".
    const char* className = kClasses[static_cast<std::size_t>(*badge - 1)];
    auto& registry = engine::ClassRegistry::instance();
    if (!registry.has<BaseUi>(className)) {
        engine::log("AllianceBadges: ", className, " is not registered");
        return nullptr;
    }
    return registry.create<BaseUi>(className, nlohmann::json::array({isShow}));
}
