/*
 * Runs the guide as two linked lists: a tap on a tab reaches select(), which updates the built
 * tabs and refills the row list for that category. selected_ is the shared state, read by select()
 * and by the tab builders. Cells are given to the lists as builder functions, which check that the
 * dialog is still alive before using it. The arrows only move the tab strip and leave the
 * selection as it is.
 */
#include "app/ui/stronger/StrongerDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/strongerCfg.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/stronger/StrongerButtonUi.h"
#include "app/ui/stronger/StrongerCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, StrongerDialog);

static const DialogOpener dialogOpener{"StrongerDialog"};

StrongerDialog::StrongerDialog() : BaseDialog(uiPath("stronger", "StrongerDialog")) {
    FLEET_HANDLERS(StrongerDialog, LButtonClick, RButtonClick);
}

void StrongerDialog::init() {
    BaseDialog::init();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("stronger_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    if (auto* panel = field("buttonListView")) {
        tabs_ = ListView::create(*panel, kTabWidth, kTabHeight, 2);
        // Categories count from 1, which leaves 0 free to mean that none is selected yet.
        for (int index = 1; index <= strongerCfg::categoryCount(); ++index)
            tabs_->addCell([this, weak, index]() -> std::shared_ptr<engine::Node> {
                // The builder uses this, so it must give up once the dialog is gone.
                if (weak.expired()) return nullptr;
                auto tab =
                    BaseUi::make<StrongerButtonUi>(index, guarded([this](int chosen) { select(chosen); }));
                // A tab built after a selection change takes its state from selected_ here; those
                // already built are updated by select().
                tab->setSelected(index == selected_);
                // Held weakly, so this record does not keep a tab alive after the list drops it.
                builtTabs_.push_back(tab);
                return tab;
            });
    }
    if (auto* panel = field("infoListView")) {
        const engine::Size row =
            BaseUi::getStaticSize("StrongerCellUi", uiPath("stronger", "StrongerCellUi"));
        rows_ = ListView::create(*panel, row.width, row.height, 1);
    }
    // Runs after both lists exist, since select() fills rows_. selected_ is still 0, so the early
    // return there does not stop it.
    if (strongerCfg::categoryCount() > 0) select(1);
}

void StrongerDialog::select(int index) {
    // Choosing the current category again keeps its rows and scroll position.
    if (index == selected_) return;
    selected_ = index;
    for (const auto& weakTab : builtTabs_)
        if (auto tab = weakTab.lock()) tab->setSelected(tab->index() == index);
    if (!rows_) return;
    rows_->clear();
    rows_->jumpToTop();
    const auto& list = engine::member(strongerCfg::category(index), "rows");
    // A category without a "rows" array gives an empty list.
    const int count = list.is_array() ? static_cast<int>(list.size()) : 0;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (int row = 1; row <= count; ++row)
        rows_->addCell([this, weak, index, row]() -> std::shared_ptr<engine::Node> {
            if (weak.expired()) return nullptr;
            return BaseUi::make<StrongerCellUi>(index, row, guarded([this] { close(); }));
        });
}

void StrongerDialog::scrollTabs(int byTabs) {
    if (!tabs_) return;
    const double view = tabs_->contentSize().width;
    const double inner = tabs_->innerContainerSize().width;
    // The strip's x runs from lowest (right end in view) to 0 (left end). With a view of 504 and
    // six tabs, 756 wide, lowest is -252: right taps from 0 give -126, then -252, and then stay.
    // If the tabs fit the view, lowest is 0 and nothing moves.
    const double lowest = std::min(view - inner, 0.0);
    const double x = std::clamp(tabs_->innerContainerPosition().x - byTabs * kTabWidth, lowest, 0.0);
    tabs_->setInnerContainerPosition({x, tabs_->innerContainerPosition().y});
}

void StrongerDialog::LButtonClick() {
    scrollTabs(-1);
}

void StrongerDialog::RButtonClick() {
    scrollTabs(1);
}
