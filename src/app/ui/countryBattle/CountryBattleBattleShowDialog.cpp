/*
 * Fills the card once and then lets its timeline run it. The constructor keeps the reply's data
 * part, init has initData write every label and the banner from it, and playCCSAction starts a
 * timeline whose frame events come back through onFrameEvent. Those events fire the guns, restart
 * the flames and set bombOver_, the flag closeButtonClick waits for. The helpers at the top read
 * the reply by side, 1 for the attacker and 2 for the defender, with places counted from 1.
 */
#include "app/ui/countryBattle/CountryBattleBattleShowDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/resCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CountryBattleBattleShowDialog, nlohmann::json);
static const DevOpener devOpener{
    "CountryBattleBattleShowDialog",
    {.arguments = {{"reply", DevOpener::Kind::Json}},
     .sample =
         R"({"data":{"battle":{"success":1,"player":[{"name":"Admiral Loopback","lv":55},{"name":"Ysolde","lv":52}]},"binfo":[[1,0,12,0,0],[3,0,2,1]]}})"}};

namespace {
constexpr int kCampBattle = 1;
constexpr const char* kBattleSheets[] = {"RES_BattleRes0", "RES_BattleRes1", "RES_BattleRes2",
                                         "RES_BattleRes3"};

const nlohmann::json& battle(const nlohmann::json& data) {
    return engine::member(data, "battle");
}

const nlohmann::json& player(const nlohmann::json& data, int side) {
    return listAt(engine::member(battle(data), "player"), side);
}

// A side's fight record. Place 1 is its camp and place 3 its morale loss; the attacker's places 2,
// 4 and 5 hold exploit, honour and win count, while the defender's place 4 goes in front of its
// name in the peak war.
const nlohmann::json& binfo(const nlohmann::json& data, int side) {
    return listAt(engine::member(data, "binfo"), side);
}

std::string text(const nlohmann::json& value) {
    return engine::valueText(value);
}
}  // namespace

CountryBattleBattleShowDialog::CountryBattleBattleShowDialog(nlohmann::json data)
    : BaseDialog(uiPath("countryBattle", "CountryBattleBattleShowDialog")),
      data_(engine::member(data, "data")) {}

void CountryBattleBattleShowDialog::init() {
    BaseDialog::init();
    setTouchCloseEnable(false);
    initData();
    playCCSAction(0, std::nullopt, false);
    // The flames stay off until the "huoStart" event restarts them. After a loss initData has
    // already hidden the node, so that restart shows nothing.
    if (auto* flames = dynamic_cast<engine::ParticleSystem*>(findField("winHuo"))) flames->stopSystem();
}

// Chooses among three forms: a null name gives the NPC text for the player's id, the camp war
// gives the bare name, and the peak war puts place 4 of the defender's record before the name.
// With the sample reply the peak war combines 1 and "Ysolde".
std::string CountryBattleBattleShowDialog::defenderName() const {
    const nlohmann::json& name = engine::member(player(data_, 2), "name");
    if (name.is_null()) return getlocal("countryNpc_" + text(engine::member(player(data_, 2), "id")));
    if (CountryBattleController::instance().countryType == kCampBattle) return text(name);
    return getlocal("ServerUserRankNameFont", {LocalValue(listAt(binfo(data_, 2), 4)), text(name)});
}

// Builds rich text, so the camp and player names are escaped to keep markup characters in them
// from being read as tags. In the sample the attacker's record [1,0,12,0,0] gives camp 1 and
// "-12".
std::string CountryBattleBattleShowDialog::moraleLine(const nlohmann::json& side,
                                                      const std::string& name) const {
    const long long camp = engine::wholeOr(listAt(side, 1), 0, "camp");
    // Camps 0 to 3 have a name text. Any other number is logged and shown with camp 0's colour and
    // an empty camp name, so the line still appears.
    const bool known = camp >= 0 && camp <= 3;
    if (!known) engine::log("countryBattle: a fight result names camp ", camp, "; shown without a camp");
    const auto colour = commonCfg::instance().countryColour(known ? static_cast<int>(camp) : 0);
    const std::string c3b = colour ? getRichColorForC3b({colour->r, colour->g, colour->b}) : "255,255,255";
    const std::string campName =
        known ? escapeRichText(getlocal("Country_" + std::to_string(camp) + "_name")) : "";
    return getlocal("countryBattle_win_lose_power_change",
                    {c3b, campName, c3b, escapeRichText(name), "-" + text(listAt(side, 3))});
}

void CountryBattleBattleShowDialog::initData() {
    const nlohmann::json& attacker = binfo(data_, 1);
    const std::string defender = defenderName();
    setStringForLabel("winCountLabel", getlocal("countryBattle_winCount", {LocalValue(listAt(attacker, 5))}));
    setLocalStringForLabel("militaryTitleLabel", "currentGet");
    setLocalStringForLabel("honourTitleLabel", "currentGet");
    setStringForLabel("militaryLabel", text(listAt(attacker, 2)) + getlocal("countryBattleTopUi_btn3"));
    setStringForLabel("honourLabel", text(listAt(attacker, 4)) + getlocal("honour"));
    const std::string me = text(engine::member(player(data_, 1), "name"));
    setStringForLabel("meTopNameLabel", me);
    setStringForLabel("meTopSpeedLabel", getlocal("speed") + text(engine::member(battle(data_), "attSpd")));
    setStringForLabel("otherTopNameLabel", defender);
    setStringForLabel("otherTopSpeedLabel",
                      getlocal("speed") + text(engine::member(battle(data_), "defSpd")));

    // Only a success of exactly 1 counts as a win; a missing or non-numeric value reads as 0 and
    // shows the lose banner.
    const bool won = engine::numberOr(engine::member(battle(data_), "success"), 0) == 1;
    const std::string banners = "languageRes/" + getPlatLanguage() + "/battle/";
    loadTextureForSprite(field<engine::Sprite>("winLose_img_win_2"),
                         banners + (won ? "winLose_img_win_2.png" : "winLose_img_lose_jingjichang.png"));
    setShown(findField("winHuo"), won);

    const std::pair<const char*, std::string> lines[] = {
        {"powerRich1Label", moraleLine(attacker, me)},
        {"powerRich2Label", moraleLine(binfo(data_, 2), defender)}};
    for (const auto& [labelName, line] : lines)
        if (auto* label = field<engine::Label>(labelName)) {
            // changeLabel2UiRich is given no text, so the line must be in the label before the
            // call.
            label->setString(line);
            changeLabel2UiRich(label, std::nullopt, kMoraleFontSize);
        }

    // Outside the camp war the four gain labels are hidden and the win count moves to the height
    // of the first of them, keeping its own x. Hiding a label leaves its position readable.
    if (CountryBattleController::instance().countryType != kCampBattle) {
        for (const char* hidden : {"militaryTitleLabel", "militaryLabel", "honourTitleLabel", "honourLabel"})
            setShown(findField(hidden), false);
        auto* count = field<engine::Label>("winCountLabel");
        if (engine::Node* line = findField("militaryTitleLabel"); count && line) {
            count->setPosition({count->position().x, line->position().y});
            count->setFontSize(kPeakWinCountSize);
        }
    }
}

void CountryBattleBattleShowDialog::onFrameEvent(const engine::FrameEvent& event) {
    if (event.name == "bomb") {
        bomb();
    } else if (event.name == "bombOver") {
        bombOver_ = true;
    } else if (event.name == "huoStart") {
        if (auto* flames = dynamic_cast<engine::ParticleSystem*>(findField("winHuo"))) flames->resetSystem();
    }
}

void CountryBattleBattleShowDialog::bomb() {
    for (int gun = 1; gun <= kGuns; ++gun) {
        // Each gun waits between 1/60 and 60/60 of a second, so the salvo is ragged; a draw of 30
        // fires after half a second.
        const double delay = static_cast<double>(getRandomInt(1, 60)) / 60;
        after(delay, [this, gun] { createOneBomb(gun); });
    }
}

void CountryBattleBattleShowDialog::createOneBomb(int gun) {
    engine::Node* anchor = findField("fire" + std::to_string(gun) + "Node");
    if (!anchor) return;
    // The sheets are added before the sprites are made, because the "#" names below refer to
    // frames inside a loaded sheet.
    if (resCfg::isLoaded())
        for (const char* sheet : kBattleSheets)
            resCfg::instance().addSpritesPlist(sheet);
    // With eight guns, 1 to 4 fire to the right and 5 to 8 to the left; flash rotation and bullet
    // direction both follow from this.
    const bool right = gun <= kGuns / 2;
    auto flash = PlatformManager::instance().createSprite(
        std::string("#") + FrameAnimation::frameNames(kFlashFrames, 1, 1).front());
    flash->setName("shotFlash");
    flash->setRotation(right ? 90 : -90);
    anchor->addChild(flash);
    // The flash runs ten frames of 0.08 seconds, then removes itself after 0.8 seconds. Without
    // RemoveSelf every shot would leave a sprite on the anchor.
    flash->runAction(
        engine::sequence(std::make_shared<engine::Animate>(
                             FrameAnimation::frameNames(kFlashFrames, 1, kShotFrames), kFlashFrameTime),
                         std::make_shared<engine::RemoveSelf>()));
    // The bullet sits one layer above the flash, flies 200 units in 0.2 seconds and is gone well
    // before the flash ends.
    auto bullet = PlatformManager::instance().createSprite(std::string("#") + kBullet);
    bullet->setName("shotBullet");
    anchor->addChild(bullet, 1);
    bullet->runAction(
        engine::sequence(std::make_shared<engine::MoveBy>(
                             kBulletTime, engine::Vec2{right ? kBulletDistance : -kBulletDistance, 0}),
                         std::make_shared<engine::RemoveSelf>()));
}

// Taps before "bombOver" are dropped, not remembered, so the player has to tap again afterwards.
void CountryBattleBattleShowDialog::closeButtonClick() {
    if (!bombOver_) return;
    close();
}
