/*
 * Shows one row of a battle side's member list and starts an attack from it. Binding settles the
 * parts that depend on side and mode; after that fastTick copies the row into data_, fills the
 * labels and works out dimmed_. The click handler relies on those two fields from the last tick,
 * but looks up the player's own row afresh. The mode in addType_ picks both the model that is read
 * and the attack call that is sent.
 */
#include "app/ui/alliance/AllianceBattleCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/AllianceBattle.h"
#include "app/models/AllianceContest.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/network/GameRequests.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceBattleCellUi, int, int, std::optional<int>, std::optional<int>,
               std::optional<std::string>);
// The cell takes its row from the model and not from its arguments, so the battle info is
// requested before the cell is made.
static const DevOpener devOpener{
    "AllianceBattleCellUi",
    {.arguments = {{"index", DevOpener::Kind::Number},
                   {"side", DevOpener::Kind::Number},
                   {"mode", DevOpener::Kind::Number, true},
                   {"attack", DevOpener::Kind::Number, true},
                   {"seeId", DevOpener::Kind::Text, true}},
     .sample = "0,1",
     .request = [](const nlohmann::json&, DevOpener::Ready ready) {
         GameRequests::unguarded().reqAllianceBattleAbattleinfo(DevOpener::whenAnswered(std::move(ready)));
     }}};

namespace {

constexpr int kQualityFrameStyle = 7;
constexpr double kGap = 5;

std::string uidText() {
    return Player::instance().uidText();
}

// The label right after another, `gap` to its right.
void placeAfter(engine::Node* heading, engine::Node* value, double gap) {
    // Only the heading's anchor is allowed for: at x 100, width 80, anchor 0.5 and gap 5 the value
    // goes to 100 + 40 + 5 = 145. The value keeps its own y.
    if (!heading || !value) return;
    value->setPosition(
        heading->position().x + heading->contentSize().width * (1 - heading->anchorPoint().x) + gap,
        value->position().y);
}

// The player's row in the own side's members; null when the player has none.
const nlohmann::json& ownRow(int mode) {
    // A static null gives the function something to return by reference when no row matches.
    static const nlohmann::json none;
    const std::string uid = uidText();
    for (const auto& row :
         engine::arrayOr(engine::member(AllianceBattleCellUi::modelGet(mode, "mainfo"), "mem")))
        if (!uid.empty() && engine::valueText(listAt(row, 1)) == uid) return row;
    return none;
}

}  // namespace

AllianceBattleCellUi::AllianceBattleCellUi(int index, int typp, std::optional<int> addType,
                                           std::optional<int> attack, std::optional<std::string> seepId)
    : BaseListViewCellUi(uiPath("alliance", "AllianceBattleCellUi")),
      index_(index),
      typp_(typp),
      addType_(addType.value_or(1)),
      attack_(attack.value_or(kViewOnly)),
      seepId_(std::move(seepId)) {
    FLEET_HANDLERS(AllianceBattleCellUi, attackButtonClick);
}

const nlohmann::json& AllianceBattleCellUi::modelGet(int mode, const std::string& key) {
    return mode == 1 ? AllianceBattle::instance().get(key) : AllianceContest::instance().get(key);
}

std::string AllianceBattleCellUi::winRate(long long wins, long long losses) {
    // The test keeps the division below from dividing by zero. With 2 wins and 1 loss the result
    // is 200 / 3, cut to "66%".
    if (wins + losses <= 0) return "0%";
    return std::to_string(wins * 100 / (wins + losses)) + "%";
}

void AllianceBattleCellUi::bindUiNode() {
    if (typp_ != kOwnSide)
        loadTextureForSprite(field<engine::Sprite>("cellBg"),
                             "ccs/UiImages/commonBg/common_img_juntuanred.png");
    // The own row's mark lies beneath the card: a rim of it shows round the card.
    auto* mark = field("cellPanelBg");
    if (auto* root = field("rootPanel"); mark && root) mark->setContentSize(root->contentSize());
    setShown(field("cellPanelBg"), false);
    // The button needs the enemy side, a cell made for attacking and a player who is in the own
    // side's list. Later ticks change only its brightness, or hide it when the place is empty.
    setShown(field("attackButton"), typp_ != kOwnSide && attack_ != kViewOnly && !ownRow(addType_).is_null());
}

void AllianceBattleCellUi::bindLocalString() {
    setLocalStringForLabel("warpointLable", "warpoint");
    setLocalStringForLabel("winNum", "allianceAttack_Winning");
    setStringForLabel("attackNumLable", getlocal("alliance_maxAttack") + ": ");
    setLocalStringForButton("attackButton", "worldNpc_AttackButton");
}

const nlohmann::json& AllianceBattleCellUi::side() const {
    // Any side other than kOwnSide reads the enemy's list.
    return engine::member(modelGet(addType_, typp_ == kOwnSide ? "mainfo" : "tainfo"), "mem");
}

void AllianceBattleCellUi::showEmpty() {
    for (const char* label : {"nameLable", "warpointNewLable", "attackNum", "loseNum", "startNum"})
        setStringForLabel(label, "");
    setShown(field("attackButton"), false);
    setShown(field("cellPanelBg"), false);
}

void AllianceBattleCellUi::drawShip(const std::string& type) {
    // Remembering the type lets fastTick load the picture only when the type changes, not on each
    // tick.
    tankId_ = type;
    if (auto* ship = field<engine::Sprite>("tankSp")) {
        loadTextureForSprite(ship, Tank::getTankFImage(type));
        Tank::setTankFImagePos(*ship, type);
    }
    // A type without a configured quality gets the frame of quality 1.
    setSpriteByQuality(field("tankSpBgSprite"), static_cast<int>(tankCfg::quality(type).value_or(1)),
                       kQualityFrameStyle);
}

void AllianceBattleCellUi::fastTick(double) {
    const nlohmann::json& members = side();
    // Without a member list the tick changes nothing, so the texts and data_ of the previous tick
    // stay.
    if (!members.is_array()) return;
    const nlohmann::json& row = listAt(members, index_);
    if (!row.is_array()) {
        // Clearing data_ makes attackButtonClick refuse a place that no longer holds a member.
        data_ = nullptr;
        showEmpty();
        return;
    }
    data_ = row;
    auto number = [&](long long place) { return engine::wholeOr(listAt(row, place), 0, "abattleinfo mem"); };
    setStringForLabel("nameLable", engine::valueText(listAt(row, 2)));
    setStringForLabel("warpointNewLable", utilsNumTranslateThousand(static_cast<double>(number(5))));
    setStringForLabel("attackNum", std::to_string(number(4)));
    setStringForLabel("loseNum", winRate(number(6), number(7)));
    setStringForLabel("startNum", std::to_string(number(3)));
    // The headings' widths depend on the localized text, so the values are placed from the
    // measured width. The third pair needs no gap because its heading already ends in ": ".
    placeAfter(field("winNum"), field("loseNum"), kGap);
    placeAfter(field("warpointLable"), field("warpointNewLable"), kGap);
    placeAfter(field("attackNumLable"), field("attackNum"), 0);
    const std::string type = engine::valueText(listAt(row, 8));
    if (!type.empty() && type != tankId_) drawShip(type);
    const std::string uid = uidText();
    // The mark is set on each tick because a refreshed list can put another member at this place.
    setShown(field("cellPanelBg"), !uid.empty() && engine::valueText(listAt(row, 1)) == uid);
    auto* button = field<engine::Button>("attackButton");
    if (!button) return;
    // A target with no stars left dims the button in any mode; a battle that is not in its fight
    // phase dims it only in mode 1.
    dimmed_ = number(3) <= 0 || (addType_ == 1 && !AllianceBattle::instance().inFight());
    // The button stays enabled while dimmed, so that a tap still reaches attackButtonClick and the
    // player is told why nothing happens.
    button->setEnabled(true);
    button->setBright(!dimmed_);
}

void AllianceBattleCellUi::attackButtonClick() {
    // dimmed_ starts as true, so a click before the first full tick is refused here as well.
    if (dimmed_ || !data_.is_array()) {
        CommonDialogTool::tips(getlocal("alliance_error_matchingState"));
        return;
    }
    // This count comes from the player's own row, not from the card's row, whose place 4 holds the
    // target's attacks. A count that can't be read is taken as 0 and refuses the attack.
    if (engine::wholeOr(listAt(ownRow(addType_), 4), 0, "attacks left") <= 0) {
        CommonDialogTool::tips(getlocal("alliance_error_maxAttack"));
        return;
    }
    const nlohmann::json& enemy = modelGet(addType_, "tainfo");
    // Both calls name the target by its uid together with the enemy alliance's zid and aid. Only
    // the contest call also carries seepId_, as an empty text when none was given.
    if (addType_ == 1)
        AttackController::instance().abattleattack(listAt(data_, 1), engine::member(enemy, "zid"),
                                                   engine::member(enemy, "aid"));
    else
        AttackController::instance().topabattleattack(listAt(data_, 1), engine::member(enemy, "zid"),
                                                      engine::member(enemy, "aid"), seepId_.value_or(""));
}
