/*
 * Turns a ship's refit level, its quality and the evolution switch into one of four states, and
 * draws the whole page from that state. updateView stores the ship id and hides the parts of the
 * shared layout that this page does not use; loadTankInfo then reads the ship afresh, fills the
 * labels and ends in drawCosts. The dialog calls loadTankInfo again after a successful step, so
 * each drawing step must also undo what an earlier state left behind.
 */
#include "app/ui/camp/CampTankChangePageUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TextFit.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/models/TankAttrFunc.h"
#include "app/models/TankPaper.h"
#include "app/ui/camp/CampGrowthPageOpener.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampTankChangePageUi);
// The account's leader ship, as its growth dialog shows it.
static const DevOpener devOpener{"CampTankChangePageUi",
                                 growthPageOpener<CampTankChangePageUi>("tankId", "2001")};

namespace {

// Ships of another quality stay Capped once they reach the top refit level.
constexpr long long kEvolvingQuality = 5;
// The one level at which evolution is on offer; it also stands in for the top refit level when the
// config has none.
constexpr long long kEvolvingChange = 5;

bool evolutionOpen() {
    return engine::wholeOr(SwitchRecord::instance().get("funRedtank"), 0, "funRedtank") == 1;
}

long long topChange() {
    return engine::wholeOr(gameCfg::get("maxTankChangeLevelForCfg"), kEvolvingChange,
                           "maxTankChangeLevelForCfg");
}

std::string number(double value) {
    return engine::numberText(value);
}

}  // namespace

CampTankChangePageUi::CampTankChangePageUi()
    : CampTankGrowthPageUi(uiPath("camp", "CampTankUpgradePageUi")) {}

// The level is compared with the top first, so a ship below it is in Refit whatever its quality.
// With a top of 5, quality 5 and evolution open, level 4 gives Refit, 5 gives Evolvable and 6
// gives Evolved. A quality-4 ship at level 5 is Capped, and so is a quality-5 ship while evolution
// is closed.
CampTankChangePageUi::State CampTankChangePageUi::stateOf(long long change, long long quality, bool open,
                                                          long long top) {
    if (change < top) return State::Refit;
    if (quality != kEvolvingQuality || !open) return State::Capped;
    return change == kEvolvingChange ? State::Evolvable : State::Evolved;
}

std::optional<CampTankChangePageUi::State> CampTankChangePageUi::stateOf(const std::string& tankId) {
    const nlohmann::json* ship = Tank::instance().getTankById(tankId);
    if (!ship) return std::nullopt;
    const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
    // A ship without a refit level counts as level 0, and a type without a quality as quality 0,
    // which can never evolve.
    return stateOf(engine::wholeOr(engine::member(*ship, "change"), 0, "change"),
                   tankCfg::quality(type).value_or(0), evolutionOpen(), topChange());
}

namespace {

// The bonus line starts at its title and keeps within the attribute panel: a long bonus is set smaller.
void setBonusLine(engine::Label* label, const std::string& text) {
    if (!label) return;
    TextFit::setText(*label, text, TextFit::roomInParent(*label));
}

}  // namespace

// These texts are the evolution's; loadTankInfo replaces the title and the bonus line according to
// the ship's state. The colours are set here once, as later redraws change only the text.
void CampTankChangePageUi::bindLocalString() {
    bindAttributeTitles();
    setLocalStringForLabel("lbTitleUpLevel", "camp_change_tank_title");
    setStringForLabel("qualityRedLabel", "6");
    setStringForLabel("evolveTitleLabel", getlocal("evolve") + ":");
    setBonusLine(field<engine::Label>("evolveLabel"), getlocal("camp_lineup_evolveEffect"));
    const engine::Color4B yellow = colour("colorYellow", {255, 210, 0, 255});
    setColour(field<engine::Label>("evolveTitleLabel"), yellow);
    setColour(field<engine::Label>("evolveLabel"), yellow);
}

void CampTankChangePageUi::updateView(const std::string& tankId) {
    // Must come before loadTankInfo, which takes no id and reads the ship from this field.
    tankId_ = tankId;
    for (const char* name : {"ArrowGreen", "level2Label", "ndNeedIcon1", "ndNeedIcon2", "ndNeedIcon3"})
        setShown(field(name), false);
    loadTankInfo();
}

void CampTankChangePageUi::loadTankInfo() {
    const nlohmann::json* ship = Tank::instance().getTankById(tankId_);
    const std::optional<State> known = stateOf(tankId_);
    // A ship that is no longer held leaves the page as it was last drawn.
    if (!ship || !known) return;
    const State state = *known;
    const std::string shipType = type();
    const long long level = engine::wholeOr(engine::member(*ship, "level"), 1, "level");
    const long long change = engine::wholeOr(engine::member(*ship, "change"), 0, "change");

    drawShipInfo(":");
    setStringForLabel("level1Label", std::to_string(level));
    // Level 6 wraps to 0, so a ship past level 5 counts from zero again: 5 shows as 5, 6 as 0.
    setStringForLabel("reformLabel", std::to_string(change % 6));
    // Evolvable and Evolved have no next refit level to point to, so the arrow and its label go.
    const bool refitRow = state == State::Refit || state == State::Capped;
    setShown(field("reformArrowGreen"), refitRow);
    setShown(field("reformLevelLabel"), refitRow);
    setStringForLabel("reformLevelLabel",
                      state == State::Refit ? std::to_string(change + 1) : std::string("Max"));
    // The evolution panel takes the place of this label, so just one of the two is visible.
    setShown(field("colourLabel"), state != State::Evolvable);
    setShown(field("evolvePanel"), state == State::Evolvable);

    // A ship has its attack in one of two attributes; the value row and the gain row must both use
    // the same one.
    const bool dm1 = attacksWithDm1();
    const nlohmann::json base = TankAttrFunc::getTankBaseAttr(shipType, level, change);
    // One level further at the same ship level, so the differences below are the gain of the refit
    // or evolution step alone. An evolvable ship at level 5 is compared with level 6.
    const nlohmann::json next = TankAttrFunc::getTankBaseAttr(shipType, level, change + 1);
    auto value = [](const nlohmann::json& attributes, const char* name) {
        return engine::numberOr(engine::member(attributes, name), 0);
    };
    setStringForLabel("hpLabel", number(value(base, "hp")));
    setStringForLabel("atkLabel", number(value(base, dm1 ? "dm1" : "dm2")));
    setStringForLabel("df1Label", number(value(base, "df1")));
    setStringForLabel("df2Label", number(value(base, "df2")));
    setStringForLabel("speedLabel", number(value(base, "spd")));
    const bool gains = state == State::Refit || state == State::Evolvable;
    const std::pair<const char*, const char*> rows[] = {{"hpAddLabel", "hp"},
                                                        {"atkAddLabel", dm1 ? "dm1" : "dm2"},
                                                        {"df1AddLabel", "df1"},
                                                        {"df2AddLabel", "df2"}};
    // A base hp of 1000 and a next value of 1120 give "+120". In Evolved and Capped the next
    // level's attributes are not used and each row reads "Max".
    for (const auto& [label, attribute] : rows)
        setStringForLabel(label, gains ? "+" + number(value(next, attribute) - value(base, attribute))
                                       : std::string("Max"));

    setLocalStringForLabel("lbTitleUpLevel",
                           state == State::Evolvable ? "camp_evolve_tank_title" : "camp_change_tank_title");
    if (state == State::Refit) {
        // The lists are read at the level being reached: a ship at level 2 takes entry 3 for both
        // the bonus type and its value, and the title reads "+3" to match.
        const int addType = static_cast<int>(
            engine::wholeOr(tankCfg::listEntry(shipType, "changeAddId", change + 1), 0, "changeAddId"));
        const double addValue =
            engine::numberOr(tankCfg::listEntry(shipType, "changeAddValue", change + 1), 0);
        setStringForLabel("evolveTitleLabel", getlocal("change") + "+" + std::to_string(change + 1) + ":");
        setBonusLine(field<engine::Label>("evolveLabel"),
                     getlocal("tank_add_type_" + std::to_string(addType)) + "+" +
                         gameCfg::attributeValueText(addType, addValue));
    } else {
        setStringForLabel("evolveTitleLabel", getlocal("evolve") + ":");
        setBonusLine(field<engine::Label>("evolveLabel"), getlocal("camp_lineup_evolveEffect"));
    }
    // Visibility follows the switch alone, whatever the state, so the refit bonus line is hidden
    // as well while evolution is closed.
    setShown(field("evolveTitleLabel"), evolutionOpen());
    setShown(field("evolveLabel"), evolutionOpen());
    drawCosts(state, change);
}

void CampTankChangePageUi::drawCosts(State state, long long change) {
    const char* holders[] = {"ndNeedIcon11", "ndNeedIcon22", "ndNeedIcon33"};
    // Cells are added as children on each draw, so the old ones must go first or they would pile
    // up after every successful step.
    for (const char* name : holders)
        if (auto* holder = field(name)) holder->removeAllChildren();
    const bool shown = state == State::Refit || state == State::Evolvable;
    // The third holder is not toggled here: it gets a cell in the evolution branch alone and is
    // otherwise just left empty.
    setShown(field("ndNeedIcon11"), shown);
    setShown(field("ndNeedIcon22"), shown);
    if (!shown) return;

    const engine::Color4B white{255, 255, 255, 255};
    const engine::Color4B red{255, 0, 0, 255};
    const std::string shipType = type();
    // Returns a plain pointer because the holder owns the cell once it is added; it stays valid
    // until the next draw clears the holder. A layout without the holder gives null, which the
    // callers check.
    auto place = [this](const char* holder, const std::string& reward, bool tips) -> CommonItemCellUi* {
        auto* anchor = field(holder);
        if (!anchor) return nullptr;
        auto cell = BaseUi::make<CommonItemCellUi>(reward, std::nullopt, std::nullopt, tips);
        anchor->addChild(cell);
        return cell.get();
    };
    // A count label of held "/" needed, red when short.
    auto counted = [&](CommonItemCellUi* cell, double held, double need) {
        // Holding exactly the amount needed counts as enough: 3/3 is white, 2/3 is red.
        if (!cell) return;
        cell->labelBumberClick(number(held) + "/" + number(need));
        setColour(cell->field<engine::Label>("numLabel"), held < need ? red : white);
    };
    // Shared by both branches: the refit reads its own step's entry, and the evolution from level
    // 5 reads entry 6.
    const double fodderNeed = engine::numberOr(tankCfg::listEntry(shipType, "paperNum", change + 1), 0);
    const double fodderHeld = static_cast<double>(Tank::instance().getInitialShips(tankId_).size());
    // Reward texts join kind, count and id with underscores, so a need of 2 gives "26_2_" followed
    // by the ship type.
    const std::string fodder = "26_" + number(fodderNeed) + "_" + shipType;
    if (state == State::Refit) {
        const double gold = engine::numberOr(tankCfg::listEntry(shipType, "changeGold", change + 1), 0);
        // Gold keeps the cell's own label and only has its colour set, without the held/needed
        // text of the other costs. A price of 5000 makes the text "3_5000_1".
        if (auto* cell = place("ndNeedIcon11", "3_" + number(gold) + "_1", false))
            setColour(cell->field<engine::Label>("desLabel"), Player::instance().gold() < gold ? red : white);
        counted(place("ndNeedIcon22", fodder, false), fodderHeld, fodderNeed);
        return;
    }
    counted(place("ndNeedIcon11", fodder, true), fodderHeld, fodderNeed);
    // The blueprint and item needs are single numbers of the type, not lists by level, as a ship
    // evolves once.
    const double blueprints = tankCfg::number(shipType, "allPaperNum");
    counted(place("ndNeedIcon22", "14_" + number(blueprints), true),
            TankPaper::instance().getUniversalPaperCountByPaperType(1), blueprints);
    const double items = tankCfg::number(shipType, "itemNum");
    // The third part is the item's id, so a need of 3 gives "1_3_1246"; the same constant is used
    // for the held count.
    counted(place("ndNeedIcon33", "1_" + number(items) + "_" + kEvolutionItem, true),
            static_cast<double>(Storage::instance().getItemNumById(kEvolutionItem)), items);
}
