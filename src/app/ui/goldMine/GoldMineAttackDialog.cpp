/*
 * Fills a confirmation screen from one opponent record and starts the fight from it. The
 * constructor normalises both inputs, so the later methods can count on an object and on a key
 * that is either present or absent. bindLocalString writes the texts and pictures first and then
 * lines up the captions, since the alignment depends on the finished widths. GoToButtonClick asks
 * the shared GoldMine model at each click and reaches fight directly or through a confirmation
 * box.
 */
#include "app/ui/goldMine/GoldMineAttackDialog.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/goldOreCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/GoldMine.h"
#include "app/models/Player.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/goldMine/GoldMineLook.h"
#include "app/ui/goldMine/GoldMineMainDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, GoldMineAttackDialog, nlohmann::json, std::optional<nlohmann::json>);
static const DevOpener devOpener{
    "GoldMineAttackDialog",
    {.arguments = {{"opponent", DevOpener::Kind::Json}, {"revengeKey", DevOpener::Kind::Json, true}},
     .sample =
         R"({"uid":200101,"server_id":1,"nickname":"Prospector","country":1,"pic":2,"hadGold":486000,"level":52,"warpoint":251300,"mygname":"Iron Reef","mygpic":9})"}};

namespace {

constexpr long long kMostBadge = 99;
constexpr int kOutlineWidth = 2;

}  // namespace

GoldMineAttackDialog::GoldMineAttackDialog(nlohmann::json record, std::optional<nlohmann::json> revengeKey)
    : BaseDialog(uiPath("goldMine", "GoldMineAttackDialog")),
      showUserData_(record.is_object() ? std::move(record) : nlohmann::json::object()),
      fuchou_(std::move(revengeKey)) {
    // An optional that holds a JSON null still tests as true, so it is emptied here; otherwise the
    // button would read as a revenge and a null key would go to the attack controller.
    if (fuchou_ && fuchou_->is_null()) fuchou_.reset();
    FLEET_HANDLERS(GoldMineAttackDialog, EscButtonClick, GoToButtonClick);
}

// Takes an integer or numeric text, so 9 and "9" both give ccs/UiImages/icon/legion_09.png. The
// text "9.5" fails the floor test, a JSON float is refused by its type, and 0 or 100 falls outside
// the range.
std::optional<std::string> GoldMineAttackDialog::badgePicture(const nlohmann::json& mygpic) {
    if (!mygpic.is_number_integer() && !mygpic.is_string()) return std::nullopt;
    const std::optional<double> number = engine::numberOrTextOf(mygpic);
    if (!number || *number != std::floor(*number)) return std::nullopt;
    // A number that has no whole form becomes 0 here, which the range check below rejects.
    const long long badge = engine::wholeNumber(*number).value_or(0);
    if (badge < 1 || badge > kMostBadge) return std::nullopt;
    char name[48];
    std::snprintf(name, sizeof name, "ccs/UiImages/icon/legion_%02lld.png", badge);
    return std::string(name);
}

std::string GoldMineAttackDialog::countryKey(const nlohmann::json& country) {
    switch (engine::wholeOr(country, 0, "country")) {
        case 2:
            return "country_empire_force";
        case 3:
            return "country_combined_force";
        default:
            return "country_allied_forces";
    }
}

void GoldMineAttackDialog::bindLocalString() {
    const nlohmann::json& record = showUserData_;
    const auto text = [&record](const char* key) { return engine::valueText(engine::member(record, key)); };
    setLocalStringForLabel("titleLabel", "goldMineAttackTitle");
    setStringForLabel("nameLabel", text("nickname"));
    setStringForLabel("serverLabel", getlocal("rank_server", {text("server_id")}));
    setLocalStringForLabel("countryLabel", countryKey(engine::member(record, "country")));
    if (auto* country = field<engine::Label>("countryLabel"))
        country->enableOutline({0, 0, 0, 255}, kOutlineWidth);
    loadTextureForSprite(field<engine::Sprite>("headSprite"),
                         Player::instance().getIcon(engine::member(record, "pic"), true));
    setLocalStringForLabel("warpointCaption", "warpoint");
    setStringForLabel("warpointLabel", text("warpoint"));
    setStringForLabel("levelCaption", getlocal("level") + getlocal("symbol_Colon"));
    setStringForLabel("levelLabel", text("level"));
    setStringForLabel("allianceCaption", getlocal("alliance") + getlocal("symbol_Colon"));
    setStringForLabel("allianceLabel", text("mygname"));
    const std::optional<std::string> badge = badgePicture(engine::member(record, "mygpic"));
    // Badge frame and no-alliance text exclude each other, and the badge number alone decides: a
    // record with an alliance name but a badge of 0 still shows the no-alliance text.
    setShown(field("badgeFrame"), badge.has_value());
    setShown(field("noAllianceLabel"), !badge);
    if (badge) {
        setSpriteByQuality(field("badgeFrame"), 1);
        loadTextureForSprite(field<engine::Sprite>("badgeSprite"), *badge);
    } else {
        setLocalStringForLabel("noAllianceLabel", "chat_noAlliance");
    }
    setStringForLabel("rewardCaption", getlocal("battle_reward") + getlocal("symbol_Colon"));
    setStringForLabel("goldLabel", text("hadGold"));
    setStringForLabel("oreLabel", std::to_string(goldOreCfg::number("robOre", 500)));
    setStringForLabel("revengeLabel", std::to_string(goldOreCfg::number("revengeMilitary", 100)));
    setLocalStringForLabel("triesCaption", "goldMineGoToNumber");
    setStringForLabel("triesLabel", std::to_string(GoldMine::instance().triesLeft()));
    setStringForLabel("triesMaxLabel", "/" + std::to_string(goldOreCfg::number("dailyTimes", 10)));
    setLocalStringForButton("EscButton", "goldMine_no_battle");
    setLocalStringForButton("GoToButton", fuchou_ ? "GoldMine_LogAttack" : "goldMineGoToButtonFont");
    GoldMineLook::placeAfter(field("levelCaption"), field("levelLabel"));
    GoldMineLook::placeAfter(field("allianceCaption"), field("allianceLabel"));
    // The tries chain must run in this order: triesMaxLabel is placed from the position of
    // triesLabel, so moving triesLabel afterwards would pull the pair apart. With 3 tries left and
    // a maximum of 10 they join as 3/10.
    GoldMineLook::placeAfter(field("triesCaption"), field("triesLabel"));
    GoldMineLook::placeAfter(field("triesLabel"), field("triesMaxLabel"));
}

void GoldMineAttackDialog::GoToButtonClick() {
    const GoldMine& mine = GoldMine::instance();
    // Zero still counts as a running cooldown; only a negative value lets the click go on.
    // Otherwise the main dialog's reset handling takes over in place of a fight.
    if (mine.checkRobTime() >= 0) {
        GoldMineMainDialog::resetRobButtonClick();
        return;
    }
    if (mine.triesLeft() <= 0) {
        CommonDialogTool::tips(getlocal("GoldMine_challenge_maxAttack"));
        return;
    }
    if (mine.isFull()) {
        CommonDialogTool::tips(getlocal("GoldMine_LogAttackTipMax"));
        return;
    }
    // A running protection does not forbid the fight, it only asks first. The first handler closes
    // the box before it calls fight, and the second just closes it; the guards are not run again
    // after the player agrees.
    if (mine.checkAegisTime() >= 0) {
        CommonDialogTool::dialog(getlocal("defenseOilWave_OverTitle"), getlocal("goldMineMyTips"),
                                 guarded(
                                     [this](CommonDialog& box) {
                                         box.close();
                                         fight();
                                     },
                                     [](CommonDialog& box) { box.close(); }));
        return;
    }
    fight();
}

void GoldMineAttackDialog::fight() {
    // Only the opponent's id and server go out with the key, not the figures shown on the screen.
    AttackController::instance().attackGoldMine(engine::member(showUserData_, "uid"),
                                                engine::member(showUserData_, "server_id"), fuchou_);
}
