/*
 * Fills a two-panel choice dialog with its texts and binds its buttons to handlers by name. The
 * hegemony button stacks the not-open notice on top, and this dialog stays open beneath it.
 */
#include "app/ui/countryBattle/CountryBattleEnterDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/ui/countryBattle/CountryBattleNotOpenDialog.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, CountryBattleEnterDialog);

CountryBattleEnterDialog::CountryBattleEnterDialog()
    : BaseDialog(uiPath("countryBattle", "CountryBattleEnterDialog")) {
    FLEET_HANDLERS(CountryBattleEnterDialog, btnPvpClick, btnPveClick);
}

void CountryBattleEnterDialog::bindLocalString() {
    setLocalStringForLabel("lbTitleText", "arena");
    setLocalStringForLabel("lbTitleTextZB", "hegemony");
    setLocalStringForLabel("lbDescText", "countryBattle_desciptionStr");
    setStringForLabel("lbTitleTypeText", "PVP");
    setLocalStringForLabel("lbTitleTypeTextZB", "countryBattle_desciptionZBStr");
    // The corner bar carries no text of its own.
    setStringForLabel("lbTopText", "");
}

void CountryBattleEnterDialog::init() {
    BaseDialog::init();
    // The frame comes as a general type, and only this kind takes a title here; with another
    // frame, or none, the title is left out.
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) frame->setTitle(getlocal("hegemony"));
}

void CountryBattleEnterDialog::btnPvpClick() {}

void CountryBattleEnterDialog::btnPveClick() {
    BaseUi::make<CountryBattleNotOpenDialog>()->show();
}
