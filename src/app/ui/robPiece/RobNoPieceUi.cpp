/*
 * Offers two ways to get pieces when there are none, by opening the campaign dialog or the shop
 * dialog from paired handlers.
 */
#include "app/ui/robPiece/RobNoPieceUi.h"

#include <nlohmann/json.hpp>

#include "app/scenes/SceneDialogs.h"
#include "app/ui/shop/ShopNewUiDialog.h"

REGISTER_CLASS(BaseUi, RobNoPieceUi);

RobNoPieceUi::RobNoPieceUi() : BaseUi(uiPath("robPiece", "RobNoPieceUi")) {
    // Handlers 1 and 3 share the battle route and 2 and 4 the purchase route, so both members of a
    // pair stay in step.
    setHandler("jump1ButtonClick", &RobNoPieceUi::battleRoute);
    setHandler("jump3ButtonClick", &RobNoPieceUi::battleRoute);
    setHandler("jump2ButtonClick", &RobNoPieceUi::buyRoute);
    setHandler("jump4ButtonClick", &RobNoPieceUi::buyRoute);
}

void RobNoPieceUi::bindLocalString() {
    setLocalStringForLabel("battleLabel", "robPiece_battleRoute");
    setLocalStringForLabel("buyLabel", "robPiece_buyRoute");
    setLocalStringForButton("jump3Button", "robPiece_goto");
    setLocalStringForButton("jump4Button", "robPiece_goto");
}

void RobNoPieceUi::battleRoute() {
    SceneDialogs::open("ChallengeDialog");
}

void RobNoPieceUi::buyRoute() {
    // The array is the dialog's argument list, here the tab to open on.
    SceneDialogs::open("ShopNewUiDialog", nlohmann::json::array({ShopNewUiDialog::kShopTab}));
}
