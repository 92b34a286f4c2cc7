/*
 * Spreads up to ten recruited officers over numbered cells and plays the reveal. The registrar
 * wraps the given officers as a reply and parses them; the base class trims the list to the slots,
 * then calls showCosts and showResults. Both run again for each repeat ten-recruit, so everything
 * they show must be set anew each time.
 */
#include "app/ui/shop/ShopGetOfficerShowTenDialog.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/shop/ShopGetOfficerCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"

namespace {
// Made by name from [kind, officers], the officers as a recruit's reply lists them.
const engine::ClassRegistrar<BaseUi, ShopGetOfficerShowTenDialog> registrar{
    "ShopGetOfficerShowTenDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        if (!args.is_array() || args.empty() || !args[0].is_number_integer())
            throw std::invalid_argument("it takes [recruit kind, officers], the kind a whole number");
        // A missing officer list becomes an empty array, which leads to a dialog with every cell
        // hidden and no error.
        const nlohmann::json data = {{"officers", args.size() > 1 ? args[1] : nlohmann::json::array()}};
        return BaseUi::make<ShopGetOfficerShowTenDialog>(
            args[0].get<int>(), OfficerRecruit::results(data, OfficerRecruit::kTenCount));
    }};
const DevOpener devOpener{
    "ShopGetOfficerShowTenDialog",
    {.arguments = {{"kind", DevOpener::Kind::Number}, {"officers", DevOpener::Kind::Json}},
     .sample =
         R"(5,[{"officerId":"3001","num":0,"turn":0},{"officerId":"1002","num":5,"turn":0},{"officerId":"4002","num":0,"turn":0},{"officerId":"2001","num":8,"turn":1},{"officerId":"3004","num":3,"turn":0},{"officerId":"5001","num":0,"turn":0},{"officerId":"1003","num":2,"turn":0},{"officerId":"2005","num":0,"turn":0},{"officerId":"4010","num":4,"turn":0},{"officerId":"3012","num":0,"turn":0}])"}};
}  // namespace

ShopGetOfficerShowTenDialog::ShopGetOfficerShowTenDialog(int kind, std::vector<OfficerResult> results)
    : ShopGetOfficerShowDialog(uiPath("shop", "ShopGetOfficerShowTenDialog"), kind, std::move(results)) {}

void ShopGetOfficerShowTenDialog::showResults() {
    // Node names count from 1 and results from 0, so cell 10 reads index 9. The loop covers all
    // the slots and not just the results, so that a shorter set hides the cells a longer one had
    // filled: 8 results hide cells 9 and 10.
    for (std::size_t k = 1; k <= slots(); ++k) {
        const bool used = k <= results().size();
        setShown(field("OneCell" + std::to_string(k)), used);
        auto* cell = field<ShopGetOfficerCellUi>("shopGetOfficerCellUi" + std::to_string(k));
        if (cell && used) cell->setResult(results()[k - 1]);
    }
    // Started after the cells are filled, so the reveal does not begin on the previous officers.
    playCCSAction(0, kRevealEnd, false);
}

// The numbers in the node names are not amounts: item2 and costLabel2 price one more recruit,
// item1 and costLabel1 ten more.
void ShopGetOfficerShowTenDialog::showCosts() {
    loadTextureForSprite(field<engine::Sprite>("item2"), OfficerRecruit::itemIcon(recruitKind()));
    setStringForLabel("costLabel2", "1");
    // Asked again on each call, because the recruit just shown may have changed whether a free one
    // is due.
    const bool free = OfficerRecruit::freeDue(recruitKind());
    setShown(field("fivelable"), free);
    if (free) setLocalStringForLabel("fivelable", "shop_free");
    loadTextureForSprite(field<engine::Sprite>("item1"), OfficerRecruit::itemIcon(recruitKind()));
    setStringForLabel("costLabel1", tenCost());
}

void ShopGetOfficerShowTenDialog::bindLocalString() {
    setLocalStringForLabel("topDescLabel", "congratulates_get");
    setLocalStringForLabel("own", "own");
}
