/*
 * Turns one log entry into a cell with two text lines, an age and up to two buttons. The static
 * helpers read the entry by place and choose a text key with its values; setareanLogInfo stores
 * these and draws them. It starts from the state without buttons and turns each one on only where
 * the entry allows it. The buttons lead to the replay or, after a server request, to the attack
 * dialog.
 */
#include "app/ui/goldMine/GoldMineLogCell.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/goldMine/GoldMineAttackDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

namespace {

constexpr const char* kTextNode = "fightLogText";
constexpr double kTextInset = 0.01;
constexpr long long kPlunder = 1;

// Made by name from [entry, position].
const engine::ClassRegistrar<BaseUi> registrar{
    "GoldMineLogCell", [](const nlohmann::json& args) {
        const nlohmann::json& list = engine::arrayOr(args);
        return BaseUi::make<GoldMineLogCell>(
            list.empty() ? nlohmann::json() : list[0],
            static_cast<int>(engine::wholeOr(list.size() > 1 ? list[1] : nlohmann::json(), 1)));
    }};
const DevOpener devOpener{
    "GoldMineLogCell",
    {.arguments = {{"entry", DevOpener::Kind::Json, true}, {"position", DevOpener::Kind::Number, true}}}};

// Places count from 1, so at(entry, 10) reads entry[9]. A place outside the list, or an entry that
// is no list, gives a static null, so the returned reference stays valid; otherwise it points into
// entry, which must outlive it.
const nlohmann::json& at(const nlohmann::json& entry, std::size_t place) {
    static const nlohmann::json none;
    return entry.is_array() && place >= 1 && place <= entry.size() ? entry[place - 1] : none;
}

// A true, a non-zero number or such a number as text counts as set; null and text that is no
// number give false.
bool flag(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return engine::numberOrTextOf(value).value_or(0) != 0;
}

long long fightKind(const nlohmann::json& entry) {
    return engine::wholeOrTextOf(at(entry, 9), "fight kind").value_or(0);
}

// Null, an empty text and false mean no stored fight. Other values count as a key, even the number
// 0.
bool hasFightKey(const nlohmann::json& entry) {
    const nlohmann::json& key = at(entry, 6);
    return !key.is_null() && !(key.is_string() && key.get_ref<const std::string&>().empty()) &&
           !(key.is_boolean() && !key.get<bool>());
}

std::string goldText(const nlohmann::json& entry) {
    const double gold = engine::numberOrTextOf(engine::member(at(entry, 7), "getGold")).value_or(0);
    return gold == 0 ? std::string() : getlocal("gold") + engine::numberText(gold);
}

}  // namespace

GoldMineLogCell::GoldMineLogCell(nlohmann::json entry, int position)
    : BaseListViewCellUi(uiPath("goldMine", "GoldMineLogCell")),
      entry_(std::move(entry)),
      position_(position) {
    FLEET_HANDLERS(GoldMineLogCell, logButtonClick, AttackButtonClick);
}

std::string GoldMineLogCell::message(const nlohmann::json& entry) {
    const nlohmann::json& said = at(entry, 8);
    const long long number = engine::wholeOrTextOf(engine::member(said, "num"), "num").value_or(0);
    if (number == 0) return engine::valueText(engine::member(said, "content"));
    return getlocal("GoldMine_UserSay" + std::to_string(number));
}

// Place 4 is looked at before the kind, which matters only when place 4 is not set. With places 4
// and 1 false and kind 1 the key is GoldMine_befight_lose with name and gold, while a won defence
// passes the name alone.
GoldMineLogCell::Text GoldMineLogCell::resultLine(const nlohmann::json& entry) {
    const std::string name = escapeRichText(engine::valueText(at(entry, 10)));
    const std::string gold = goldText(entry);
    const bool won = flag(at(entry, 1));
    if (flag(at(entry, 4))) return {won ? "GoldMine_fight_win" : "GoldMine_fight_lose", {name, gold}};
    const bool plunder = fightKind(entry) == kPlunder;
    if (won) return {plunder ? "GoldMine_befight_win" : "GoldMine_revenge_win", {name}};
    return {plunder ? "GoldMine_befight_lose" : "GoldMine_revenge_lose", {name, gold}};
}

GoldMineLogCell::Text GoldMineLogCell::messageLine(const nlohmann::json& entry) {
    if (flag(at(entry, 4))) return {"GoldMine_UserSays", {message(entry)}};
    // The name is not escaped here, unlike in resultLine, because this line goes into a plain
    // Label and not into a RichTextNode.
    return {"GoldMine_UserSays1", {engine::valueText(at(entry, 10)), message(entry)}};
}

void GoldMineLogCell::bindUiNode() {
    setareanLogInfo();
}

void GoldMineLogCell::setareanLogInfo() {
    setShown(field("logButton"), false);
    setShown(field("AttackButton"), false);
    setLocalStringForLabel("logNoLab", "goldMine_battle_Noreplay");
    setLocalStringForLabel("attackNoLab", "goldMine_battle_Norevenge");
    setShown(field("logNoLab"), true);
    setShown(field("attackNoLab"), true);

    result_ = resultLine(entry_);
    message_ = messageLine(entry_);
    if (auto* panel = field("fightLogTextPanel")) {
        // Removes the text of an earlier call, so that a repeated call does not stack two texts in
        // the panel.
        if (auto* old = panel->getChildByName(kTextNode)) old->removeFromParent();
        const engine::Size box = panel->contentSize();
        // For a panel 500 wide this gives 510, or 460 in Arabic.
        const double width = box.width + kWider - (getPlatLanguage() == "ar" ? kArabicNarrower : 0);
        std::vector<LocalValue> values(result_.values.begin(), result_.values.end());
        auto rich = RichTextNode::create({width, box.height}, getlocal(result_.key, values), "", kFontSize);
        rich->setName(kTextNode);
        rich->setAnchorPoint({0, 1});
        rich->setPosition({box.width * kTextInset, box.height});
        panel->addChild(rich);
    }
    if (auto* said = field<engine::Label>("UserSay")) {
        said->setDimensions(kMessageBox);
        said->setLineBreakWithoutSpace(true);
        std::vector<LocalValue> values(message_.values.begin(), message_.values.end());
        said->setString(getlocal(message_.key, values));
    }
    setStringForLabel("timeText", getDifferenceTime(engine::numberOrTextOf(at(entry_, 5)).value_or(0)));

    // Position 10 is the last that can get buttons; from 11 on the cell keeps the two notes set
    // above.
    if (position_ > kOffered) return;
    if (hasFightKey(entry_)) {
        setShown(field("logButton"), true);
        setLocalStringForButton("logButton", "arena_log_Button");
        setShown(field("logNoLab"), false);
    }
    if (fightKind(entry_) == kPlunder) {
        setShown(field("AttackButton"), true);
        setLocalStringForButton("AttackButton", "GoldMine_LogAttack");
        setShown(field("attackNoLab"), false);
    }
}

void GoldMineLogCell::logButtonClick() {
    if (!hasFightKey(entry_)) return;
    AttackController::instance().attackGoldMineLog(at(entry_, 6));
}

void GoldMineLogCell::AttackButtonClick() {
    std::optional<nlohmann::json> key;
    // The key is copied into the callback, which does not capture this, so handling the reply does
    // not need the cell. If there is no key, the dialog opens as a plain plunder.
    if (hasFightKey(entry_)) key = at(entry_, 6);
    requests().getminegoldinfo(
        at(entry_, 2), at(entry_, 3), onSuccess([key](const nlohmann::json& data) {
            BaseUi::make<GoldMineAttackDialog>(engine::member(data, "dUserinfo"), key)->show();
        }));
}
