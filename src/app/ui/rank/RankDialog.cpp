/*
 * Shows one ranking payload as a board of tabs, a header with the player's own standing and a list
 * of rows. The constructor reads the payload into parts; init then shows the groups for the type,
 * makes one tab per part, creates the list and selects the opening tab. Selecting a tab rewrites
 * the header and rebuilds the list from that part. The peak war (type 6) takes a separate path:
 * its rows are read straight from the payload into the second list, once, during init.
 */
#include "app/ui/rank/RankDialog.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/rank/RankArenaCellUi.h"
#include "app/ui/rank/RankBottonCellUi.h"
#include "app/ui/rank/RankCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, RankDialog, int, std::optional<int>, nlohmann::json);

namespace {

constexpr int kArena = 1;
constexpr int kWarPoints = 5;
constexpr int kPeakWar = 6;
constexpr const char* kPeakCellClass = "ServerBattleRankCellUi";
constexpr const char* kPeakCellLayout = "ccs/ui/contestLegendBattle/ServerBattleRankCellUi.json";
constexpr const char* kNoCamp = "\u2014--";

// The development form sends the type's own ranking command, as its opener does, and opens the board on
// the reply's `data`.
nlohmann::json& devPayload() {
    // Static storage carries the reply from the development opener's request step to its make
    // step, which runs with the arguments alone.
    static nlohmann::json payload;
    return payload;
}

void sendRankRequest(int type, int subType, engine::ReplyCallback answered) {
    GameRequests requests = GameRequests::unguarded();
    // The sub-type tests must stay ahead of the type tests. Type 7 with sub-type 1 sends
    // getTopAbattlerank, while types 7 and 8 with any other sub-type fall through to
    // getabattlerank at the end.
    if (subType == 1 && type == 7)
        requests.getTopAbattlerank(std::move(answered));
    else if (subType == 1 && type == 8)
        requests.getextraRank(std::move(answered));
    else if (type == 1)
        requests.gettopfiftyrank(std::move(answered));
    else if (type == 2 || type == 3)
        requests.getchallengerank(std::move(answered));
    else if (type == 4)
        requests.defenseOilRanking(std::move(answered));
    else if (type == 5)
        requests.getwarpointrank(std::move(answered));
    else if (type == 6)
        requests.getlastrank(std::move(answered));
    else
        requests.getabattlerank(std::move(answered));
}

const DevOpener devOpener{
    "RankDialog",
    {.arguments = {{"type", DevOpener::Kind::Number}, {"subType", DevOpener::Kind::Number, true}},
     .sample = "2",
     .request =
         [](const nlohmann::json& args, DevOpener::Ready ready) {
             const int type = static_cast<int>(engine::wholeOr(listAt(args, 1), kArena));
             const int subType = static_cast<int>(engine::wholeOr(listAt(args, 2), 0));
             sendRankRequest(type, subType, [ready = std::move(ready)](const engine::Reply& reply) {
                 auto [ok, envelope] = base().checkServerData(reply);
                 // The payload is stored before ready is called, since the make step reads it. A
                 // failed reply leaves the stored payload as it was.
                 if (ok) devPayload() = engine::member(envelope, "data");
                 ready(ok);
             });
         },
     .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
         const nlohmann::json& sub = listAt(args, 2);
         // An absent sub-type stays nullopt here, so the board can tell it from an explicit 0; the
         // request step above treats both as 0.
         return BaseUi::make<RankDialog>(
             static_cast<int>(engine::wholeOr(listAt(args, 1), kArena)),
             sub.is_null() ? std::nullopt : std::optional<int>(static_cast<int>(engine::wholeOr(sub, 0))),
             devPayload());
     }}};

std::string ownRank(const nlohmann::json& my) {
    const auto rank = engine::wholeOf(engine::member(my, "rank"), "rank");
    // A rank counts only from 1 up: 12 gives "12", while 0, a negative or a missing rank gives the
    // "norank" text.
    return rank && *rank >= 1 ? std::to_string(*rank) : getlocal("norank");
}

std::string ownValue(const nlohmann::json& my, const char* field) {
    // The number test decides whether the field is usable, so a missing or non-numeric value reads
    // "0" rather than blank.
    const auto value = engine::numberOf(engine::member(my, field));
    return value ? engine::valueText(engine::member(my, field)) : "0";
}

}  // namespace

// Members are initialised in the order the header declares them: `board_` reads `type_`,
// `subType_` and `payload_`, and `selected_` reads `board_`. Moving those declarations would make
// this list read members that are not yet set.
RankDialog::RankDialog(int type, std::optional<int> subType, nlohmann::json payload)
    : BaseDialog(uiPath("rank", "RankDialog")),
      type_(type),
      subType_(subType),
      payload_(std::move(payload)),
      board_(rankBoard::read(type_, subType_, payload_)),
      selected_(board_.selected) {
    FLEET_HANDLERS(RankDialog, LButtonClick, RButtonClick, exploitBtnClick, closeBtnClick,
                   link2OtherBtnClick);
}

RankDialog::~RankDialog() = default;

ListView* RankDialog::listView() const {
    // The result is null until init has created the list, and stays null when the layout lacks the
    // list's panel.
    return type_ == kPeakWar ? list2_.get() : list1_.get();
}

// The order matters: tabs and list must exist before selectTab, which marks the tab and fills
// `list1_`. Peak rows are filled here directly, because selectTab stops before the header and rows
// for that type.
void RankDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) frame->setTitle(getlocal("ranktitle"));
    showGroups();
    makeTabs();
    if (type_ == kPeakWar) {
        showPeakRows();
    } else if (auto* panel = field("rankListViewPanel")) {
        const engine::Size row = BaseUi::getStaticSize("RankCellUi", uiPath("rank", "RankCellUi"));
        list1_ = ListView::create(*panel, row.width, row.height, 1);
    }
    selectTab(selected_);
}

void RankDialog::showGroups() {
    const bool peak = type_ == kPeakWar;
    setShown(findField("arenaPanel"), type_ == kArena);
    setShown(findField("challengePanel"), type_ == 2 || type_ == 3);
    setShown(findField("defensePanel"), type_ == 4);
    setShown(findField("countryBtePanel"), peak);
    setShown(findField("rightRankListPanel"), !peak);
    setShown(findField("rightRankList2Panel"), peak);
    setShown(findField("mylabelPanel"), false);
    setShown(findField("link2OtherBtn"), type_ == kArena);
    setShown(findField("exploitBtn"), type_ == kWarPoints);
    setShown(findField("lbDesc"), peak);
    setShown(findField("downDescLabel"), false);
    // The close button is left for types 2, 3, 4, 7 and 8; the arena, the war points and the peak
    // war show something else at the bottom.
    setShown(findField("closeBtn"), type_ != kArena && type_ != kWarPoints && !peak);
    setLocalStringForButton("link2OtherBtn", "rank_toExchange");
    setLocalStringForButton("exploitBtn", "rank_toStronger");
    setLocalStringForButton("closeBtn", "rank_close");
    if (peak) {
        setLocalStringForLabel("lbDesc", "rank_peakDesc");
        const char* headings[] = {"rank_peakRank", "rank_peakCamp", "rank_peakName", "rank_peakScore"};
        for (int i = 0; i < 4; ++i)
            setLocalStringForLabel("rankingLabel" + std::to_string(i + 1), headings[i]);
    }
    setLocalStringForLabel("amyRankTitleLabel", "rank_myRank");
    setLocalStringForLabel("fightingTitleLabel", "rank_powerTitle");
    setLocalStringForLabel("countTitleLabel", "rank_arenaScore");
    setLocalStringForLabel("cmyRankTitleLabel", "rank_myRank");
    setLocalStringForLabel("starTitleLabel", "rank_stars");
    setLocalStringForLabel("dmyRankTitleLabel", "rank_myRank");
    setLocalStringForLabel("waveTitleLabel", "rank_wave");
}

void RankDialog::makeTabs() {
    auto* strip = field("bottonPanel");
    if (!strip) return;
    for (std::size_t tab = 0; tab < board_.parts.size(); ++tab) {
        // Each callback captures its tab index by value, so it keeps selecting the same part after
        // the strip has been scrolled.
        auto cell = BaseUi::make<RankBottonCellUi>(getlocal(board_.parts[tab].captionKey), false,
                                                   guarded([this, tab] { selectTab(tab); }));
        strip->addChild(cell);
        tabs_.push_back(cell);
        // Published keys count from 1, while `tabs_` and `board_.parts` count from 0.
        tabCells_[static_cast<int>(tab + 1)] = cell;
    }
    setUserField(kTabsField, tabCells_);
    placeStrip();
}

void RankDialog::placeStrip() {
    // Both indexes are converted before subtracting, because an unsigned difference would wrap for
    // tabs left of the view. With `firstTab_` at 1, tab 0 stands at -126, tab 1 at 0 and tab 4 at
    // 378.
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab)
        tabs_[tab]->setPosition({(static_cast<double>(tab) - static_cast<double>(firstTab_)) * kTabWidth, 0});
}

void RankDialog::LButtonClick() {
    if (firstTab_ == 0) return;
    --firstTab_;
    placeStrip();
}

void RankDialog::RButtonClick() {
    // This is the furthest first tab that still fills the view: six tabs with four in view give 2.
    // With four or fewer it is 0, and the comparison also keeps the unsigned subtraction from
    // wrapping.
    const std::size_t last = tabs_.size() > kTabsInView ? tabs_.size() - kTabsInView : 0;
    if (firstTab_ >= last) return;
    ++firstTab_;
    placeStrip();
}

void RankDialog::selectTab(std::size_t tab) {
    // This check keeps `selected_` a valid index for showHeader and showRows, and makes the call
    // do nothing when the board has no parts.
    if (tab >= board_.parts.size()) return;
    selected_ = tab;
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        tabs_[i]->setSelected(i == tab);
    if (type_ == kPeakWar) return;
    showHeader();
    showRows();
}

void RankDialog::showHeader() {
    const nlohmann::json& my = board_.parts[selected_].my;
    if (type_ == kArena) {
        setStringForLabel("amyRankLabel", ownRank(my));
        setStringForLabel("fightingLabel", ownValue(my, "power"));
        setStringForLabel("countLabel", ownValue(my, "score"));
    } else if (type_ == 2 || type_ == 3) {
        setStringForLabel("cmyRankLabel", ownRank(my));
        setStringForLabel("starLabel", ownValue(my, "stars"));
    } else if (type_ == 4) {
        setStringForLabel("dmyRankLabel", ownRank(my));
        setStringForLabel("waveLabel", ownValue(my, "wave"));
    }
}

void RankDialog::showRows() {
    // The map is emptied and published again before the new rows, so cells of the tab shown before
    // are no longer found through it.
    cells_.clear();
    setUserField(kCellsField, cells_);
    if (!list1_) return;
    list1_->clear();
    const rankBoard::Part& part = board_.parts[selected_];
    const int rowType = part.rowType;
    int place = 0;
    for (const nlohmann::json& row : part.rows) {
        const int at = ++place;
        // The row is captured by copy, so the cell factory does not depend on the loop's
        // reference. The map gains an entry, counted from 1, only when the list calls the factory.
        list1_->addCell(guarded([this, row, rowType, at]() -> std::shared_ptr<engine::Node> {
            std::shared_ptr<BaseUi> cell;
            // The part's own row type picks the cell class, not the board's type, since a part may
            // show rows of another ranking.
            if (rowType == kArena)
                cell = BaseUi::make<RankArenaCellUi>(row);
            else
                cell = BaseUi::make<RankCellUi>(row, rowType);
            cells_[at] = cell;
            setUserField(kCellsField, cells_);
            return cell;
        }));
    }
    list1_->doLayout();
}

void RankDialog::showPeakRows() {
    const rankBoard::PeakRows peak = rankBoard::peakRows(payload_);
    // The own row is written before the panel check, so it appears even when the layout has no
    // list panel.
    showPeakOwnRow(peak);
    auto* panel = field("rankListView2Panel");
    if (!panel) return;
    const engine::Size row = BaseUi::getStaticSize(kPeakCellClass, kPeakCellLayout);
    list2_ = ListView::create(*panel, row.width, row.height, 1);
    const int form = peak.form;
    int place = 0;
    for (const nlohmann::json& entry : peak.rows) {
        const int at = ++place;
        // `peak` is a local of this method, so each factory needs its own copy of the entry and
        // the form.
        list2_->addCell(guarded([this, entry, form, at]() -> std::shared_ptr<engine::Node> {
            // The cell class is found by its registered name and receives [row, form]. An entry
            // that is not an array is passed as an empty one, and a null cell ends the factory
            // before anything is published.
            auto cell = engine::ClassRegistry::instance().create<BaseUi>(
                kPeakCellClass,
                nlohmann::json::array({entry.is_array() ? entry : nlohmann::json::array(), form}));
            if (!cell) return nullptr;
            cells_[at] = cell;
            setUserField(kCellsField, cells_);
            return cell;
        }));
    }
    list2_->doLayout();
}

void RankDialog::showPeakOwnRow(const rankBoard::PeakRows& peak) {
    const nlohmann::json* own = rankBoard::peakOwnRow(peak, Player::instance().uidText());
    auto* icon = field<engine::Sprite>("spCampIcon");
    // Without an own row the line is built from the player: the nickname, a win number of 0, the
    // "norank" text and the dash in place of a camp icon.
    if (!own) {
        setLocalStringForLabel("txtServerRank", "norank");
        setShown(icon, false);
        setShown(findField("txtUnknowCountry"), true);
        setStringForLabel("txtUnknowCountry", kNoCamp);
        setStringForLabel("txtServerName", Player::instance().nickname());
        setStringForLabel("txtServerWinNum", "0");
        return;
    }
    setStringForLabel("txtServerRank", engine::valueText(listAt(*own, 1)));
    const auto camp = engine::wholeOf(listAt(*own, 6), "camp");
    // Only camps 1 to 3 have an icon here. A camp of 4, or a missing one, hides the icon and shows
    // the dash, so exactly one of the two is visible.
    const bool known = camp && *camp >= 1 && *camp <= 3;
    if (known) loadTextureForSprite(icon, Player::instance().getCampIcon(listAt(*own, 6)));
    setShown(icon, known);
    setShown(findField("txtUnknowCountry"), !known);
    setStringForLabel("txtUnknowCountry", kNoCamp);
    setStringForLabel("txtServerName", engine::valueText(listAt(*own, 2)));
    setStringForLabel("txtServerWinNum", engine::valueText(listAt(*own, 3)));
}

void RankDialog::exploitBtnClick() {
    BaseDialog::openDialogUi("StrongerDialog");
}

void RankDialog::closeBtnClick() {
    close();
}

void RankDialog::link2OtherBtnClick() {
    BaseDialog::openDialogUi("ArenaExchangeDialog");
}
