/*
 * Fetches the applications and shows them in two separate steps. The reply's callback only stores
 * `data_` and raises `received_`; the next `fastTick` sees the new count and runs `loadListView`.
 * Several replies between two ticks therefore cost one rebuild, from the latest list.
 */
#include "app/ui/alliance/AllianceCheckCardUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/alliance/AllianceCheckCardCellUi.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, AllianceCheckCardUi);

AllianceCheckCardUi::AllianceCheckCardUi() : BaseUi(uiPath("alliance", "AllianceCheckCardUi")) {}

AllianceCheckCardUi::~AllianceCheckCardUi() = default;

void AllianceCheckCardUi::init() {
    BaseUi::init();
    // Without the panel `listView_` stays null and `loadListView` does nothing, though the fetch
    // below still runs.
    if (auto* panel = field("listViewContent")) {
        const engine::Size cell =
            BaseUi::getStaticSize("AllianceCheckCardCellUi", uiPath("alliance", "AllianceCheckCardCellUi"));
        listView_ = ListView::create(*panel, cell.width, cell.height, 1);
        listView_->setName("listView");
        listView_->setEmptyMessage(getlocal("empty_message_alliance_check"));
    }
    addToGlobalShowingUi();
    onViewShow();
}

void AllianceCheckCardUi::onViewShow() {
    requests().allianceGetApply(onSuccess([this](const nlohmann::json& data) {
        const nlohmann::json& apply = engine::member(
            engine::member(engine::member(engine::member(data, "alliance"), "alliance_me"), "ds"), "apply");
        data_ = engine::arrayOr(apply);
        ++received_;
    }));
}

void AllianceCheckCardUi::loadListView() {
    if (!listView_) return;
    listView_->clear();
    int index = 0;
    for (const nlohmann::json& record : data_) {
        ++index;
        // The lambda owns copies of the index, which starts at 1, and the record, so it does not
        // depend on `data_`, which a later reply replaces.
        listView_->addCell([index, record]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<AllianceCheckCardCellUi>(index, record);
        });
    }
}

void AllianceCheckCardUi::fastTick(double) {
    // Keeps the list untouched until a first reply has filled `data_`.
    if (received_ == 0) return;
    onValueChange("Apply", received_, [this] { loadListView(); });
}
