/*
 * Shows one badge and turns its selection mark on and off. The pointer `animat_` is itself the
 * marked state: marking creates the animation, unmarking destroys it, and `isMarked` tests nothing
 * else. A tap does not mark the cell; it only runs the callback, and the owner then calls
 * `setSelectState` on the cells concerned.
 */
#include "app/ui/alliance/AllianceSelectBadgeCellUi.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/alliance/AllianceBadgeArt.h"
#include "engine/scene/Sprite.h"

// Made by name a cell shows its badge and takes taps without a callback.
static const engine::ClassRegistrar<BaseUi> registrar{
    "AllianceSelectBadgeCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        const long long id =
            args.is_array() && !args.empty() && args[0].is_number_integer() ? args[0].get<long long>() : 0;
        // The size is tested before `args[1]` is read, because indexing a const JSON array past
        // its end is undefined. The arguments [7, true] give badge 7 marked, and an empty array
        // gives id 0 unmarked.
        const bool shown = args.is_array() && args.size() > 1 && args[1].is_boolean() && args[1].get<bool>();
        return BaseUi::make<AllianceSelectBadgeCellUi>(static_cast<int>(id), nullptr, shown);
    }};
static const DevOpener devOpener{
    "AllianceSelectBadgeCellUi",
    {.arguments = {{"bannerId", DevOpener::Kind::Number, true}, {"isShow", DevOpener::Kind::Flag, true}}}};

AllianceSelectBadgeCellUi::AllianceSelectBadgeCellUi(int bannerId, Callback callback, bool isShow)
    : BaseListViewCellUi(uiPath("alliance", "AllianceSelectBadgeCellUi")),
      bannerId_(bannerId),
      callback_(std::move(callback)),
      isShow_(isShow) {
    FLEET_HANDLERS(AllianceSelectBadgeCellUi, clickButtonClick);
}

AllianceSelectBadgeCellUi::~AllianceSelectBadgeCellUi() = default;

void AllianceSelectBadgeCellUi::init() {
    BaseListViewCellUi::init();
    // `isShow_` is only the opening state and is not updated by later calls.
    setSelectState(isShow_);
    AllianceBadgeArt::showBadge(field<engine::Sprite>("legionSprite"), bannerId_);
}

void AllianceSelectBadgeCellUi::setSelectState(bool isShow) {
    auto* mark = field<engine::Sprite>("selectSprite");
    if (isShow) {
        // Without the sprite no animation is made, so `isMarked` stays false even though marking
        // was asked for.
        if (!mark) return;
        animat_ = std::make_unique<FrameAnimation>(
            std::static_pointer_cast<engine::Sprite>(mark->shared_from_this()));
        // Frames 1 to 6 fill the `%d` of the path, and six frames of 1/6 s make one round last a
        // second.
        animat_->play(kMarkFrames, 1, 6, kMarkFrameSeconds, -1);
        mark->setVisible(true);
        return;
    }
    // A cell that was not marked has no animation to stop, which is the case when `init` passes
    // false.
    if (animat_) {
        animat_->stop(kMarkRest);
        animat_.reset();
    }
    setShown(mark, false);
}

void AllianceSelectBadgeCellUi::clickButtonClick() {
    if (callback_) callback_();
}
