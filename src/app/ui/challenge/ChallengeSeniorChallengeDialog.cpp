/*
 * Shows one elite stage, whose id is fixed in the constructor and keys every lookup. The parts
 * that stay the same, such as names, ship and drops, are drawn once in init; whatever a fight, a
 * sweep or passing time can change is written again by each tick. The buttons change nothing on
 * the page themselves: they hand the id to the attack controller, and the next tick picks up the
 * result from the models.
 */
#include "app/ui/challenge/ChallengeSeniorChallengeDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/spechallengeCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/challenge/ChallengeRouteSteps.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

// The int in the registration is the constructor's stage number and must change together with it.
REGISTER_CLASS(BaseUi, ChallengeSeniorChallengeDialog, int);
static const DevOpener devOpener{"ChallengeSeniorChallengeDialog",
                                 {.arguments = {{"stage", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

// Both loops last one second: 8 frames of 0.125 and 6 frames of one sixth. Changing a frame count
// without its time changes the speed of the water.
constexpr int kSeaFrames = 8;
constexpr double kSeaFrameSeconds = 0.125;
constexpr int kBowFrames = 6;
constexpr double kBowFrameSeconds = 1.0 / 6;
constexpr double kDropNudge = 9;
constexpr double kDropRise = 20;

// Frame files are numbered from 1 without leading zeros: a pattern ending in "mainsea" and a count
// of 8 play mainsea1.png to mainsea8.png, then start over.
std::shared_ptr<engine::Action> loopFrames(const std::string& pattern, int count, double seconds) {
    std::vector<std::string> frames;
    for (int i = 1; i <= count; ++i)
        frames.push_back(pattern + std::to_string(i) + ".png");
    return std::make_shared<engine::RepeatForever>(
        std::make_shared<engine::Animate>(std::move(frames), seconds));
}

// Sets both the button's response to touch and its look, so a button that is off also appears off.
// A null button is skipped, which lets callers pass the result of a failed lookup or cast
// directly.
void setButtonOn(engine::Button* button, bool on) {
    if (!button) return;
    button->setEnabled(on);
    button->setBright(on);
}

}  // namespace

// The stage number becomes the text id here, once; the rest of the class works with the id and
// never with the number.
ChallengeSeniorChallengeDialog::ChallengeSeniorChallengeDialog(int index)
    : BaseDialog(uiPath("challenge", "ChallengeSeniorChallengeDialog")),
      eliteChallengeId_(Challenge::eliteStageId(index)) {
    FLEET_HANDLERS(ChallengeSeniorChallengeDialog, battleButtonClick, changeCampBtnClick, closeBtnClick,
                   homeBtnClick, sweepButtonClick, sweepFiveButtonClick);
}

// Holds only the texts that depend on neither the stage nor the player. Texts with the stage's id
// are set in init, and numbers in tick.
void ChallengeSeniorChallengeDialog::bindLocalString() {
    setStringForLabel("rewardDescLabel", getlocal("challenge_win_canGet"));
    setStringForLabel("costOilTitleLabel", getlocal("cost") + ":");
    setStringForLabel("haveOilLabel", getlocal("own") + ":");
    setLocalStringForButton("changeCampBtn", "battle_strong3");
    setLocalStringForButton("battleButton", "attack");
    setLocalStringForLabel("sweepTitleLabel", "item_1100");
    setLocalStringForButton("sweepButton", "challenge_saodang");
}

void ChallengeSeniorChallengeDialog::init() {
    BaseDialog::init();
    setShown(findField("homeBtn"), false);
    startHarbour();
    setStringForLabel("dropLabel", getlocal("comment_drop_title") + ":");
    setLocalStringForLabel("Title", "challenge_" + eliteChallengeId_);
    setLocalStringForLabel("labelDescTitle", "challenge_" + eliteChallengeId_);
    setLocalStringForLabel("labelDescCon", "challenge_desc_" + eliteChallengeId_);
    // A stage without a table row still gets its harbour and its text lines, but no ship and no
    // drops, since both are read from stage data. The tick makes the same test.
    if (!spechallengeCfg::get(eliteChallengeId_).is_object()) return;
    placeShip();
    fillDrops();
}

// Each of the three sprites is looked up and tested on its own, so a layout lacking one still
// animates the others.
void ChallengeSeniorChallengeDialog::startHarbour() {
    if (auto* sea = findField("waveSprite"))
        sea->runAction(loopFrames("ccs/UiImages/mainUiShipWave2/mainsea", kSeaFrames, kSeaFrameSeconds));
    if (auto* bow = findField("shipWaveSprite"))
        bow->runAction(loopFrames("ccs/UiImages/mainUiShipWave1/mainUiWave", kBowFrames, kBowFrameSeconds));
    if (auto* ship = findField("spriteShipPic"))
        ship->runAction(std::make_shared<engine::RepeatForever>(
            engine::sequence(std::make_shared<engine::MoveBy>(kBobSeconds, engine::Vec2{0, kBob}),
                             std::make_shared<engine::MoveBy>(kBobSeconds, engine::Vec2{0, -kBob}))));
}

// The picture's reference point, `posList_2` from its lower-left corner, stands on `shipNode`.
void ChallengeSeniorChallengeDialog::placeShip() {
    auto* ship = dynamic_cast<engine::Sprite*>(findField("spriteShipPic"));
    auto* anchor = findField("shipNode");
    if (!ship || !anchor) return;
    // The model id may be stored as a number or as text; it is turned into text because it serves
    // as the key for both the picture and the tank table.
    const std::string type =
        engine::valueText(engine::member(spechallengeCfg::get(eliteChallengeId_), "modelId"));
    PlatformManager::instance().loadTextureForSprite(*ship, Tank::getTankSImage(type));
    // The offsets below are measured from the lower left corner, so the anchor must be that corner
    // for the subtraction to hold.
    ship->setAnchorPoint({0, 0});
    const double dx = engine::numberOr(tankCfg::listEntry(type, "posList_2", 1), 0);
    const double dy = engine::numberOr(tankCfg::listEntry(type, "posList_2", 2), 0);
    // With shipNode at (500, 300) and a reference point of (120, 40), the picture's corner goes to
    // (380, 260), which puts the point itself on the node. A missing offset counts as 0, and then
    // the corner stands on the node along that axis.
    ship->setPosition(anchor->position().x - dx, anchor->position().y - dy);
}

// A refused drop keeps its place empty: the cells after it stay 101 apart from where they belong.
void ChallengeSeniorChallengeDialog::fillDrops() {
    auto* row = findField("rewardPanel");
    if (!row) return;
    // Clearing first lets the row be filled again without stacking new cells on the old ones.
    row->removeAllChildren();
    const engine::Size panel = row->contentSize();
    const std::vector<std::string> drops = Challenge::instance().getDrop(eliteChallengeId_, true);
    for (std::size_t place = 1; place <= drops.size(); ++place) {
        const std::string& drop = drops[place - 1];
        if (!is_valid_reward(drop)) continue;
        auto cell = BaseUi::make<CommonItemCellUi>(drop, false, false, true);
        const engine::Size size = cell->contentSize();
        cell->setAnchorPoint({0.5, 0.5});
        setShown(cell->findField("desLabel"), false);
        setShown(cell->findField("numLabel"), false);
        cell->setScale(kDropScale);
        // The anchor is the cell's centre, so half of the scaled width is added. For a cell 100
        // wide the centres fall at 31, 132 and 233, and the first cell's left edge lies 9 outside
        // the panel.
        cell->setPosition(
            size.width * kDropScale / 2 - kDropNudge + static_cast<double>(place - 1) * kDropStep,
            (size.height - panel.height) / 2 + kDropRise);
        cell->setName("drop" + std::to_string(place));
        row->addChild(cell);
    }
}

// The counter label, the state of the sweep buttons and the count sent by the multiple sweep all
// read this one value.
long long ChallengeSeniorChallengeDialog::attacksLeft() const {
    return Challenge::instance().getAttacksLeft(eliteChallengeId_, true);
}

void ChallengeSeniorChallengeDialog::tick(double dt) {
    BaseDialog::tick(dt);
    const nlohmann::json& row = spechallengeCfg::get(eliteChallengeId_);
    // Without a stage row the labels keep whatever text they had.
    if (!row.is_object()) return;
    // Missing table cells read as 0, so an incomplete row shows zeros instead of stopping the
    // refresh. The lambda refers to the row and is only used within this call.
    auto number = [&row](const char* key) { return engine::wholeOr(engine::member(row, key), 0, key); };
    auto& challenge = Challenge::instance();
    const long long most = engine::wholeOr(engine::member(gameCfg::get("oil"), "maxoil"), 0, "maxoil");
    setStringForLabel("oilLabel", std::to_string(Player::instance().getOil()) + "/" + std::to_string(most));
    setStringForLabel("goldLabel", std::to_string(number("gold")));
    // Experience is shown after the military rank's bonus, whereas the gold above is the plain
    // table value.
    setStringForLabel("expLabel",
                      std::to_string(MilitaryRank::instance().getPrivilegeAddValue(
                          MilitaryRank::EliteChallengeExp, static_cast<double>(number("exp")), false)));
    const long long sweeps = challenge.getLastSweepCount();
    // A count of -1 is not a number to show but a marker, replaced by the text under "vip_times".
    setStringForLabel("sweepLabel", sweeps == -1 ? getlocal("vip_times") : std::to_string(sweeps));
    setStringForLabel("costOilLabel", std::to_string(number("costOil")));
    const long long left = attacksLeft();
    setStringForLabel("leftTimeTitleLabel", getlocal("challenge_leftNum2") + ":");
    setStringForLabel("leftTimeLabel", std::to_string(left) + "/" + std::to_string(number("dayAtkCount")));
    const long long stars = challenge.getStar(eliteChallengeId_, true);
    auto& platform = PlatformManager::instance();
    for (int i = 1; i <= 3; ++i)
        if (auto* star = dynamic_cast<engine::Sprite*>(findField("star0" + std::to_string(i))))
            platform.loadTextureForSprite(*star, stars >= i ? "ccs/UiImages/battle/star_gold.png"
                                                            : "ccs/UiImages/battle/star_flute.png");
    setButtonOn(dynamic_cast<engine::Button*>(findField("sweepButton")), left > 0);
    setButtonOn(dynamic_cast<engine::Button*>(findField("sweepFiveButton")), left > 0);
    // The number in the caption is capped at 3: 2 attacks left show 2, and 10 show 3. With none
    // left it also shows 3 rather than 0, while the button is off.
    setStringForButton(
        "sweepFiveButton",
        getlocal("challenge_muti_saodang", {left > 0 ? std::min(left, kMostMultiSweeps) : kMostMultiSweeps}));
}

// The flag true marks the elite campaign here and in the sweep calls; the same controller also
// serves the normal one.
void ChallengeSeniorChallengeDialog::battleButtonClick() {
    attackChallengeController().attack(eliteChallengeId_, true);
}

// The page does not close itself here, and the guide step and click count follow only after the
// fleet dialog has been asked for.
void ChallengeSeniorChallengeDialog::changeCampBtnClick() {
    SceneDialogs::open("CampDialog");
    setNextUserLead();
    mainUiClickCount(4);
}

void ChallengeSeniorChallengeDialog::closeBtnClick() {
    close();
}

void ChallengeSeniorChallengeDialog::homeBtnClick() {
    close();
}

void ChallengeSeniorChallengeDialog::sweepButtonClick() {
    // The level test shows its own refusal, so a false only has to end the click.
    if (!challenge_route::sweepLevelReached()) return;
    attackChallengeController().sweepChallenge(eliteChallengeId_, 1, true);
}

void ChallengeSeniorChallengeDialog::sweepFiveButtonClick() {
    if (!challenge_route::sweepLevelReached()) return;
    attackChallengeController().sweepChallenge(eliteChallengeId_, attacksLeft(), true);
}
