/*
 * Builds the ten-slot result dialog from a reward string and puts the parsed ships into numbered
 * layout nodes. The registrar checks the arguments and passes the ships to the base class, which
 * holds them; showResults reads them back through resultInSlot, so slot numbers become list
 * indexes in one place. The two exits differ: the back button only closes, while the close button
 * goes through leaveStore.
 */
#include "app/ui/shop/ShopDrawTenUi.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/shop/ShopTankCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

// Made by name from [kind, the reward string of the drawn ships].
const engine::ClassRegistrar<BaseUi, ShopDrawTenUi> registrar{
    "ShopDrawTenUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // listAt counts from 1, so the kind is entry 1 and the reward string entry 2. A kind that
        // is not a whole number is refused before the dialog is built.
        const auto kind = engine::wholeOf(listAt(args, 1), "kind");
        if (!kind) throw std::invalid_argument("it takes [draw kind, reward string]");
        return BaseUi::make<ShopDrawTenUi>(static_cast<int>(*kind),
                                           ShopDrawResult::fromRewards(engine::textOr(listAt(args, 2))));
    }};
const DevOpener devOpener{
    "ShopDrawTenUi",
    {.arguments = {{"kind", DevOpener::Kind::Number}, {"rewards", DevOpener::Kind::Text}},
     .sample = "5,26_1_10100|26_1_30100|26_1_10200|6_1_1|26_1_80100|26_1_20100|26_1_40100|26_1_10500|26_1_"
               "30200|26_1_20200"}};

}  // namespace

ShopDrawTenUi::ShopDrawTenUi(int kind, std::vector<ShopDrawResult> results)
    : ShopDrawResultDialog(uiPath("shop", "ShopDrawTenUi"), kind, std::move(results)) {
    FLEET_HANDLERS(ShopDrawTenUi, BackButtonClick);
}

const ShopDrawResult* ShopDrawTenUi::resultInSlot(int slot) const {
    // Slots count from 1 and the list from 0, so slot 10 reads index 9. Testing for less than 1
    // first keeps a negative slot from the cast, which would turn it into a huge unsigned number.
    if (slot < 1 || slot > kSlots || static_cast<std::size_t>(slot) > results().size()) return nullptr;
    return &results()[static_cast<std::size_t>(slot) - 1];
}

void ShopDrawTenUi::showResults() {
    if (results().size() > kSlots)
        engine::log("ShopDrawTenUi: the draw reported ", results().size(),
                    " ships; the ring shows the first ", kSlots);
    for (int slot = 1; slot <= kSlots; ++slot) {
        const ShopDrawResult* result = resultInSlot(slot);
        // Set for empty slots too, so a call after a longer list clears its leftovers: with 7
        // ships, slots 8 to 10 get null and are hidden.
        setShown(field("cellPanel" + std::to_string(slot)), result != nullptr);
        if (!result) continue;
        if (auto* cell = field<ShopTankCellUi>("shipCell" + std::to_string(slot))) cell->setShipData(*result);
    }
}

void ShopDrawTenUi::BackButtonClick() {
    close();
}

void ShopDrawTenUi::closeButtonClick() {
    leaveStore();
}

void ShopDrawTenUi::bindLocalString() {
    setLocalStringForButton("BackButton", "close");
    setLocalStringForButton("StepButton", "shop_buildAgain");
    setLocalStringForLabel("Textconsume", "cost");
}
