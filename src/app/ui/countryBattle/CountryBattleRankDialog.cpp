/*
 * Shows the ranking of one of two wars, asking for the rows once and filling both the own row and
 * the list from that answer. The war type chooses the labels, the own-row panel and the cell
 * class; the ranking chooses the request, the field read from the answer and the way the own row
 * is recognised. init writes the placeholders and creates the list before it calls request, so the
 * answer finds both in place. The list's makers build the cells and record them in cells_.
 */
#include "app/ui/countryBattle/CountryBattleRankDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/countryBattle/CountryBattleRankCellUi.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CountryBattleRankDialog, std::optional<int>, std::optional<int>);
static const DevOpener devOpener{"CountryBattleRankDialog",
                                 {.arguments = {{"countryType", DevOpener::Kind::Number},
                                                {"showCurrentRank", DevOpener::Kind::Number, true}},
                                  .sample = "1,1"}};

namespace {
constexpr int kCampBattle = 1;
// The peak war's row, made by name: it belongs to the peak war's own screens.
constexpr const char* kPeakCellClass = "ServerBattleRankCellUi";
constexpr const char* kPeakCell = "ccs/ui/contestLegendBattle/ServerBattleRankCellUi";
constexpr const char* kCampCell = "ccs/ui/worldNpc/WorldNpcRankLabelCellUi";
// The peak war's name heading stands this far left of its place.
constexpr double kNameHeadingShift = 15;

// The flag may arrive as a boolean or as a number: true and 1 mean yes, false and 0 mean no. A
// value that is neither counts as not flagged.
bool flagged(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (auto number = engine::numberOf(value)) return *number != 0;
    return false;
}
}  // namespace

// countryType_ must be initialised first, because the default ranking is worked out from it. The
// header's declaration order ensures this.
CountryBattleRankDialog::CountryBattleRankDialog(std::optional<int> countryType,
                                                 std::optional<int> showCurrentRank)
    : BaseDialog(uiPath("worldNpc", "WorldNpcRankDialog")),
      countryType_(countryType.value_or(CountryBattleController::instance().countryType)),
      showCurrentRank_(showCurrentRank.value_or(defaultRanking(countryType_))) {
    FLEET_HANDLERS(CountryBattleRankDialog, rewardButtonClick);
}

// Type 1 gives the last ranking without asking whether a war is open, so the camp battle's current
// ranking has to be requested explicitly, as the dev sample "1,1" does. Another type gives the
// current ranking while activity 2 is open.
int CountryBattleRankDialog::defaultRanking(int countryType) {
    if (countryType != kCampBattle && CountryBattleUtil::checkActiveIsOpen(2)) return kCurrentRank;
    return kLastRank;
}

void CountryBattleRankDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("CommonNewUi"))) {
        frame->setTitle(getlocal("countryBattleTop_RankingTitle"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    setLocalStringForLabel("rankingLabel1", "countryBattleTop_RankingTitle1");
    setLocalStringForLabel("rankingLabel3", "countryBattleTop_RankingTitle3");
    setLocalStringForButton("rewardButton", "worldNpc_RankingRewardTitle");
    const bool camp = countryType_ == kCampBattle;
    // The layout holds an own-row panel for each kind of war, and exactly one is shown. The texts
    // set below are placeholders that remain if the answer has no row of the player's.
    setShown(findField("mylabelPanel"), camp);
    setShown(findField("mylabelPanelForServerBattle"), !camp);
    if (camp) {
        setLocalStringForLabel("rankingLabel2", "countryBattleTop_RankingTitle2");
        setLocalStringForLabel("rankingLabel4", "level");
        setLocalStringForLabel("myrankLabel1", "norank");
        for (const char* label : {"myrankLabel2", "myrankLabel3", "myrankLabel4"})
            setStringForLabel(label, "");
    } else {
        setLocalStringForLabel("rankingLabel2", "loe_rank_lable_title2");
        setLocalStringForLabel("rankingLabel4", "countryBattleTop_RankingTitle2");
        // The shift is relative to the present position, so it may run only once per dialog; a
        // second run would move the heading 30 to the left instead of 15.
        if (auto* name = findField("rankingLabel4"))
            name->setPosition({name->position().x - kNameHeadingShift, name->position().y});
        setLocalStringForLabel("txtServerRank", "norank");
        setShown(findField("spCampIcon"), false);
        setShown(findField("txtUnknowCountry"), true);
        setStringForLabel("txtUnknowCountry", "\u2014--");
        setStringForLabel("txtServerName", Player::instance().nickname());
        setStringForLabel("txtServerWinNum", "0");
    }
    // The list needs the cell size before any cell exists, so it is read from the layout of the
    // class that showRows will build.
    const engine::Size cell = BaseUi::getStaticSize(camp ? "CountryBattleRankCellUi" : kPeakCellClass,
                                                    std::string(camp ? kCampCell : kPeakCell) + ".json");
    // Without the panel listView_ stays null. The request still goes out, since the own row can be
    // filled without a list.
    if (auto* panel = field("listviewPanel"))
        listView_ = ListView::create(*panel, cell.width, cell.height, 1);
    request();
}

void CountryBattleRankDialog::request() {
    const bool current = showCurrentRank_ == kCurrentRank;
    auto answered = [this, current](const engine::Reply& reply) {
        // Closed meanwhile: nothing to fill.
        if (!parent()) return;
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        // The two requests answer under different fields, so the ranking that chose the request
        // must also choose the field. It is captured in the callback for that reason.
        const nlohmann::json& rows =
            engine::member(engine::member(envelope, "data"), current ? "activeRank" : "activeData");
        if (!rows.is_array()) return;
        writeOwnRow(rows);
        showRows(rows);
    };
    // The request counts the wars from 0 and this dialog from 1, so the camp battle, type 1, goes
    // out as 0. The last ranking takes no war type.
    if (current)
        requests().countryBattleGetactiverank(countryType_ - 1, answered);
    else
        requests().getlastrank(answered);
}

bool CountryBattleRankDialog::isOwnRow(const nlohmann::json& row) const {
    const nlohmann::json& mark = listAt(row, 4);
    // The last ranking is always the peak war's, whose rows carry the uid in this place.
    if (showCurrentRank_ == kLastRank) {
        const std::string uid = Player::instance().uidText();
        // Without the test for an empty uid, a player whose uid is not known would match any row
        // whose mark reads as empty text.
        return !uid.empty() && engine::valueText(mark) == uid;
    }
    return flagged(mark);
}

void CountryBattleRankDialog::writeOwnRow(const nlohmann::json& rows) {
    const nlohmann::json* own = nullptr;
    // There is no break, so a later match replaces an earlier one. The pointer refers into rows
    // and is good only during this call; entries that are not arrays are skipped.
    for (const nlohmann::json& row : rows)
        if (row.is_array() && isOwnRow(row)) own = &row;
    if (!own) return;
    if (countryType_ == kCampBattle) {
        // Left to right: rank, name, level, score.
        const int places[] = {1, 2, 5, 3};
        // An own row of [3,"Kestrel",48200,1,56] fills the labels with 3, Kestrel, 56 and 48200.
        for (int i = 0; i < 4; ++i)
            setStringForLabel("myrankLabel" + std::to_string(i + 1),
                              engine::valueText(listAt(*own, places[i])));
        return;
    }
    setStringForLabel("txtServerRank", engine::valueText(listAt(*own, 1)));
    // The icon has been hidden since init. Its texture is loaded from the camp in place 6 before
    // it is shown, and the unknown-country text then gives way to it.
    if (auto* icon = field<engine::Sprite>("spCampIcon")) {
        loadTextureForSprite(icon, Player::instance().getCampIcon(listAt(*own, 6)));
        icon->setVisible(true);
    }
    setShown(findField("txtUnknowCountry"), false);
    setStringForLabel("txtServerName", engine::valueText(listAt(*own, 2)));
    setStringForLabel("txtServerWinNum", engine::valueText(listAt(*own, 3)));
}

void CountryBattleRankDialog::showRows(const nlohmann::json& rows) {
    // The old cells are dropped and the user field is set again before the check for a list, so
    // the field holds no earlier cells even when there is no list.
    cells_.clear();
    setUserField(kCellsField, cells_);
    if (!listView_) return;
    listView_->clear();
    const bool camp = countryType_ == kCampBattle;
    const int ranking = showCurrentRank_;
    int index = 0;
    for (const nlohmann::json& row : rows) {
        const int place = ++index;
        // The row is copied into the maker, which may run after the reply and its rows are gone.
        // The place is copied too, so a cell's key is its position in the answer, from 1, whatever
        // order the makers run in.
        listView_->addCell(guarded([this, row, camp, ranking, place]() -> std::shared_ptr<engine::Node> {
            std::shared_ptr<BaseUi> cell;
            if (camp)
                cell = BaseUi::make<CountryBattleRankCellUi>(row);
            else
                cell = engine::ClassRegistry::instance().create<BaseUi>(
                    kPeakCellClass, nlohmann::json::array({row, ranking}));
            // The peak war's cell is created by class name and may come back null. Nothing is
            // recorded for that place then.
            if (!cell) return nullptr;
            cells_[place] = cell;
            setUserField(kCellsField, cells_);
            return cell;
        }));
    }
}

void CountryBattleRankDialog::rewardButtonClick() {
    // The reward screen has its own numbers for the wars: type 1 is passed as 2 and any other type
    // as 4.
    SceneDialogs::open("ContestRewardUi", nlohmann::json::array({countryType_ == kCampBattle ? 2 : 4}));
}
