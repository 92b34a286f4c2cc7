/*
 * Keeps a scrolling list of the own alliance's members in step with the Alliance model. `init`
 * makes the list, records the model's current replacement count and builds once; `fastTick` then
 * compares that count each frame and rebuilds when it has moved. Rows are handed over as
 * functions, so a member's record is looked up only when its row is made.
 */
#include "app/ui/alliance/AllianceMemberCardUi.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/ListView.h"
#include "app/models/Alliance.h"
#include "app/ui/alliance/AllianceMyAllianceCardCellUi.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, AllianceMemberCardUi);

namespace {
unsigned tableReplacements() {
    return Alliance::instance().replacements(Alliance::Part::Me);
}
}  // namespace

AllianceMemberCardUi::AllianceMemberCardUi() : BaseUi(uiPath("alliance", "AllianceMemberCardUi")) {}

AllianceMemberCardUi::~AllianceMemberCardUi() = default;

void AllianceMemberCardUi::init() {
    BaseUi::init();
    if (auto* panel = field("listViewContent")) {
        const engine::Size cell = BaseUi::getStaticSize("AllianceMyAllianceCardCellUi",
                                                        uiPath("alliance", "AllianceMyAllianceCardCellUi"));
        listView_ = ListView::create(*panel, cell.width, cell.height, 1);
        listView_->setName("listView");
    }
    addToGlobalShowingUi();
    // Recorded before the first build and without a callback, so that `fastTick` has a value to
    // compare with and reacts to later replacements only.
    onValueChange("MDS", tableReplacements());
    loadListView();
}

void AllianceMemberCardUi::loadListView() {
    if (!listView_) return;
    ++builds_;
    listView_->clear();
    const std::vector<std::string>& keys = Alliance::instance().allianceMembers();
    for (std::size_t place = 0; place < keys.size(); ++place) {
        // The row takes the record its key selects when the row is built.
        listView_->addCell(
            [index = static_cast<int>(place) + 1, key = keys[place]]() -> std::shared_ptr<engine::Node> {
                // The key is captured by value, since the model's key list may be replaced before
                // this row is built. A key whose record has gone by then gives no row.
                const nlohmann::json& record =
                    engine::member(engine::member(Alliance::instance().getAlianceMe(), "mds"), key);
                if (!record.is_object()) return nullptr;
                return BaseUi::make<AllianceMyAllianceCardCellUi>(index, record);
            });
    }
}

void AllianceMemberCardUi::fastTick(double) {
    onValueChange("MDS", tableReplacements(), [this] { loadListView(); });
}
