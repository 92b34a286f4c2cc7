/*
 * Fills a part cell from its reward string and passes taps back to whoever built it. The string is
 * parsed when the nodes are bound, and its first record supplies the quality frame, the icon and
 * the title. Selection is just a flag and the visibility of a frame, driven from outside through
 * `setSelect`; a tap changes nothing here by itself.
 */
#include "app/ui/robPiece/RobPieceSelectCellUi.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// Made by name from a reward string: a cell without a tap rule.
const engine::ClassRegistrar<BaseUi> registrar{
    "RobPieceSelectCellUi", [](const nlohmann::json& args) {
        return BaseUi::make<RobPieceSelectCellUi>(
            args.is_array() && !args.empty() ? engine::valueText(args[0]) : std::string(),
            RobPieceSelectCellUi::Tap{});
    }};
const DevOpener devOpener{"RobPieceSelectCellUi", {.arguments = {{"reward", DevOpener::Kind::Text, true}}}};
constexpr double kPictureSize = 80;
}  // namespace

RobPieceSelectCellUi::RobPieceSelectCellUi(std::string reward, Tap tap)
    : BaseListViewCellUi(uiPath("robPiece", "RobPieceSelectCellUi")),
      reward_(std::move(reward)),
      tap_(std::move(tap)) {
    FLEET_HANDLERS(RobPieceSelectCellUi, infoButtonClick);
    setName("part " + reward_);
}

void RobPieceSelectCellUi::bindUiNode() {
    const RewardList records = parseReward(reward_);
    // A string that yields no record leaves frame, icon and name as the layout has them; the
    // selection frame is still hidden below.
    if (!records.empty()) {
        const RewardRecord& part = records.front();
        setSpriteByQuality(findField("itemBgSprite"), part.quality);
        if (auto* icon = field<engine::Sprite>("equipIcon")) {
            loadTextureForSprite(icon, part.icon);
            // The longer side decides the scale: a 160 by 120 texture gets 80 / 160 = 0.5 and
            // shows as 80 by 60. A texture without a size is not scaled, which avoids a division
            // by zero.
            const engine::Size size = icon->contentSize();
            if (size.width > 0 && size.height > 0)
                icon->setScale(kPictureSize / std::max(size.width, size.height));
        }
        setStringForLabel("equipNameLabel", part.title);
        if (auto* name = field<engine::Label>("equipNameLabel")) {
            const engine::Color3B colour = getQualityColor(part.quality);
            name->setTextColor({colour.r, colour.g, colour.b, 255});
        }
    }
    setShown(findField("imageSelectFrame"), false);
}

void RobPieceSelectCellUi::setSelect(bool selected) {
    selected_ = selected;
    setShown(findField("imageSelectFrame"), selected);
}

void RobPieceSelectCellUi::infoButtonClick() {
    if (tap_) tap_(*this);
}
