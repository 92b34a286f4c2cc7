/*
 * Maps record values to picture paths and colours and lines up pairs of nodes, keeping no state of
 * its own; unusable input leads to a default, an empty result or no action.
 */
#include "app/ui/goldMine/GoldMineLook.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/commonCfg.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

namespace GoldMineLook {

namespace {
constexpr std::size_t kMostDigits = 9;
}  // namespace

std::string portrait(const nlohmann::json& pic, const std::string& ending) {
    std::string number = "1";
    if (pic.is_number_integer() && pic.get<long long>() >= 0) {
        number = std::to_string(pic.get<long long>());
    } else if (pic.is_string()) {
        const std::string& text = pic.get_ref<const std::string&>();
        // Text counts only with 1 to 9 digits and is used as it stands: "12" gives pic12, while
        // "-3", "1.5" or a text of ten digits keeps portrait 1.
        if (!text.empty() && text.size() <= kMostDigits &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            number = text;
    }
    return "ccs/BigImages/userIcon/pic" + number + ending;
}

std::optional<engine::Color3B> countryTint(const nlohmann::json& country) {
    switch (engine::wholeOr(country, 0, "country")) {
        case 1:
            return engine::Color3B{255, 0, 0};
        case 2:
            return engine::Color3B{0, 170, 255};
        case 3:
            return engine::Color3B{0, 255, 0};
        default:
            return std::nullopt;
    }
}

engine::Color3B qualityColour(int quality, engine::Color3B fallback) {
    if (auto rgb = commonCfg::instance().qualityColour(quality)) return {rgb->r, rgb->g, rgb->b};
    return fallback;
}

void setColour(engine::Label* label, engine::Color3B colour) {
    if (label) label->setTextColor({colour.r, colour.g, colour.b, 255});
}

void placeAfter(const engine::Node* caption, engine::Node* value) {
    if (!caption || !value) return;
    // The anchors are worked out so that the edges meet: a caption at x 100, 60 wide with anchor
    // 0.5, ends at 130, and a value 40 wide with anchor 0.5 goes to 150, so its left edge is at
    // 130. Both nodes need the same parent, since the positions are used directly, and their final
    // texts, since the widths are read here.
    const double captionRight =
        caption->position().x + caption->contentSize().width * (1 - caption->anchorPoint().x);
    value->setPosition(captionRight + value->contentSize().width * value->anchorPoint().x,
                       caption->position().y);
}

}  // namespace GoldMineLook
