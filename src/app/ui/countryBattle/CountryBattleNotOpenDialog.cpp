/*
 * Builds a list with one cell per expedition mode. init reads the ids, takes the cell size from
 * the cell's own layout and gives the list a maker for each id.
 */
#include "app/ui/countryBattle/CountryBattleNotOpenDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/countryBattle/CountryBattleNotOpenCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, CountryBattleNotOpenDialog);

CountryBattleNotOpenDialog::CountryBattleNotOpenDialog()
    : BaseDialog(uiPath("countryBattle", "CountryBattleNotOpenDialog")) {}

void CountryBattleNotOpenDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("countryBattle_treasureTitle"));
    modeIds_ = commonCfg::instance().expeditionList("expeditionShowCfg");
    auto* area = field("panelScrollview");
    // Without the scroll panel there is no list: listView() stays null although modeIds() is
    // already filled.
    if (!area) return;
    const engine::Size cell = BaseUi::getStaticSize("CountryBattleNotOpenCellUi",
                                                    uiPath("countryBattle", "CountryBattleNotOpenCellUi"));
    listView_ = ListView::create(*area, cell.width, cell.height, 1);
    // Each maker holds its own copy of the id, so it can run after this loop has ended. The cell
    // gets no callback.
    for (int id : modeIds_)
        listView_->addCell([id]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<CountryBattleNotOpenCellUi>();
            cell->setChallengeId(id);
            return cell;
        });
}
