#include "app/ui/shop/ShopGetOfficerShowTenDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/ui/shop/ShopGetOfficerCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"

namespace {
// Made by name from [kind, officers], the officers as a recruit's reply lists them.
const engine::ClassRegistrar<BaseUi> registrar{
    "ShopGetOfficerShowTenDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        if (!args.is_array() || args.empty() || !args[0].is_number_integer()) return nullptr;
        const nlohmann::json data = {{"officers", args.size() > 1 ? args[1] : nlohmann::json::array()}};
        return BaseUi::make<ShopGetOfficerShowTenDialog>(
            args[0].get<int>(), OfficerRecruit::results(data, OfficerRecruit::kTenCount));
    }};
}  // namespace

ShopGetOfficerShowTenDialog::ShopGetOfficerShowTenDialog(int kind, std::vector<OfficerResult> results)
    : ShopGetOfficerShowDialog(uiPath("shop", "ShopGetOfficerShowTenDialog"), kind, std::move(results)) {}

void ShopGetOfficerShowTenDialog::showResults() {
    for (std::size_t k = 1; k <= slots(); ++k) {
        const bool used = k <= results().size();
        setShown(field("OneCell" + std::to_string(k)), used);
        auto* cell = field<ShopGetOfficerCellUi>("shopGetOfficerCellUi" + std::to_string(k));
        if (cell && used) cell->setResult(results()[k - 1]);
    }
    playCCSAction(0, kRevealEnd, false);
}

void ShopGetOfficerShowTenDialog::showCosts() {
    loadTextureForSprite(field<engine::Sprite>("item2"), OfficerRecruit::itemIcon(recruitKind()));
    setStringForLabel("costLabel2", "1");
    const bool free = OfficerRecruit::freeDue(recruitKind());
    setShown(field("fivelable"), free);
    if (free) setLocalStringForLabel("fivelable", "shop_free");
    loadTextureForSprite(field<engine::Sprite>("item1"), OfficerRecruit::itemIcon(recruitKind()));
    setStringForLabel("costLabel1", tenCost());
}
