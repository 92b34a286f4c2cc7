/*
 * Runs the part of a result screen that does not depend on how many ships are shown. Opening fills
 * the cost row and asks the subclass to show the results; drawing again replaces the stored
 * results and repeats those two steps in the same dialog. Gold and gems are refreshed separately
 * on each tick.
 */
#include "app/ui/shop/ShopDrawResultDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonShopDialog.h"
#include "app/ui/shop/ShopDrawKind.h"
#include "app/ui/shop/ShopDrawRequest.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"

ShopDrawResultDialog::ShopDrawResultDialog(std::string filePath, int kind,
                                           std::vector<ShopDrawResult> results)
    : BaseDialog(std::move(filePath)), kind_(kind), results_(std::move(results)) {
    FLEET_HANDLERS(ShopDrawResultDialog, StepButtonClick);
}

// `showResults` is pure virtual, so it is called from here and not from the constructor, where the
// subclass part does not exist yet.
void ShopDrawResultDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonShopDialog*>(findField("CommonShopDialog"))) {
        frame->setCloseCallback(guarded([this] { leaveStore(); }));
    }
    showCost();
    showResults();
    // Writes the gold and gems at once instead of leaving them until the first tick.
    fastTick(0);
}

void ShopDrawResultDialog::fastTick(double) {
    auto* frame = dynamic_cast<CommonShopDialog*>(findField("CommonShopDialog"));
    if (!frame) return;
    const Player& player = Player::instance();
    frame->setGoldString(engine::numberText(static_cast<double>(player.gold())));
    frame->setGemString(engine::numberText(static_cast<double>(player.gem())));
}

void ShopDrawResultDialog::showCost() {
    const ShopDrawKind draw(kind_);
    loadTextureForSprite(field<engine::Sprite>("ImageIcon"), draw.itemIcon());
    setStringForLabel("TextNum", "x" + std::to_string(draw.consumed()));
    setStringForLabel("TextHave",
                      getlocal("own") + " " + engine::numberText(static_cast<double>(draw.held())));
}

// The results are replaced before they are shown, and the cost row is redone because the held
// count is read anew. With tokens short the callback never runs, so nothing shown changes.
void ShopDrawResultDialog::StepButtonClick() {
    ShopDrawRequest::send(*this, kind_, [this](std::vector<ShopDrawResult> results) {
        results_ = std::move(results);
        showCost();
        showResults();
    });
}

void ShopDrawResultDialog::leaveStore() {
    auto store = BaseDialog::getDialogForName(kStore);
    // Without an open store, as when the result was opened some other way, only this dialog
    // closes.
    if (!store) {
        close();
        return;
    }
    // One close lets the guide go on: the store's, which its last step points at.
    closeNoLead();
    store->close();
}
