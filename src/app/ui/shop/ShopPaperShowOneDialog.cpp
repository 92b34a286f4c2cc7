/*
 * Builds a full-screen reveal from two ids, reusing the drawn-ship card for the picture, and hands
 * control back to the caller on close. The blueprint id leads to a ship through paperCfg, while
 * the piece id is resolved as a reward only to get its title.
 */
#include "app/ui/shop/ShopPaperShowOneDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/dev/DevOpener.h"
#include "app/ui/shop/ShopDrawShowUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ShopPaperShowOneDialog, std::string, int, std::string);
static const DevOpener devOpener{"ShopPaperShowOneDialog",
                                 {.arguments = {{"paperId", DevOpener::Kind::Text},
                                                {"shown", DevOpener::Kind::Number},
                                                {"pieceId", DevOpener::Kind::Text}},
                                  .sample = "1,1,13"}};

ShopPaperShowOneDialog::ShopPaperShowOneDialog(std::string paperId, int, std::string pieceId,
                                               std::function<void()> callback)
    : BaseDialog(uiPath("shop", "ShopPaperShowOneDialog")),
      paperId_(std::move(paperId)),
      pieceId_(std::move(pieceId)),
      callback_(std::move(callback)) {}

void ShopPaperShowOneDialog::init() {
    BaseDialog::init();
    auto* holder = field("cardPanel");
    if (holder) {
        const std::string ship = engine::valueText(engine::member(paperCfg::get(paperId_), "tankId"));
        holder->addChild(BaseUi::make<ShopDrawShowUi>(ship));
    }
    // Piece 13 becomes the reward text "7_1_13". If that parses to nothing, the label is blanked.
    const RewardList piece = parseReward("7_1_" + pieceId_);
    setStringForLabel("pieceLabel", piece.empty() ? std::string() : piece.front().title);
}

void ShopPaperShowOneDialog::closeButtonClick() {
    // The callback is moved out and cleared before closing, so a second tap finds nothing to run,
    // and the local copy stays valid even if closing releases this dialog.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    close();
    if (callback) callback();
}
