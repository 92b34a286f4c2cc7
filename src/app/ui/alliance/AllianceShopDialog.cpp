/*
 * Lists the goods sold for a member's contribution and starts a purchase from a row. init wires
 * the frame's close button and builds the list once through the shared AllianceShopScreen helpers;
 * after that fastTick only keeps the contribution label in step with the model. A row's buy press
 * goes through a guarded callback to onCellItemCallBack, which gives AllianceShopGoods::buy a way
 * to open the stepper, while the checks and the request stay in AllianceShopGoods. The row order
 * comes back the other way: itemsInOrder there calls putSortTable here.
 */
#include "app/ui/alliance/AllianceShopDialog.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/alliance/AllianceShopCardCellUi.h"
#include "app/ui/alliance/AllianceShopGoods.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

REGISTER_CLASS(BaseUi, AllianceShopDialog);

namespace AllianceShopScreen {

// Returns null when the layout has no listViewContent, so a holder of the result must test it
// before use. The cell size is read from the cell's layout up front, because the list receives
// factories and not finished cells.
std::shared_ptr<ListView> buildList(BaseUi& owner, int direction, bool withRedtank,
                                    std::function<void(BaseUi& owner, const std::string& itemId)> onBuy) {
    auto* panel = owner.field("listViewContent");
    if (!panel) return nullptr;
    const engine::Size cell =
        BaseUi::getStaticSize("AllianceShopCardCellUi", BaseUi::uiPath("alliance", "AllianceShopCardCellUi"));
    auto list = ListView::create(*panel, cell.width, cell.height, direction);
    for (const std::string& itemId : AllianceShopGoods::itemsInOrder(withRedtank)) {
        // The item id and onBuy are captured by value since the callback outlives this loop pass;
        // the owner is only referenced, which is why the callback is wrapped by the owner's guard.
        auto buy = owner.guarded([&owner, itemId, onBuy] { onBuy(owner, itemId); });
        list->addCell([itemId, buy]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<AllianceShopCardCellUi>(itemId, buy);
        });
    }
    return list;
}

void showContribution(BaseUi& owner) {
    const long long contribution = AllianceShopGoods::contribution();
    owner.onValueChange("ctv", contribution, [&] {
        owner.setStringForLabel("contributionNumLabel",
                                engine::numberText(static_cast<double>(contribution)));
    });
}

}  // namespace AllianceShopScreen

nlohmann::json AllianceShopDialog::putSortTable(const nlohmann::json& table, const std::string& field,
                                                std::optional<int> type) {
    nlohmann::json list = nlohmann::json::array();
    if (!table.is_object()) return list;
    for (const auto& [key, row] : table.items()) {
        nlohmann::json record = {{"key", key}};
        record[field] = engine::member(row, field);
        list.push_back(std::move(record));
    }
    const bool descending = type && *type > 0;
    // Stable, so rows with equal values keep the order in which they were read from the table.
    // Values 3, 1 and a missing one come out as missing (0), 1, 3, or as 3, 1, missing when
    // descending.
    std::stable_sort(list.begin(), list.end(), [&](const nlohmann::json& a, const nlohmann::json& b) {
        const double x = engine::numberOr(a[field], 0);
        const double y = engine::numberOr(b[field], 0);
        return descending ? x > y : x < y;
    });
    return list;
}

AllianceShopDialog::AllianceShopDialog() : BaseDialog(uiPath("alliance", "AllianceShopDialog")) {}

void AllianceShopDialog::bindLocalString() {
    setStringForLabel("contributionTitleLabel", getlocal("alliance_personal") + ":");
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi")))
        frame->setTitle(getlocal("alliance_shop"));
}

void AllianceShopDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    setShowGoods();
}

void AllianceShopDialog::setShowGoods() {
    list_ = AllianceShopScreen::buildList(
        *this, 1, AllianceShopGoods::redtankShown(), [](BaseUi& owner, const std::string& itemId) {
            // The cast holds because buildList passes back the same owner it was given, which is
            // this dialog.
            static_cast<AllianceShopDialog&>(owner).onCellItemCallBack(itemId);
        });
}

void AllianceShopDialog::fastTick(double) {
    AllianceShopScreen::showContribution(*this);
}

void AllianceShopDialog::onCellItemCallBack(const std::string& itemId) {
    AllianceShopGoods::buy(itemId, [](const nlohmann::json& params, CommonNewDialog::Callback confirm) {
        BaseUi::make<CommonNewDialog>(2, params, std::move(confirm))->show();
    });
}
