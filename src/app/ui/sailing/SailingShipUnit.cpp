/*
 * Fills one fleet place from what it was given at construction: the requirements, a ship id and a
 * callback for the plus button. The ship id decides between icon and plus, and a click only runs
 * the callback, so the owner decides what follows. A registered maker builds a place without such
 * an owner, from a task id and a place number.
 */
#include "app/ui/sailing/SailingShipUnit.h"

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/ui/camp/CampTankIconUi.h"
#include "app/ui/sailing/SailingDev.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

namespace {

// Made by name (the development driver): place k of a task of the model, empty, after the task list is
// fetched.
std::shared_ptr<BaseUi> makePlace(const nlohmann::json& args) {
    const auto& list = engine::arrayOr(args);
    const SailingTask task = SailingTask::of(engine::valueText(sailing::firstArgument(args)));
    const auto places = task.places();
    // The place number counts from 1 and is 1 when left out.
    const long long k = list.size() > 1 ? engine::wholeOr(list[1], 1, "place") : 1;
    std::vector<SailingTask::Requirement> rows;
    // The range is tested before the cast, since a negative number would turn into a huge index.
    // Place 1 reads places[0]; 0, or a number past the last place, leaves the rows empty and the
    // unit shows no requirements.
    if (k >= 1 && k <= static_cast<long long>(places.size())) rows = places[static_cast<std::size_t>(k - 1)];
    // The callback does nothing but is not null, so the plus button still shows.
    return BaseUi::make<SailingShipUnit>(rows, std::string(), [] {});
}
const engine::ClassRegistrar<BaseUi> registrar{"SailingShipUnit", &makePlace};
const DevOpener devOpener{
    "SailingShipUnit",
    {.arguments = {{"taskId", DevOpener::Kind::Text}, {"place", DevOpener::Kind::Number}},
     .sample = "550205,1",
     .request = &sailing::fetchTasksFirst}};

}  // namespace

SailingShipUnit::SailingShipUnit(std::vector<SailingTask::Requirement> requirements, std::string shipId,
                                 std::function<void()> plus)
    : BaseUi(uiPath("sailing", "SailingShipUnit")),
      requirements_(std::move(requirements)),
      shipId_(std::move(shipId)),
      plus_(std::move(plus)) {
    FLEET_HANDLERS(SailingShipUnit, btnPlusClick);
}

void SailingShipUnit::bindUiNode() {
    if (auto* icon = field<CampTankIconUi>("campTankIconUi")) {
        icon->setVisible(!shipId_.empty());
        if (!shipId_.empty()) {
            icon->setShowType(CampTankIconUi::kShipInstance);
            icon->setTankInstanceId(shipId_, false);
        }
    }
    // A place whose ship is on its way shows no plus, whatever the owner passed.
    if (auto* plus = field("btnPlus")) plus->setVisible(shipId_.empty() && plus_ != nullptr);
    // The labels are numbered from 1, so row 0 fills txtType1 and txtValue1. With two requirements
    // the third pair is hidden; a fourth requirement would have no labels and is not shown.
    for (std::size_t row = 0; row < 3; ++row) {
        const std::string type = "txtType" + std::to_string(row + 1);
        const std::string value = "txtValue" + std::to_string(row + 1);
        const bool shown = row < requirements_.size();
        if (auto* node = field(type)) node->setVisible(shown);
        if (auto* node = field(value)) node->setVisible(shown);
        if (!shown) continue;
        setStringForLabel(type, getlocal("sailing_require_" + std::to_string(requirements_[row].first)));
        setStringForLabel(value, std::to_string(requirements_[row].second));
    }
}

void SailingShipUnit::btnPlusClick() {
    // The owner may pass no callback, and calling an empty std::function throws.
    if (plus_) plus_();
}
