/*
 * Pages through the level brackets of the peak war and lists the reward bands of each. The
 * constructor selects the player's bracket, so the level range is ready when the texts are bound.
 * The buttons only change the selection through showBracket; fastTick notices the new
 * showresIndex_ and then redraws the rows, the title and both neighbour buttons.
 */
#include "app/ui/contest/ContestServerResDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/ServerBattle.h"
#include "app/network/GameRequests.h"
#include "app/ui/contest/ContesResCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ContestServerResDialog);
// The peak-war map first, whose placing level and standing the dialog reads.
static const DevOpener devOpener{
    "ContestServerResDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        GameRequests::unguarded().getmapindex(DevOpener::whenAnswered(std::move(ready)));
    }}};

namespace {

constexpr double kSideLabelWidth = 100;

// Prefers the level stored with the peak-war data over the player's present level. A stored 0
// counts as none: 0 with a player at level 42 gives 42.
long long placingLevel() {
    const auto last = engine::wholeOf(engine::member(ServerBattle::instance().getCountryInfo(), "lastglv"));
    if (last && *last != 0) return *last;
    return Player::instance().level();
}

}  // namespace

ContestServerResDialog::ContestServerResDialog()
    : BaseDialog(uiPath("contest", "ContestServerResDialog")), userLevel_(placingLevel()) {
    FLEET_HANDLERS(ContestServerResDialog, LiftButtonClick, RightButtonClick);
    showBracket(globalCountryMapActiveCfg::bracketNumberOf(userLevel_));
}

// Changes the selection but draws nothing. The four fields change together or, for a number
// without a bracket, not at all, so a step past either end keeps the current page.
void ContestServerResDialog::showBracket(long long number) {
    const nlohmann::json& bracket = globalCountryMapActiveCfg::bracket(number);
    if (!bracket.is_object()) return;
    showresIndex_ = number;
    showResId_ = engine::textOr(engine::member(bracket, "reward"));
    upR_ = engine::numberOr(engine::member(bracket, "levelUp"), 0);
    DowR_ = engine::numberOr(engine::member(bracket, "levelDown"), 0);
}

void ContestServerResDialog::bindLocalString() {
    for (const char* side : {"LiftinfoLable", "RightinfoLable"}) {
        // A first text for both sides; showNeighbour replaces it with the level range of the
        // bracket on that side.
        setLocalStringForLabel(side, "contestResMenuFont");
        if (auto* label = field<engine::Label>(side)) label->setDimensions({kSideLabelWidth, 0});
    }
    const nlohmann::json& info = engine::member(ServerBattle::instance().getCountryInfo(), "info");
    const nlohmann::json& rank = engine::member(info, "rank");
    const nlohmann::json& score = engine::member(info, "score");
    // Rank and score count only as a pair. If either is missing, the text shows no rank and a
    // score of 0; a rank of 0 with a score of 150 shows no rank but keeps the 150.
    const bool ranked = !rank.is_null() && !score.is_null();
    const std::string rankText =
        !ranked || engine::numberOr(rank, 0) == 0 ? getlocal("norank") : engine::valueText(rank);
    // Paging does not set this line again, so it keeps the range of the bracket selected when the
    // texts were bound.
    setStringForLabel("infoLable", getlocal("contestResInfoFont", {DowR_, upR_, rankText,
                                                                   ranked ? engine::valueText(score) : "0"}));
}

void ContestServerResDialog::init() {
    BaseDialog::init();
    auto* panel = field("ListViewPanel");
    if (!panel) return;
    const engine::Size row = BaseUi::getStaticSize("ContesResCell", uiPath("contest", "ContesResCell"));
    listView_ = ListView::create(*panel, row.width, row.height, 1);
    listView_->setQuickRelease(true);
    loadListView();
}

void ContestServerResDialog::loadListView() {
    if (!listView_) return;
    // One branch is a temporary, so the whole expression yields a temporary value, which the const
    // reference keeps alive until the function ends.
    const nlohmann::json& bands =
        showResId_.empty() ? nlohmann::json() : globalCountryMapActiveCfg::get(showResId_);
    for (long long n = 1;; ++n) {
        const nlohmann::json& band = engine::member(bands, std::to_string(n));
        if (!band.is_object()) return;
        listView_->addCell(
            [band] { return std::static_pointer_cast<engine::Panel>(BaseUi::make<ContesResCell>(band)); });
    }
}

void ContestServerResDialog::fastTick(double) {
    // Runs when showresIndex_ differs from the value last seen under this key. Clearing first
    // matters because init has already loaded the rows once, and a reload would otherwise add a
    // second set.
    onValueChange("showIn", showresIndex_, [this] {
        if (listView_) listView_->clear();
        loadListView();
        if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(findField("commonDialogFrame3Ui")))
            frame->setTitle(getlocal("contestResTitle", {DowR_, upR_}));
        showNeighbour("LiftinfoLable", "LiftButton", showresIndex_ - 1);
        showNeighbour("RightinfoLable", "RightButton", showresIndex_ + 1);
    });
}

// Hides the side that has no bracket: on bracket 1 the left number is 0, and after the last
// bracket the lookup finds no object.
void ContestServerResDialog::showNeighbour(const char* label, const char* button, long long number) {
    const nlohmann::json& bracket = globalCountryMapActiveCfg::bracket(number);
    const bool shown = number >= 1 && bracket.is_object();
    setShown(findField(label), shown);
    setShown(findField(button), shown);
    if (shown)
        setStringForLabel(label, getlocal("contestResMenuFont", {engine::member(bracket, "levelDown"),
                                                                 engine::member(bracket, "levelUp")}));
}

void ContestServerResDialog::LiftButtonClick() {
    showBracket(showresIndex_ - 1);
}

void ContestServerResDialog::RightButtonClick() {
    showBracket(showresIndex_ + 1);
}
