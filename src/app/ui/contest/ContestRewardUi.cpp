/*
 * Fills a reward dialog with one of four lists. init picks the list from showType_, and each list
 * turns its configuration into rows through addBands or addRow. The peak-war list is the only one
 * that is redrawn: initServerBattleRank finds the player's bracket, initServerBattleRankList draws
 * a page, and the arrows call it again with the neighbouring key. currentBattleLevel_ holds the
 * key of the current page, and the arrows count from it.
 */
#include "app/ui/contest/ContestRewardUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/contest/ContestRewardCellUi.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ContestRewardUi, std::optional<int>);
// The war models first, as the hub's screens hold them when they open the list.
static const DevOpener devOpener{
    "ContestRewardUi",
    {.arguments = {{"showType", DevOpener::Kind::Number, true}},
     .request = [](const nlohmann::json&, DevOpener::Ready ready) {
         GameRequests::unguarded().getmapindex(DevOpener::whenAnswered(std::move(ready)));
     }}};

namespace {

// Upper limit for a bracket key, which also keeps the cast to int in keyNumber within range.
constexpr double kMaxBrackets = 1000;

const nlohmann::json& bracket(int key) {
    return engine::member(globalCountryMapActiveCfg::get("battlelevel"), std::to_string(key));
}

std::string levels(const nlohmann::json& row, const char* between) {
    return engine::valueText(engine::member(row, "levelDown")) + between +
           engine::valueText(engine::member(row, "levelUp"));
}

// A bracket key as its number; 0 for one that is none.
int keyNumber(const std::string& key) {
    const auto number = engine::wholeOrTextOf(nlohmann::json(key), "bracket");
    return number && *number >= 1 && *number <= kMaxBrackets ? static_cast<int>(*number) : 0;
}

}  // namespace

ContestRewardUi::ContestRewardUi(std::optional<int> showType)
    : BaseDialog(uiPath("contest", "ContestRewardUi")), showType_(showType.value_or(1)) {
    FLEET_HANDLERS(ContestRewardUi, btnToLeftClick, btnToRightClick);
}

CommonNewUi* ContestRewardUi::frame() const {
    return dynamic_cast<CommonNewUi*>(findField("commonNewUi"));
}

void ContestRewardUi::bindLocalString() {
    if (auto* commonNewUi = frame()) commonNewUi->setTitle(getlocal("limtankrewardtitle"));
    setLocalStringForLabel("infoLabel", "contestReward_info");
}

void ContestRewardUi::init() {
    BaseDialog::init();
    // These three nodes serve the peak-war list alone, so the other lists hide them.
    if (showType_ != 4)
        for (const char* legend : {"listviewForLegend", "panelForLegend", "txtInfoForLegend"})
            setShown(findField(legend), false);
    switch (showType_) {
        case 2:
            initCountryBattleRank();
            break;
        case 3:
            initSecretLabRank();
            break;
        case 4:
            currentBattleLevel_.clear();
            initServerBattleRank();
            break;
        default:
            initLoading();
            break;
    }
    if (auto* commonNewUi = frame()) {
        commonNewUi->setCloseCallback(guarded([this] { close(); }));
    }
}

// Takes the cell size from the row's layout, so the list can be set up before a single row exists.
std::shared_ptr<ListView> ContestRewardUi::makeList(engine::Node& panel) {
    const engine::Size cell =
        BaseUi::getStaticSize("ContestRewardCellUi", uiPath("contest", "ContestRewardCellUi"));
    return ListView::create(panel, cell.width, cell.height, 1);
}

void ContestRewardUi::addRow(ListView& list, std::optional<int> ranking, const nlohmann::json& params) {
    // The lambda keeps its own copy of params because the row is built later, when the caller's
    // temporary object is gone. A null params becomes an empty optional, which makes the cell a
    // type 1 row.
    list.addCell([ranking, params]() -> std::shared_ptr<engine::Node> {
        return BaseUi::make<ContestRewardCellUi>(
            ranking, params.is_null() ? std::nullopt : std::optional<nlohmann::json>(params));
    });
}

// Counts up from "1" and stops at the first key that holds no object. The keys must therefore have
// no gap: with "1", "2" and "4" present, only two rows are listed.
void ContestRewardUi::addBands(ListView& list, const nlohmann::json& bands, int rowType) {
    for (int n = 1;; ++n) {
        const nlohmann::json& band = engine::member(bands, std::to_string(n));
        if (!band.is_object()) return;
        addRow(list, std::nullopt,
               {{"showType", rowType},
                {"rankUp", engine::member(band, "rankUp")},
                {"rankDown", engine::member(band, "rankDown")},
                {"gift", engine::member(band, "gift")}});
    }
}

void ContestRewardUi::initLoading() {
    auto* panel = field("listView");
    if (!panel) return;
    listView_ = makeList(*panel);
    if (!ActivityCfg::instance().getCfgByKey("limtank").is_object()) return;
    // Rows 1 to 4 are the bands and row 5 is the join reward. The null params tell the cell to
    // read the activity's configuration itself.
    for (int row = 1; row <= 5; ++row)
        addRow(*listView_, row, nullptr);
}

void ContestRewardUi::initCountryBattleRank() {
    auto* panel = field("listView");
    if (!panel) return;
    listView_ = makeList(*panel);
    addBands(*listView_, countryMapActiveCfg::get("rewards"), 2);
    // Ranks 0 to 0 together with type 2 make the cell show the camp-reward caption; with another
    // row type this would read as rank 0.
    addRow(*listView_, std::nullopt,
           {{"showType", 2},
            {"rankUp", 0},
            {"rankDown", 0},
            {"gift", engine::member(countryMapActiveCfg::get("countryrewards"), "1")}});
}

void ContestRewardUi::initSecretLabRank() {
    auto* panel = field("listView");
    if (!panel) return;
    listView_ = makeList(*panel);
    addBands(*listView_, engine::member(ActivityCfg::instance().getCfgByKey("parade"), "rankRewards"), 3);
}

// Counts afresh from the configuration on each call and ends at the first gap, so a bracket after
// a gap cannot be reached.
int ContestRewardUi::bracketCount() {
    int count = 0;
    while (bracket(count + 1).is_object())
        ++count;
    return count;
}

void ContestRewardUi::initServerBattleRank() {
    setShown(findField("infoLabel"), false);
    const long long level = CountryBattleUtil::getServerBattlePlayerLevel();
    const int brackets = bracketCount();
    int own = 0;
    // Takes the first bracket whose bounds, both included, hold the level. With brackets 30 to 49
    // and 50 to 69, level 55 gives own = 2 and the text 50~69. A missing levelUp counts as -1, so
    // such a bracket matches no level from 0 up.
    for (int key = 1; key <= brackets && !own; ++key) {
        const nlohmann::json& row = bracket(key);
        if (engine::numberOr(engine::member(row, "levelDown"), 0) <= static_cast<double>(level) &&
            static_cast<double>(level) <= engine::numberOr(engine::member(row, "levelUp"), -1))
            own = key;
    }
    const std::string range = own ? levels(bracket(own), "~") : "0~0";
    setStringForLabel("txtInfoForLegend", getlocal("loe_current_level_region") + ":" + range);
    if (brackets == 0) {
        setShown(findField("panelForLegend"), false);
        return;
    }
    // Without a bracket of their own, players still get the first page, although the text above
    // shows 0~0.
    initServerBattleRankList(std::to_string(own ? own : 1));
}

// Shows or hides the arrow, its label and its button together. On page 1 the left key is 0 and on
// the last page the right key exceeds the count, so that side disappears.
void ContestRewardUi::showNeighbour(const char* arrow, const char* label, const char* button, int key) {
    const bool shown = key >= 1 && key <= bracketCount();
    for (const char* name : {arrow, label, button})
        setShown(findField(name), shown);
    if (shown) setStringForLabel(label, levels(bracket(key), "-") + getlocal("levelPt"));
}

void ContestRewardUi::initServerBattleRankList(const std::string& key) {
    const int k = keyNumber(key);
    const nlohmann::json& row = bracket(k);
    // The key is stored only after its bracket is found, so a bad key leaves the current page and
    // its arrows as they were.
    if (!row.is_object()) return;
    currentBattleLevel_ = key;
    auto* panel = field("listviewForLegend");
    if (!panel) return;
    // The list is created for the first page and reused after that; clearing it keeps the former
    // page's rows from staying above the new ones.
    if (!listviewForLegend_)
        listviewForLegend_ = makeList(*panel);
    else
        listviewForLegend_->clear();
    if (auto* commonNewUi = frame())
        commonNewUi->setTitle(getlocal("limtankrewardtitle") + "(" + levels(row, "~") + ")");
    showNeighbour("spLeftArrow", "txtLeftRank", "btnToLeft", k - 1);
    showNeighbour("spRightArrow", "txtRightRank", "btnToRight", k + 1);
    // The bracket does not hold its bands itself: its "reward" value is the key of another entry
    // in the same configuration, and that entry lists them.
    addBands(*listviewForLegend_,
             globalCountryMapActiveCfg::get(engine::textOr(engine::member(row, "reward"))), 2);
}

// A key number of 0 fails the test here and in btnToRightClick, so neither arrow moves until a
// page has a usable key.
void ContestRewardUi::btnToLeftClick() {
    const int k = keyNumber(currentBattleLevel_);
    if (k > 1) initServerBattleRankList(std::to_string(k - 1));
}

void ContestRewardUi::btnToRightClick() {
    const int k = keyNumber(currentBattleLevel_);
    if (k >= 1 && k < bracketCount()) initServerBattleRankList(std::to_string(k + 1));
}
