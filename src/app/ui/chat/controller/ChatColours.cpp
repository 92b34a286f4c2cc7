/*
 * Picks chat colours by turning a channel, sender or rank into a colour name, which
 * chatNamedColour looks up in commonCfg, with white as the fallback.
 */
#include "app/ui/chat/controller/ChatColours.h"

#include <nlohmann/json.hpp>

#include "app/config/commonCfg.h"
#include "app/ui/chat/controller/ChatController.h"
#include "engine/core/JsonRead.h"

engine::Color3B chatNamedColour(const char* name) {
    const auto rgb = (commonCfg::isLoaded() ? commonCfg::instance().colour(name) : std::nullopt)
                         .value_or(commonCfg::Rgb{255, 255, 255});
    return {rgb.r, rgb.g, rgb.b};
}

engine::Color3B chatChannelColour(const nlohmann::json& record) {
    // A missing channel becomes -1, which matches no test below and so ends in blue, as alliance
    // ids do.
    const auto channel = engine::numberOr(engine::member(record, "channel"), -1);
    if (channel == 0) return chatNamedColour("colorPurple");
    if (channel == 1) {
        const bool system = engine::numberOf(engine::member(record, "sender")) ==
                            static_cast<double>(ChatController::kSystemSender);
        return chatNamedColour(system ? "colorDune" : "colorWhite");
    }
    if (channel >= 3 && channel <= 5) return chatNamedColour("colorLightBlue");
    return chatNamedColour("colorBlue");
}

// The tests run upwards, so each needs only its upper bound: 4 is white, 5 to 7 green, 8 to 10
// blue, 11 to 15 purple, 16 orange.
engine::Color3B chatRankColour(long long rank) {
    if (rank < 5) return chatNamedColour("colorWhite");
    if (rank <= 7) return chatNamedColour("colorGreen2");
    if (rank <= 10) return chatNamedColour("colorBlue");
    if (rank <= 15) return chatNamedColour("colorPurple");
    return chatNamedColour("colorOrange");
}
