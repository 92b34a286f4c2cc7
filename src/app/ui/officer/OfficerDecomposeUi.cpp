/*
 * Lets the player tick officers, prices the choice as it changes and sends the break-up. Row boxes
 * report to ticked, which updates the selection and the price; both buttons go through breakUp,
 * which shows the yield and sends only from the dialog's callback. Ticks compare the model's
 * officers with the rows shown and rebuild on a difference.
 */
#include "app/ui/officer/OfficerDecomposeUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Officer.h"
#include "app/network/OfficerCommands.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/officer/OfficerDecomposeCellUi.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, OfficerDecomposeUi);

namespace {

constexpr int kPlain = 1;
constexpr int kAdvanced = 2;

}  // namespace

OfficerDecomposeUi::OfficerDecomposeUi() : BaseUi(uiPath("officer", "OfficerDecomposeUi")) {
    FLEET_HANDLERS(OfficerDecomposeUi, decButtonClick, seniorDecButtonClick);
}

// Walks the rows rather than the ticks: ticking the third officer and then the first still gives
// first, third.
std::vector<std::string> OfficerDecomposeUi::selection() const {
    std::vector<std::string> ids;
    for (const std::string& id : shown_)
        if (std::find(ticked_.begin(), ticked_.end(), id) != ticked_.end()) ids.push_back(id);
    return ids;
}

void OfficerDecomposeUi::bindUiNode() {
    if (auto* panel = field("listViewPanel")) {
        list_ = ListView::create(*panel, OfficerDecomposeCellUi::kWidth, OfficerDecomposeCellUi::kHeight, 1)
                    .get();
        list_->setEmptyMessage(getlocal("officer_breakup_empty"));
    }
    // This tick also makes the first rows: shown_ is still empty, so finding even one officer
    // counts as a difference.
    fastTick(0);
}

void OfficerDecomposeUi::bindLocalString() {
    setLocalStringForButton("decButton", "officer_breakup");
    setLocalStringForButton("seniorDecButton", "officer_breakup_senior");
}

void OfficerDecomposeUi::fastTick(double) {
    for (int currency = 1; currency <= 2; ++currency) {
        const std::string key = "pieceLabel" + std::to_string(currency);
        const std::string amount = engine::numberText(officerText::currencyHeld(currency));
        if (onValueChange(key, amount)) setStringForLabel(key, amount);
    }
    if (list_ && Officer::instance().getAllCanBreak() != shown_) rebuild();
}

void OfficerDecomposeUi::rebuild() {
    shown_ = Officer::instance().getAllCanBreak();
    // New rows start unticked, so old ticks have to go as well, or the price would count officers
    // whose boxes are empty.
    ticked_.clear();
    list_->removeAllItems();
    const auto tick = guarded([this](const std::string& id, bool on) { ticked(id, on); });
    for (const std::string& id : shown_)
        list_->addCell([id, tick]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<OfficerDecomposeCellUi>(id, tick);
        });
    drawPrice();
}

void OfficerDecomposeUi::ticked(const std::string& officerId, bool on) {
    // Erasing first keeps an id from being entered twice when the same state is reported again;
    // the price depends on that, since it counts entries.
    std::erase(ticked_, officerId);
    if (on) ticked_.push_back(officerId);
    drawPrice();
}

void OfficerDecomposeUi::drawPrice() {
    // With a price of 20 and three officers ticked the label reads 60; a missing config value
    // counts as 0.
    const double each = engine::numberOr(gameCfg::get("officerretirepay"), 0);
    setStringForLabel("zuanshiLabel", engine::numberText(each * static_cast<double>(ticked_.size())));
}

void OfficerDecomposeUi::decButtonClick() {
    breakUp(kPlain);
}

void OfficerDecomposeUi::seniorDecButtonClick() {
    breakUp(kAdvanced);
}

void OfficerDecomposeUi::breakUp(int kind) {
    const std::vector<std::string> ids = selection();
    if (ids.empty()) {
        CommonDialogTool::tips(getlocal("officer_select_none"));
        return;
    }
    // The ids are copied at the click. A rebuild while the dialog is open clears the ticks, yet
    // the command still names the officers whose yield was shown.
    auto confirm = guarded(
        [this, ids, kind](CommonGetRewardDialog&) { OfficerCommands(requests()).officerBreakup(ids, kind); });
    BaseUi::make<CommonGetRewardDialog>(
        getlocal("officer_breakup_will_get"), Officer::instance().getBreakItem(ids, kind), 10,
        CommonGetRewardDialog::Callback(confirm),
        nlohmann::json{{"rightButtonTitle", getlocal("officer_breakup_sure")}})
        ->show();
}
