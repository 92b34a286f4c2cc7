/*
 * Turns the dialog's type into an item id at construction and works from that id afterwards for
 * the price, the count held, buying and using. An unknown type leaves the id empty, which disables
 * both buttons and makes their handlers return at once. Buying and using are requests to the
 * server, and the dialog reacts in the success reply: a purchase redraws it, a use closes it.
 */
#include "app/ui/robPiece/RobPieceUseItemDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/shopCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/RechargeOffer.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, RobPieceUseItemDialog, int);
static const DevOpener devOpener{"RobPieceUseItemDialog",
                                 {.arguments = {{"type", DevOpener::Kind::Number}}, .sample = "2"}};

namespace {

// The token's id is fixed, while the protection item's comes from `gameCfg`, with "1130" when that
// setting reads as empty text. Other types give an empty id.
std::string itemOf(int type) {
    if (type == RobPieceUseItemDialog::kRobToken) return RobPieceUseItemDialog::kRobTokenItem;
    if (type == RobPieceUseItemDialog::kProtect) {
        const std::string id = engine::valueText(gameCfg::get("robProtectItem"));
        return id.empty() ? std::string("1130") : id;
    }
    return {};
}

long long cap() {
    return engine::wholeOr(engine::member(gameCfg::get("rob"), "maxrob"), 20, "maxrob");
}

}  // namespace

RobPieceUseItemDialog::RobPieceUseItemDialog(int type)
    : BaseDialog(uiPath("robPiece", "RobPieceUseItemDialog")), type_(type), itemId_(itemOf(type)) {
    FLEET_HANDLERS(RobPieceUseItemDialog, buyButtonClick, useButtonClick);
    if (itemId_.empty()) engine::log("RobPieceUseItemDialog: no item for type " + std::to_string(type));
}

// An item absent from `shopCfg` is read as null JSON, so one fallback price covers both a missing
// row and a missing `saleValue`.
long long RobPieceUseItemDialog::price() const {
    const auto& goods = shopCfg::has(itemId_) ? shopCfg::get(itemId_) : nlohmann::json();
    return engine::wholeOr(engine::member(goods, "saleValue"), kDefaultPrice, "saleValue");
}

void RobPieceUseItemDialog::init() {
    BaseDialog::init();
    setLocalStringForLabel("descLabel", type_ == kProtect ? "robPiece_protectTitle" : "robPiece_tokenTitle");
    setLocalStringForButton("buyButton", "buy");
    setLocalStringForButton("useButton", "use");
    if (auto* area = findField("listViewPanel"); area && !itemId_.empty()) {
        auto cell = BaseUi::make<CommonItemCellUi>("1_1_" + itemId_, true);
        cell->setPosition({20, 30});
        area->addChild(cell);
        auto desc = engine::Label::create(Storage::getItemDesc(itemId_), getFont(), 20);
        desc->setDimensions({260, 130});
        desc->setAnchorPoint({0, 0.5});
        desc->setPosition({150, 80});
        area->addChild(desc);
    }
    setButtonDisable(field<engine::Button>("buyButton"), itemId_.empty());
    setButtonDisable(field<engine::Button>("useButton"), itemId_.empty());
    draw();
}

// Runs on opening and after each purchase. An empty id shows a count of 0 without asking
// `Storage`.
void RobPieceUseItemDialog::draw() {
    setStringForLabel("diamondLabel", std::to_string(price()));
    const long long held = itemId_.empty() ? 0 : Storage::instance().getItemNumById(itemId_);
    setStringForLabel("ownlabel", getlocal("robPiece_own", {std::to_string(held)}));
}

void RobPieceUseItemDialog::buyButtonClick() {
    if (itemId_.empty()) return;
    if (Player::instance().gem() < price()) {
        RechargeOffer::show();
        return;
    }
    requests().shopByItem(itemId_, 1, onSuccess([this](const nlohmann::json&) {
                              CommonDialogTool::tips(getlocal("buy_success"));
                              draw();
                          }));
}

void RobPieceUseItemDialog::useButtonClick() {
    if (itemId_.empty()) return;
    // Stock is checked before the rob count, so a player with no token and a full count is told
    // about the missing item.
    if (Storage::instance().getItemNumById(itemId_) <= 0) {
        CommonDialogTool::tips(getlocal("item_" + itemId_) + getlocal("not_enough"));
        return;
    }
    auto done = onSuccess([this](const nlohmann::json&) {
        CommonDialogTool::tips(getlocal("robPiece_useSuccess"));
        close();
    });
    // Protection leaves before the cap check, so a full rob count holds back tokens only.
    if (type_ == kProtect) {
        requests().userobProtect(done);
        return;
    }
    // The count before the use is what matters: with a cap of 20, a player at 19 may use a token
    // and one at 20 is refused.
    if (Player::instance().getRobCount() >= cap()) {
        CommonDialogTool::tips(getlocal("robPiece_countFull"));
        return;
    }
    requests().storageUseItem(itemId_, done);
}
