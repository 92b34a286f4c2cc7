/*
 * Pages through the winners by asking the server for one band at a time. The reply handler in
 * updateShow does not read the message itself but the ArenaPeak model, which must already hold the
 * new "stage" and "glory" by then. It takes the page from the stage, lets setShowUI redo the
 * titles and arrows, and rebuilds the rows. The arrow handlers only send a request, so page_ moves
 * when an answer arrives and not at the click.
 */
#include "app/ui/arenaPeak/ArenaPeakHallOfGloryDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/personalStruggleCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/ArenaPeak.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/arenaPeak/ArenaPeakHallOfGloryCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, ArenaPeakHallOfGloryDialog);

namespace {
constexpr const char* kRewardTitle = "arenaPeak_HallOfGlory_RewardTitle1";
constexpr const char* kPointsTitle = "arenaPeak_HallOfGlory_PointsTitle";
}  // namespace

ArenaPeakHallOfGloryDialog::ArenaPeakHallOfGloryDialog()
    : BaseDialog(uiPath("arenaPeak", "ArenaPeakHallOfGloryDialog")) {
    FLEET_HANDLERS(ArenaPeakHallOfGloryDialog, leftButtonClick, rightButtonClick);
}

ArenaPeakHallOfGloryDialog::~ArenaPeakHallOfGloryDialog() = default;

void ArenaPeakHallOfGloryDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(findField("commonDialogFrame3Ui")))
        frame->setTitle(getlocal("arenaPeak_HallOfGlory"));
    // The zeros fill the level ranges until an answer brings a band.
    setStringForLabel("labelTitle", getlocal(kPointsTitle, {0, 0}));
    setStringForLabel("leftLabel", getlocal(kRewardTitle, {0, 0}));
    setStringForLabel("rightLabel", getlocal(kRewardTitle, {0, 0}));
    // Without this panel listView_ stays null, and updateShow then refreshes the titles only.
    if (auto* panel = field("updateShowPanel")) {
        const engine::Size row = BaseUi::getStaticSize("ArenaPeakHallOfGloryCellUi",
                                                       uiPath("arenaPeak", "ArenaPeakHallOfGloryCellUi"));
        listView_ = ListView::create(*panel, row.width, row.height, 1);
        listView_->setEmptyMessage(getlocal("arenaPeak_GolryNoInfo"));
    }
    updateShow(page_);
}

void ArenaPeakHallOfGloryDialog::updateShow(long long page) {
    requests().reqExtrarenaGetgloryhall(
        page, onSuccess([this](const nlohmann::json&) {
            const ArenaPeak& peak = ArenaPeak::instance();
            // An answer without a usable stage keeps the current page.
            page_ = engine::wholeOr(peak.get("stage"), page_, "stage");
            setShowUI();
            if (!listView_) return;
            listView_->clear();
            // The previous band's rows are cleared first, or the new ones would be added below
            // them. Each factory holds its own copy of the entry, so it does not depend on what
            // the model holds when the cell is built.
            for (const nlohmann::json& entry : engine::arrayOr(peak.get("glory")))
                listView_->addCell([entry]() -> std::shared_ptr<engine::Node> {
                    return BaseUi::make<ArenaPeakHallOfGloryCellUi>(entry);
                });
            listView_->doLayout();
        }));
}

void ArenaPeakHallOfGloryDialog::setShowUI() {
    const long long stage = engine::wholeOr(ArenaPeak::instance().get("stage"), -1, "stage");
    // The titles and arrows are redone only when the stage has changed. A missing stage reads as
    // -1 and leaves them as they are.
    if (!onValueChange("stage", stage) || stage <= 0) return;
    const auto band = personalStruggleCfg::band(stage);
    if (!band) {
        engine::log("ArenaPeakHallOfGloryDialog: band ", stage, " is not in personalStruggleCfg");
        return;
    }
    setStringForLabel("labelTitle", getlocal(kPointsTitle, {band->levelDown, band->levelUp}));
    showBandLabel("leftLabel", "leftButton", stage - 1);
    showBandLabel("rightLabel", "rightButton", stage + 1);
}

// The number may lie outside the table: at stage 1 the left side asks for band 0. With no such
// band the label and the arrow are hidden and the arrow is disabled too, so the label's earlier
// text does not matter.
void ArenaPeakHallOfGloryDialog::showBandLabel(const char* label, const char* arrow, long long number) {
    const auto band = personalStruggleCfg::band(number);
    if (band) setStringForLabel(label, getlocal(kRewardTitle, {band->levelDown, band->levelUp}));
    setShown(field(label), band.has_value());
    auto* button = field<engine::Button>(arrow);
    setShown(button, band.has_value());
    setButtonDisable(button, !band);
}

void ArenaPeakHallOfGloryDialog::leftButtonClick() {
    // Stops at page 1, and also at page 0, where the dialog stands before its first answer.
    if (page_ - 1 < 1) return;
    updateShow(page_ - 1);
}

void ArenaPeakHallOfGloryDialog::rightButtonClick() {
    // Relies on the bands being numbered from 1 without gaps, so that their count is also the last
    // page: with five bands, page 5 would lead to 6 and stays put.
    if (page_ + 1 > static_cast<long long>(personalStruggleCfg::bands().size())) return;
    updateShow(page_ + 1);
}
