/*
 * Fills one stage card from its pirate row and turns a tap into that row's fight. Both card kinds
 * share this code and differ in the Look handed to the protected constructor. The unlock level,
 * computed from the row, decides at binding which labels show and whether the card is grey, and is
 * checked again at the tap; the tries left are read anew each tick.
 */
#include "app/ui/longMarch/LongMarchSubCell.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/pirateCfg.h"
#include "app/config/gameConfig/spechallengeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Expendition.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, LongMarchSubCell, int);
// The samples 1 and 4 are the first rows of the two kinds, matching firstRow in their looks.
static const DevOpener devOpenerOfLongMarchSubCell{
    "LongMarchSubCell", {.arguments = {{"row", DevOpener::Kind::Number}}, .sample = "1"}};
REGISTER_CLASS(BaseUi, LongMarchSub1Cell, int);
static const DevOpener devOpener{"LongMarchSub1Cell",
                                 {.arguments = {{"row", DevOpener::Kind::Number}}, .sample = "4"}};

namespace {
const LongMarchSubCell::Look kSupplyLine{
    "LongMarchSubCell", "supplyLineSprite", 1, {"SupplyLineA.png", "SupplyLineB.png", "SupplyLineC.png"}};
const LongMarchSubCell::Look kThieves{
    "LongMarchSub1Cell", "ArsenalSprite", 4, {"ArsenalA.png", "ArsenalB.png", "ArsenalC.png"}};
}  // namespace

LongMarchSubCell::LongMarchSubCell(int row) : LongMarchSubCell(row, kSupplyLine) {}

LongMarchSubCell::LongMarchSubCell(int row, const Look& look)
    : BaseListViewCellUi(uiPath("longMarch", look.layout)), row_(row), look_(look) {
    FLEET_HANDLERS(LongMarchSubCell, ItemClickButtonClick);
}

LongMarchSub1Cell::LongMarchSub1Cell(int row) : LongMarchSubCell(row, kThieves) {}

long long LongMarchSubCell::getRestTime() const {
    return Expendition::instance().pirateLeft(row_);
}

long long LongMarchSubCell::getNeedoi() const {
    const auto& stages = engine::member(pirateCfg::row(row_), "stageID");
    // Only the first entry of stageID sets the price. An empty or absent list leads to stage 0,
    // and a stage without costOil costs 0.
    const auto first =
        stages.is_array() && !stages.empty() ? engine::wholeOrTextOf(stages[0], "stageID") : std::nullopt;
    const auto& stage = spechallengeCfg::row(first.value_or(0));
    return engine::wholeOr(engine::member(stage, "costOil"), 0, "spechallengeCfg costOil");
}

long long LongMarchSubCell::unlockLevel() const {
    return pirateCfg::level(row_).value_or(0);
}

void LongMarchSubCell::bindUiNode() {
    const std::string row = std::to_string(row_);
    setStringForLabel("titleLabel", getlocal("longMarch_sub" + row));
    setStringForLabel("expeditionTipLabel", getlocal("longMarch_exped" + row));
    setStringForLabel("levelLabel", getlocal("longMarch_unLockTick", {unlockLevel()}));
    setStringForLabel("oilLabel", std::to_string(getNeedoi()));
    // The position within the kind picks the picture: row 5 on the thieves' card gives 5 - 4 = 1,
    // so ArsenalB.png. A row outside the three keeps the layout's own picture.
    const int place = row_ - look_.firstRow;
    if (place >= 0 && place < static_cast<int>(look_.pictures.size()))
        loadTextureForSprite(field<engine::Sprite>(look_.pictureNode),
                             std::string(kPictureFolder) + look_.pictures[static_cast<std::size_t>(place)]);
    const bool unlocked = FeatureGate::check({.level = unlockLevel()}).open();
    setShown(field("restTimesLabel"), unlocked);
    setShown(field("levelLabel"), !unlocked);
    for (const char* name : {"ExpeditionPlateB", look_.pictureNode})
        unlocked ? greyOff(field(name)) : greyOn(field(name));
    // Fills the tries label during binding, so it does not wait for the first frame.
    fastTick(0);
}

void LongMarchSubCell::fastTick(double dt) {
    BaseListViewCellUi::fastTick(dt);
    setStringForLabel("restTimesLabel", getlocal("longMarch_dailyRest", {getRestTime()}));
}

void LongMarchSubCell::ItemClickButtonClick() {
    if (!FeatureGate::enter({.level = unlockLevel(), .levelRefusal = "longMarch_level_error"})) return;
    if (getRestTime() <= 0) {
        CommonDialogTool::tips(getlocal("error_challenge_maxAttack"));
    } else if (Player::instance().getOil() < getNeedoi()) {
        SceneDialogs::open("BuyOilDialog");
    } else {
        AttackController::instance().attackPirate(row_);
    }
}
