/*
 * Shows a single recruited officer in one cell, with the price of a ten-recruit below. The
 * registrar turns a plain officer list into results, the base class stores them and calls back
 * into showCosts and then showResults. The cell does the drawing of the officer itself; this class
 * only picks the first result and decides whether the cell is seen.
 */
#include "app/ui/shop/ShopGetOfficerShowOneDialog.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TextFit.h"
#include "app/dev/DevOpener.h"
#include "app/ui/shop/ShopGetOfficerCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// Kept free on both sides of the title, so a parent 640 wide leaves 600 for the text.
constexpr double kTitleMargin = 20;
// Made by name from [kind, officers], the officers as a recruit's reply lists them.
const engine::ClassRegistrar<BaseUi, ShopGetOfficerShowOneDialog> registrar{
    "ShopGetOfficerShowOneDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // The tests run left to right, so the first entry is read only once the value is known to
        // be an array with something in it.
        if (!args.is_array() || args.empty() || !args[0].is_number_integer())
            throw std::invalid_argument("it takes [recruit kind, officers], the kind a whole number");
        // The parser expects the list under an officers key, as in a reply. Without a second
        // argument it gets an empty array, and the dialog opens with its cell hidden.
        const nlohmann::json data = {{"officers", args.size() > 1 ? args[1] : nlohmann::json::array()}};
        return BaseUi::make<ShopGetOfficerShowOneDialog>(args[0].get<int>(),
                                                         OfficerRecruit::results(data, 1));
    }};
const DevOpener devOpener{
    "ShopGetOfficerShowOneDialog",
    {.arguments = {{"kind", DevOpener::Kind::Number}, {"officers", DevOpener::Kind::Json}},
     .sample = R"(1,[{"officerId":"2003","num":0,"turn":0}])"}};
}  // namespace

ShopGetOfficerShowOneDialog::ShopGetOfficerShowOneDialog(int kind, std::vector<OfficerResult> results)
    : ShopGetOfficerShowDialog(uiPath("shop", "ShopGetOfficerShowOneDialog"), kind, std::move(results)) {}

void ShopGetOfficerShowOneDialog::showResults() {
    auto* cell = field<ShopGetOfficerCellUi>("shopGetOfficerCellUi");
    setShown(field("OneCell"), !results().empty());
    // The cell is left untouched without a result, since there is no front element to read.
    if (cell && !results().empty()) cell->setResult(results().front());
}

void ShopGetOfficerShowOneDialog::showCosts() {
    loadTextureForSprite(field<engine::Sprite>("Item2"), OfficerRecruit::itemIcon(recruitKind()));
    setStringForLabel("costLabel2", tenCost());
    // The one cost line prices a ten-recruit, so this label stays hidden without asking whether a
    // free recruit is due.
    setShown(field("fiveLabel"), false);
}

void ShopGetOfficerShowOneDialog::bindLocalString() {
    // The ribbon's large title keeps within the display's width, a margin from each edge.
    if (auto* title = field<engine::Label>("topDescLabel"); title && title->parent())
        TextFit::setText(*title, getlocal("congratulates_get"),
                         title->parent()->contentSize().width - 2 * kTitleMargin);
    setLocalStringForLabel("own", "own");
}
