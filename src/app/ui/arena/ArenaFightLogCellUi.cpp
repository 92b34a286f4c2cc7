/*
 * Turns one fight-log entry into a drawn row. `bindUiNode` hides the optional parts and picks a
 * set method by log type; that method has a static function choose a language key and its values,
 * keeps them in `text_`, and `showText` lays them out as markup. Rows that can be replayed then
 * show the button if place 6 holds a key, which `logButtonClick` sends to the request for the
 * type. The server-arena row bypasses the text and fills labels directly.
 */
#include "app/ui/arena/ArenaFightLogCellUi.h"

#include "app/config/commonCfg.h"
#include "app/config/gameConfig/partsPiecesCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/ui/battle/controller/AttackController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kArena = 1;
constexpr int kCountryBattle = 3;
constexpr int kPeakWar = 4;
constexpr int kAlliance = 5;
constexpr int kAllianceContest = 6;
constexpr int kServerArena = 7;
constexpr int kCraft = 8;
// Held in place 1 of a country-battle side, this marks a fighter whose name comes from the
// language table and not from the entry.
constexpr long long kNpcKind = 2;
// A share of the panel's width, left free before text that is not centred: 5 units in a panel 500
// wide.
constexpr double kTextInset = 0.01;
constexpr const char* kTextNode = "fightLogText";
constexpr const char* kClose = "[/color]";
constexpr const char* kMissingName = "**";

// Made by name from [type, entry].
const engine::ClassRegistrar<BaseUi> registrar{
    "ArenaFightLogCellUi", [](const nlohmann::json& args) {
        // Both arguments may be left out: the type then falls back to 1, the arena, and the entry
        // to null, whose places all read as absent.
        const nlohmann::json& list = engine::arrayOr(args);
        return BaseUi::make<ArenaFightLogCellUi>(
            static_cast<int>(engine::wholeOr(list.empty() ? nlohmann::json() : list[0], 1)),
            list.size() > 1 ? list[1] : nlohmann::json());
    }};
const DevOpener devOpener{
    "ArenaFightLogCellUi",
    {.arguments = {{"type", DevOpener::Kind::Number, true}, {"entry", DevOpener::Kind::Json, true}}}};

// Place `position` of a positional entry, counted from 1; null when the entry is shorter or no list.
const nlohmann::json& at(const nlohmann::json& entry, std::size_t position) {
    // Static so that the returned reference stays valid. Position 1 is `entry[0]`; position 0 is
    // refused before the subtraction, which would otherwise wrap round to a huge index.
    static const nlohmann::json none;
    return entry.is_array() && position >= 1 && position <= entry.size() ? entry[position - 1] : none;
}

bool flag(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return engine::numberOr(value, 0) != 0;
}

std::string shown(const nlohmann::json& value) {
    return engine::numberText(engine::numberOrTextOr(value, 0));
}

// For values that end up inside marked text: without the escape, a player name containing a colour
// tag would be read as markup.
std::string plain(const nlohmann::json& value) {
    return escapeRichText(engine::valueText(value));
}

// The five texts of a fight between two players, shared by the arena and craft rows.
ArenaFightLogCellUi::Text duelText(bool attacked, bool won, bool rankChanged, const std::string& name,
                                   const std::string& rank) {
    // A changed rank matters only for a won attack, where it picks between the text with the rank
    // and the one without. A lost defence passes the rank in every case.
    if (attacked && won)
        return rankChanged ? ArenaFightLogCellUi::Text{"arena_fight_win", {name, rank}}
                           : ArenaFightLogCellUi::Text{"arena_fight_win_2", {name}};
    if (attacked) return {"arena_fight_lose", {name}};
    if (won) return {"arena_befight_win", {name}};
    return {"arena_befight_lose", {name, rank}};
}

std::string colourTag(const std::string& colour) {
    return "[color=" + colour + "]";
}

// Place 3 of a side is the country, and it completes the config key: country 2 reads
// `colorCountryForCountryBattle2`.
std::string countryColour(const nlohmann::json& side) {
    return commonCfg::instance().text("colorCountryForCountryBattle" + engine::valueText(at(side, 3)));
}

// The languages whose craft and alliance texts are laid out 50 units narrower.
bool wide(const std::string& language) {
    return language == "ar" || language == "en";
}

}  // namespace

// The row owns its entry, since the entry is read again after construction: when the row is bound
// and when the replay button is pressed.
ArenaFightLogCellUi::ArenaFightLogCellUi(int type, nlohmann::json entry)
    : BaseListViewCellUi(uiPath("arena", "ArenaFightLogCellUi")), type_(type), entry_(std::move(entry)) {
    FLEET_HANDLERS(ArenaFightLogCellUi, logButtonClick);
}

void ArenaFightLogCellUi::bindUiNode() {
    // Both start hidden because only some branches show them again: the button where a replay key
    // exists, the panel for a server-arena row.
    setShown(findField("logButton"), false);
    setShown(findField("ChouDiPanel"), false);
    switch (type_) {
        case kArena:
            setareanLogInfo();
            break;
        case kCountryBattle:
        case kPeakWar:
            setCountryBattleLogInfo();
            break;
        case kAlliance:
        case kAllianceContest:
            setAllianceLogInfo();
            break;
        case kServerArena:
            setArenaServerLog();
            break;
        case kCraft:
            setCraftLogInfo();
            break;
        default:
            setRobPieceLogInfo();
            break;
    }
}

ArenaFightLogCellUi::Text ArenaFightLogCellUi::arenaText(const nlohmann::json& entry) {
    // The first character tells the kind of opponent and the second is dropped: "2-15" becomes the
    // text `arena_npc_15`, while "1-Ann" becomes the player name Ann. Two characters or fewer
    // leave the rest empty. Only the player name is escaped, as the other comes from the language
    // table.
    const std::string tag = engine::valueText(at(entry, 2));
    const std::string rest = tag.size() > 2 ? tag.substr(2) : std::string();
    const std::string name =
        !tag.empty() && tag[0] == '2' ? getlocal("arena_npc_" + rest) : escapeRichText(rest);
    // Place 3 serves twice, as the rank shown and, when not 0, as the sign that it changed: 5 in a
    // won attack gives `arena_fight_win` with the name and 5, while 0 gives `arena_fight_win_2`
    // with the name alone.
    return duelText(flag(at(entry, 4)), flag(at(entry, 1)), engine::numberOrTextOr(at(entry, 3), 0) != 0,
                    name, shown(at(entry, 3)));
}

// Shares the flags in places 1, 3 and 4 with the arena row, but the name is in place 7 and the
// rank in place 8, apart from the change mark in place 3.
ArenaFightLogCellUi::Text ArenaFightLogCellUi::craftText(const nlohmann::json& entry) {
    return duelText(flag(at(entry, 4)), flag(at(entry, 1)), engine::numberOrTextOr(at(entry, 3), 0) != 0,
                    plain(at(entry, 7)), shown(at(entry, 8)));
}

// Place 9 is told only in a won attack and a lost defence; the other two outcomes name just the
// opponent.
ArenaFightLogCellUi::Text ArenaFightLogCellUi::allianceText(const nlohmann::json& entry) {
    const std::string name = plain(at(entry, 7));
    const std::string fight = shown(at(entry, 9));
    const bool attacked = flag(at(entry, 4));
    const bool won = flag(at(entry, 1));
    if (attacked && won) return {"alliance_fight_win", {name, fight}};
    if (attacked) return {"alliance_fight_lose", {name}};
    if (won) return {"alliance_befight_win", {name}};
    return {"alliance_befight_lose", {name, fight}};
}

ArenaFightLogCellUi::Text ArenaFightLogCellUi::robPieceText(const nlohmann::json& entry) {
    // Going through a number gives the id one spelling for the table lookup, whether the entry
    // holds it as a number or as text.
    const std::string piece = engine::numberText(engine::numberOrTextOr(at(entry, 4), 0));
    // A piece the table lacks is named as a missing text is.
    const std::string pieceName =
        partsPiecesCfg::get(piece).is_object() ? partsPiecesCfg::pieceName(piece) : kMissingName;
    return {"robPiece_log_message", {plain(at(entry, 2)), pieceName}};
}

ArenaFightLogCellUi::Text ArenaFightLogCellUi::countryBattleText(int type, const nlohmann::json& entry) {
    // The two sides stand in places 1 and 2 with the attacker first: if place 6 is 1, the own side
    // is place 1 and the opponent place 2, otherwise the reverse.
    const bool attacked = engine::numberOrTextOr(at(entry, 6), 0) == 1;
    const nlohmann::json& own = at(entry, attacked ? 1 : 2);
    const nlohmann::json& other = at(entry, attacked ? 2 : 1);
    const std::string ownTag = colourTag(countryColour(own));
    const std::string otherTag = colourTag(countryColour(other));
    const std::string country =
        otherTag + getlocal("Country_" + engine::valueText(at(other, 3)) + "_name") + kClose;
    std::string name;
    if (engine::numberOrTextOr(at(other, 1), 0) == kNpcKind) {
        name = getlocal("countryNpc_" + engine::valueText(at(other, 2)));
    } else {
        // In a cross-server battle, place 8 is put before a player's name through the ranking-area
        // text. An NPC's name goes without it.
        name = plain(at(other, 2));
        if (type == kPeakWar)
            name = getlocal("countryBattleTop_RankingArea", {shown(at(entry, 8))}) + " " + name;
    }
    name = otherTag + name + kClose;
    // For the in-server battle, place 8 is the reward. The cross-server branch below returns
    // without using this value, since there the same place went into the name.
    const std::string reward =
        colourTag(commonCfg::instance().text("colorGreen0x")) + shown(at(entry, 8)) + kClose;
    // Place 3 chooses between two wordings of each outcome: 1 takes the first key of a pair, any
    // other value the second.
    const bool first = engine::numberOrTextOr(at(entry, 3), 0) == 1;
    const auto key = [first](const char* one, const char* other) { return std::string(first ? one : other); };
    if (type == kPeakWar) {
        // The own colour tag and the closing tag are passed as separate values, so the language
        // text can put its own words between them. The order of the values differs between attack
        // and defence and has to match the placeholders of the chosen key.
        if (attacked)
            return {key("countryBattleTop__BattleLogWin11", "countryBattleTop__BattleLogWin12"),
                    {ownTag, kClose, country, name}};
        return {key("countryBattleTop__BattleLogLose11", "countryBattleTop__BattleLogLose12"),
                {country, name, ownTag, kClose}};
    }
    if (attacked)
        return {key("countryBattleTop__BattleLogWin1", "countryBattleTop__BattleLogWin2"),
                {ownTag, kClose, country, name, reward}};
    // A defence with no positive reward borrows the cross-server wording, which takes four values;
    // a positive one adds the reward as the fifth.
    if (engine::numberOrTextOr(at(entry, 8), 0) <= 0)
        return {key("countryBattleTop__BattleLogLose11", "countryBattleTop__BattleLogLose12"),
                {country, name, ownTag, kClose}};
    return {key("countryBattleTop__BattleLogLose1", "countryBattleTop__BattleLogLose2"),
            {country, name, ownTag, kClose, reward}};
}

// Reads `text_`, so the caller must set it first. Without the text panel the markup is still kept
// and the time still shown.
void ArenaFightLogCellUi::showText(int fontSize, double narrower, bool centred) {
    std::vector<LocalValue> values(text_.values.begin(), text_.values.end());
    markup_ = getlocal(text_.key, values);
    auto* panel = findField("fightLogTextPanel");
    if (panel) {
        // The text node is found by its name and removed, so that a repeated call replaces the
        // text and does not draw over it.
        if (auto* old = panel->getChildByName(kTextNode)) old->removeFromParent();
        const engine::Size box = panel->contentSize();
        // The width is held at 0 or above: a panel 40 wide with 80 taken off gives 0, not -40.
        auto rich =
            RichTextNode::create({std::max(0.0, box.width - narrower), box.height}, markup_, "", fontSize);
        rich->setName(kTextNode);
        if (centred) {
            rich->setAnchorPoint({0, 0});
            // Half the spare height goes below the text: a box 60 high with text 40 high puts it
            // at 10. Text taller than the box gets a negative offset and sticks out equally at
            // both ends.
            rich->setPosition({0, (box.height - rich->contentSize().height) / 2});
        } else {
            rich->setAnchorPoint({0, 0.5});
            rich->setPosition({box.width * kTextInset, box.height / 2});
        }
        panel->addChild(rich);
    }
    // Country battles keep the time in place 7, the other entries in place 5.
    const nlohmann::json& time = at(entry_, type_ == kCountryBattle || type_ == kPeakWar ? 7 : 5);
    setStringForLabel("timeText", getDifferenceTime(engine::numberOr(time, 0)));
}

// Relies on `bindUiNode` having hidden the button. It must not be used for country battles, where
// place 6 says who attacked and is no replay key.
void ArenaFightLogCellUi::showReplayWhenStored() {
    if (at(entry_, 6).is_null()) return;
    setShown(findField("logButton"), true);
    setStringForButton("logButton", getlocal("arena_log_Button"));
}

void ArenaFightLogCellUi::setareanLogInfo() {
    text_ = arenaText(entry_);
    showText(kTextFontSize, 0, false);
    showReplayWhenStored();
}

void ArenaFightLogCellUi::setCraftLogInfo() {
    text_ = craftText(entry_);
    const std::string language = getPlatLanguage();
    // Russian gets both the smaller font and the narrowest box, 80 off; Arabic and English lose 50
    // at the normal size, and other languages use the full width.
    if (language == "ru")
        showText(kSmallTextFontSize, 80, false);
    else
        showText(kTextFontSize, wide(language) ? 50 : 0, false);
    showReplayWhenStored();
}

void ArenaFightLogCellUi::setAllianceLogInfo() {
    text_ = allianceText(entry_);
    showText(kTextFontSize, wide(getPlatLanguage()) ? 50 : 0, false);
    showReplayWhenStored();
}

void ArenaFightLogCellUi::setRobPieceLogInfo() {
    text_ = robPieceText(entry_);
    showText(kTextFontSize, 0, false);
}

void ArenaFightLogCellUi::setCountryBattleLogInfo() {
    text_ = countryBattleText(type_, entry_);
    showText(kCountryFontSize, 0, true);
}

void ArenaFightLogCellUi::setArenaServerLog() {
    setShown(findField("ChouDiPanel"), true);
    setShown(findField("bigPanel"), false);
    // An entry that is no object is replaced by an empty one, so the card is still drawn, with
    // level and fighting strength at 0. The conditional makes a temporary, which this reference
    // keeps alive to the end of the method.
    const nlohmann::json& info = entry_.is_object() ? entry_ : nlohmann::json::object();
    if (auto* portrait = dynamic_cast<engine::Sprite*>(findField("HonourBoySmall")))
        loadTextureForSprite(portrait, Player::instance().getIcon(engine::member(info, "pic")));
    setStringForLabel("zid", getlocal("rank_server", {engine::member(info, "zid")}));
    setStringForLabel("name", engine::valueText(engine::member(info, "name")));
    setStringForLabel("level",
                      getlocal("battle_level", {engine::numberOr(engine::member(info, "level"), 0)}));
    setStringForLabel("warePoint",
                      getlocal("tipFightingInfo", {engine::numberOr(engine::member(info, "warpoint"), 0)}));
    setStringForButton("AttackButton", getlocal("GoldMine_LogAttack"));
}

void ArenaFightLogCellUi::logButtonClick() {
    const nlohmann::json key = at(entry_, 6);
    auto& attack = AttackController::instance();
    // The key means something only to the request of its own mode. The last branch serves the
    // arena rows; country-battle, robbing and server-arena rows never show this button.
    if (type_ == kAlliance)
        attack.abattleattackLog(key);
    else if (type_ == kAllianceContest)
        attack.TopAbattleattackLog(key);
    else if (type_ == kCraft)
        attack.gethaixuanfightlog(key);
    else
        attack.attackArenaLog(key);
}
