/*
 * Draws one ship of a bond, in colour or grey under a lock. The choice is made once in the
 * constructor. The drawing runs when the cell is bound and once more on the first frame tick, and
 * both go through `setDataInfo`, which ends in one of the two grey methods.
 */
#include "app/ui/handBook/EntanglementTankCellUi.h"

#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, EntanglementTankCellUi, std::string, bool);
static const DevOpener devOpener{
    "EntanglementTankCellUi",
    {.arguments = {{"shipType", DevOpener::Kind::Text}, {"activated", DevOpener::Kind::Flag}},
     .sample = "13000,true"}};

namespace {

constexpr const char* kSprites[] = {"tankSprite", "shiptypeSp", "qualityBgImage"};

}  // namespace

// An active bond unlocks the ship without asking what the player owns. The lookup reads the member
// and not the parameter, which has been moved from by then; this relies on `tankId_` being
// declared before `unlocked_`.
EntanglementTankCellUi::EntanglementTankCellUi(std::string tankId, bool activated)
    : BaseListViewCellUi(uiPath("handBook", "EntanglementTankCellUi")),
      tankId_(std::move(tankId)),
      unlocked_(activated || Tank::instance().getAllTanksId().count(tankId_) > 0) {
    FLEET_HANDLERS(EntanglementTankCellUi, detailButtonClick);
}

void EntanglementTankCellUi::bindUiNode() {
    setDataInfo();
}

void EntanglementTankCellUi::bindLocalString() {
    setLocalStringForLabel("lockLabel", "maintask_current_no");
}

void EntanglementTankCellUi::setDataInfo() {
    loadTextureForSprite(field<engine::Sprite>("tankSprite"), Tank::getTankMImage(tankId_));
    loadTextureForSprite(field<engine::Sprite>("shiptypeSp"), Tank::getTankTypeImage(tankId_));
    // A ship type without a configured quality gets the frame of quality 1.
    setSpriteByQuality(field("qualityBgImage"), static_cast<int>(tankCfg::quality(tankId_).value_or(1)), 5);
    if (unlocked_)
        grayOff();
    else
        grayOn();
}

// Greys the ship's own three sprites one by one and leaves the lock panel above them untinted.
void EntanglementTankCellUi::grayOn() {
    for (const char* name : kSprites)
        greyOn(field(name));
    setShown(field("lockPanel"), true);
}

void EntanglementTankCellUi::grayOff() {
    setShown(field("lockPanel"), false);
    for (const char* name : kSprites)
        greyOff(field(name));
}

void EntanglementTankCellUi::fastTick(double) {
    // The ship never changes: one more drawing once on the screen is all.
    if (drawn_) return;
    drawn_ = true;
    setDataInfo();
}

void EntanglementTankCellUi::detailButtonClick() {
    auto detail = BaseUi::make<CampTankDetailDialog>(true, "handbook");
    detail->setShowType(CampTankDetailDialog::kShipType);
    detail->setTankId(tankId_);
    detail->show();
}
