/*
 * Lays medal icons out in a grid, keeps track of which are framed and passes taps on to the owner.
 * attach must come before show, since without a list show records the ids but adds no icons. show
 * hands the list one factory per medal, and each factory registers its icon by place when it runs.
 * setChosen updates the stored choice as well as the icon, so the two agree whether or not the
 * icon exists yet.
 */
#include "app/ui/medal/MedalIconGrid.h"

#include <algorithm>

#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Medal.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/medal/MedalText.h"
#include "engine/ui/Panel.h"

MedalIconGrid::MedalIconGrid(BaseUi& owner, Tapped tapped) : owner_(owner), tapped_(std::move(tapped)) {}

void MedalIconGrid::attach(engine::Node* panel) {
    if (!panel) return;
    // The division is cut to whole columns and held at one or more: a panel 450 wide gives 4, one
    // 80 wide gives 1 instead of 0.
    const int columns = std::max(1, static_cast<int>(panel->contentSize().width / kCellSide));
    list_ = ListView::create(*panel, kCellSide, kCellSide, 1, columns);
}

void MedalIconGrid::show(const std::vector<std::string>& medalIds, const std::set<std::string>& chosen) {
    shown_ = medalIds;
    chosen_ = chosen;
    // The old icons leave the map and the owner's field before the list is checked, so no lookup
    // finds an icon of the previous fill.
    cells_.clear();
    owner_.setUserField(kCellsField, cells_);
    if (!list_) return;
    list_->clear();
    std::weak_ptr<engine::Node> owner = owner_.weak_from_this();
    int place = 0;
    for (const std::string& id : shown_) {
        const int at = ++place;
        list_->addCell([this, owner, id, at]() -> std::shared_ptr<engine::Node> {
            // The grid lives in the owner's list, so while the owner lives so does this keeper.
            if (!owner.lock()) return nullptr;
            const std::string type = MedalText::typeOf(Medal::instance(), id);
            auto holder = std::make_shared<engine::Panel>();
            holder->setContentSize({kCellSide, kCellSide});
            // A type that is no plain id falls back to "0", so the icon string keeps its three
            // parts.
            auto icon = CommonItemCell::create(4, "21_1_" + (isPlainId(type) ? type : std::string("0")),
                                               [owner, tapped = tapped_, id](CommonItemCell&) {
                                                   if (owner.lock() && tapped) tapped(id);
                                               });
            icon->setMedalInstanceId(id, 1, false);
            icon->setPosition(kCellSide / 2, kCellSide / 2);
            // The choice is read when the icon is built, not when show was called, so a setChosen
            // made in between still counts.
            icon->setSelect(chosen_.count(id) > 0);
            holder->addChild(icon);
            cells_[at] = icon;
            owner_.setUserField(kCellsField, cells_);
            return holder;
        });
    }
}

void MedalIconGrid::setChosen(const std::string& medalId, bool chosen) {
    if (chosen)
        chosen_.insert(medalId);
    else
        chosen_.erase(medalId);
    if (auto* cell = cellOf(medalId)) cell->setSelect(chosen);
}

CommonItemCell* MedalIconGrid::cellOf(const std::string& medalId) const {
    const auto at = std::find(shown_.begin(), shown_.end(), medalId);
    if (at == shown_.end()) return nullptr;
    // Places start at 1 while the vector starts at 0, so the first id is looked up under 1. An
    // icon not built, or already gone, gives null.
    const auto cell = cells_.find(static_cast<int>(at - shown_.begin()) + 1);
    return cell == cells_.end() ? nullptr : dynamic_cast<CommonItemCell*>(cell->second.lock().get());
}
