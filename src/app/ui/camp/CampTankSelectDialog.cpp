/*
 * Lists the ships that are off the line-up and passes the chosen id on. loadListView hands the
 * list one factory per ship, and each factory stores its row in tankCells_ when it runs. A tap
 * goes from the row through onTankSelected to callback_. fastTick compares the ship model's sort
 * generation with the one last shown and reloads the list when they differ.
 */
#include "app/ui/camp/CampTankSelectDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Formation.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankSelectCellUi.h"
#include "app/ui/camp/controller/CampController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"

namespace {

// Made by name (the development driver), the selection fills the first free line-up position, as the
// fleet screen's open position does.
std::shared_ptr<BaseUi> makeForFirstFreePosition() {
    // The request's lifetime is tied to this static object, which lives until the program ends,
    // and so not to the dialog being open.
    static const auto byName = std::make_shared<int>();
    return BaseUi::make<CampTankSelectDialog>([](const std::string& shipId) {
        CampController::instance().changeTank(engine::Lifetime::of(byName), shipId, 0, {});
    });
}
// The dialog's constructor needs a callback, which creation by name can't supply, so a maker
// function is registered in its place.
const engine::ClassRegistrar<BaseUi> registrar{"CampTankSelectDialog", &makeForFirstFreePosition};

// An unknown ship gives an empty type, which is why loadListView checks that the wanted type is
// not empty before trusting a match.
std::string typeOf(const std::string& shipId) {
    const nlohmann::json* ship = Tank::instance().getTankById(shipId);
    return ship ? engine::valueText(engine::member(*ship, "tanktype")) : std::string();
}

// The ship type that guide step 18 asks the player to put on the line-up, by the edition's language.
std::string guideShipType() {
    const nlohmann::json& lead = userLeaderCfg::get("deployGameLead");
    return engine::valueText(
        engine::member(lead, getPlatLanguage() == "jp" ? "jptankChangeId" : "tankChangeId"));
}

}  // namespace

CampTankSelectDialog::CampTankSelectDialog(Callback callback)
    : BaseDialog(uiPath("camp", "CampTankSelectDialog")), callback_(std::move(callback)) {}

void CampTankSelectDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("camp_tank_select_title"));
    if (auto* panel = field("selectListView")) {
        // The list needs the row size before any row exists, so it is read from the row's layout.
        const engine::Size row =
            BaseUi::getStaticSize("CampTankSelectCellUi", uiPath("camp", "CampTankSelectCellUi"));
        listView_ = ListView::create(*panel, row.width, row.height, 1);
    }
    loadListView();
    if (Player::instance().tutorial().inCompulsoryGuide() ||
        Misc::instance().getLeadData() == kChangeShipStep)
        pinForGuide();
}

void CampTankSelectDialog::pinForGuide() {
    // listView_ is tested when the timer fires, since a layout without the panel leaves it null.
    auto pin = guarded([this](double) {
        if (listView_) listView_->setTouchEnabled(false);
        listViewGlobalTouchBegin = true;
    });
    engine::Director::instance().scheduler().scheduleOnce(pin, kPinDelay, this);
}

void CampTankSelectDialog::onTankSelected(const std::string& shipInstanceId) {
    if (callback_) callback_(shipInstanceId);
}

void CampTankSelectDialog::loadListView() {
    // The old rows are dropped and the published field is reset before the null check, so the
    // tutorial finds no stale rows even if there is no list.
    tankCells_.clear();
    setUserField(kCellsField, tankCells_);
    if (!listView_) return;
    listView_->clear();
    std::vector<std::string> ids = Tank::instance().getAllTankIdsForSort();
    if (Misc::instance().getLeadData() == kChangeShipStep) {
        const std::string wanted = guideShipType();
        // The reverse search finds the last ship of the wanted type, and the rotation moves it to
        // the front while the others keep their order. With ids a, b, c, d where b and c match, c
        // is taken and the result is c, a, b, d.
        auto last = std::find_if(ids.rbegin(), ids.rend(),
                                 [&](const std::string& id) { return typeOf(id) == wanted; });
        if (!wanted.empty() && last != ids.rend())
            std::rotate(ids.begin(), std::prev(last.base()), last.base());
    }
    // Complete before any row is built, since rows are built only as they scroll into view.
    auto lineupTypes = std::make_shared<std::set<std::string>>();
    // Counts only the ships that get a row. If a is on the line-up and b and c are not, b is
    // stored as 1 and c as 2.
    int index = 0;
    for (const std::string& id : ids) {
        if (Formation::instance().getPositionIndex(id) != -1) {
            lineupTypes->insert(typeOf(id));
            continue;
        }
        const int place = ++index;
        // The factory runs after this method has returned, so it shares ownership of lineupTypes
        // and holds its own copies of id and place. The type test is made at that time, against
        // the full set.
        listView_->addCell(guarded([this, id, place, lineupTypes]() -> std::shared_ptr<engine::Node> {
            auto select = guarded([this](const std::string& chosen) { onTankSelected(chosen); });
            auto cell = BaseUi::make<CampTankSelectCellUi>(id, lineupTypes->count(typeOf(id)) > 0, select);
            storeCell(place, cell);
            return cell;
        }));
    }
    // This row is not stored in tankCells_, so the tutorial's indices cover ships only.
    listView_->addCell(BaseUi::make<CampTankSelectCellUi>());
}

void CampTankSelectDialog::storeCell(int index, const std::shared_ptr<engine::Node>& cell) {
    tankCells_[index] = cell;
    setUserField(kCellsField, tankCells_);
}

void CampTankSelectDialog::fastTick(double) {
    const unsigned generation = Tank::instance().getSortGeneration();
    // An empty optional differs from any number, even generation 0, so the first frame always
    // reloads.
    if (shownGeneration_ == generation) return;
    shownGeneration_ = generation;
    loadListView();
}
