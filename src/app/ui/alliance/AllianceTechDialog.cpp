/*
 * Shows the alliance's sciences as a list of cells under a header with its construction. init
 * wires the frame and calls loadListView, and allianceRefresh runs the same method again, so the
 * method must work both with and without an earlier list. The dialog itself updates only the
 * construction number in fastTick; levels and buttons are the cells' own work.
 */
#include "app/ui/alliance/AllianceTechDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Alliance.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/alliance/AllianceTechCellUi.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

REGISTER_CLASS(BaseUi, AllianceTechDialog);

namespace {

// The boss science shows only while the alliance boss is open, the world-boss science unless that boss
// is switched off.
bool listed(const std::string& key) {
    const SwitchRecord& switches = SwitchRecord::instance();
    if (key == "s5") return switches.isOn("funABoss", false);
    if (key == "s6") return switches.isOn("funWBoss", true);
    return true;
}

}  // namespace

AllianceTechDialog::AllianceTechDialog() : BaseDialog(uiPath("alliance", "AllianceTechDialog")) {
    FLEET_HANDLERS(AllianceTechDialog, explainButtonClick);
}

void AllianceTechDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi")))
        frame->setTitle(getlocal("alliance_allianceTechnology"));
    setLocalStringForButton("explainButton", "description");
    // Measured after the caption is set, so that the touch area follows the length of the
    // translated text: a title of 100 by 20 gives a button of 110 by 25.
    if (auto* explain = field<engine::Button>("explainButton")) {
        const engine::Size title = explain->titleLabel().contentSize();
        explain->setContentSize({title.width + 10, title.height + 5});
    }
    setStringForLabel("buildlabel", getlocal("alliance_construction") + ":");
}

void AllianceTechDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    loadListView();
}

void AllianceTechDialog::loadListView() {
    auto* panel = field("techListView");
    if (!panel) return;
    // The old list is detached from its parent first; replacing the pointer alone would not take
    // it out of the panel. On the first call there is none yet.
    if (techList_) techList_->removeFromParent();
    techList_ = createListView(*panel, 1);
    // The switches are read only while the list is built, so a switch that changes later takes
    // effect at the next rebuild.
    for (const std::string& key : Alliance::getAllianceTechKeys())
        if (listed(key)) BaseUi::make<AllianceTechCellUi>(key)->addToListView(*techList_);
}

void AllianceTechDialog::fastTick(double) {
    // Taken from the alliance record, so this is the construction shared by the alliance and not
    // the member's own contribution.
    const long long construction =
        engine::wholeOr(engine::member(Alliance::instance().getAlianceMe(), "ctv"), 0, "ctv");
    onValueChange("ctv", construction, [&] {
        setStringForLabel("buildNumlabel", engine::numberText(static_cast<double>(construction)));
    });
}

void AllianceTechDialog::explainButtonClick() {
    CommonDescDialog(getlocal("alliance_Tech_Explain_Title"), getlocal("alliance_Tech_Explain_Content"));
}
