/*
 * Shows the first ship of a draw and offers its details. The registrar parses the kind and rewards
 * into results kept by the base class, and showResults turns the first one into texts, stars, a
 * picture and a flash. The layout lacks a node for the ship, so a sprite is made once, kept in
 * ship_ and given a new texture on later calls.
 */
#include "app/ui/shop/ShopDrawUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Tank.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr int kStars = 5;

// Made by name from [kind, the reward string of the drawn ships].
const engine::ClassRegistrar<BaseUi, ShopDrawUi> registrar{
    "ShopDrawUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        const auto kind = engine::wholeOf(listAt(args, 1), "kind");
        if (!kind) throw std::invalid_argument("it takes [draw kind, reward string]");
        return BaseUi::make<ShopDrawUi>(static_cast<int>(*kind),
                                        ShopDrawResult::fromRewards(engine::textOr(listAt(args, 2))));
    }};
const DevOpener devOpener{
    "ShopDrawUi",
    {.arguments = {{"kind", DevOpener::Kind::Number}, {"rewards", DevOpener::Kind::Text}},
     .sample = "1,26_1_10100"}};

}  // namespace

ShopDrawUi::ShopDrawUi(int kind, std::vector<ShopDrawResult> results)
    : ShopDrawResultDialog(uiPath("shop", "ShopDrawUi"), kind, std::move(results)) {
    FLEET_HANDLERS(ShopDrawUi, BackButtonClick, DetailButtonClick);
}

void ShopDrawUi::showResults() {
    // An empty draw falls back to a default-made result, because calling front on an empty list is
    // undefined. The lines below can then read one value in both cases.
    const ShopDrawResult shown = results().empty() ? ShopDrawResult{} : results().front();
    if (results().empty()) engine::log("ShopDrawUi: the draw reported no ship");
    loadTextureForImage(field<engine::ImageView>("ImageTitle"),
                        shown.tankType.empty() ? std::string() : Tank::getTankTypeImage(shown.tankType));
    setStringForLabel("TextTitle", shown.name);
    // An empty draw gets no stars whatever the default result holds. Otherwise quality is capped
    // at the icons there are: 3 shows icons 1 to 3 and hides 4 and 5, and 7 shows all five.
    const int stars = results().empty() ? 0 : std::min(shown.quality, kStars);
    for (int i = 1; i <= kStars; ++i)
        setShown(field("iconStar" + std::to_string(i)), i <= stars);
    // The layout has no node for the ship: its picture goes in the middle of the canvas, under the flash.
    auto* canvas = field("rootPanel");
    auto* flash = field("showPanel");
    // The check on ship_ keeps a second call from stacking another sprite over the first.
    if (canvas && !ship_) {
        ship_ = std::make_shared<engine::Sprite>();
        ship_->setPosition({canvas->contentSize().width / 2, canvas->contentSize().height / 2});
        canvas->addChild(ship_);
        // The ship joins the canvas after the layout's own nodes, so the flash is raised to stay
        // in front of it.
        if (flash) flash->setLocalZOrder(1);
    }
    if (ship_) {
        // The sprite outlives one set of results, so without a type it must be hidden or it would
        // go on showing the previous ship.
        ship_->setVisible(!shown.tankType.empty());
        if (!shown.tankType.empty()) loadTextureForSprite(ship_.get(), Tank::getTankXImage(shown.tankType));
    }
    playCCSAction(0, kFlashFrames, false);
}

void ShopDrawUi::BackButtonClick() {
    close();
}

void ShopDrawUi::DetailButtonClick() {
    // The same condition that hides the picture: without a ship type there is nothing for the
    // detail dialog to look up.
    if (results().empty() || results().front().tankType.empty()) return;
    SceneDialogs::open("CampTankDetailDialog",
                       nlohmann::json::array({nullptr, "", CampTankDetailDialog::kShipType,
                                              results().front().tankType, "type"}));
}

void ShopDrawUi::bindLocalString() {
    setLocalStringForButton("BackButton", "back");
    setLocalStringForButton("DetailButton", "camp_tank_info");
    setLocalStringForButton("StepButton", "shop_buildAgain");
    setLocalStringForLabel("Textconsume", "cost");
}
