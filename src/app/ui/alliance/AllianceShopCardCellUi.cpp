/*
 * Draws one shop row and keeps its changing parts in step with the models. `init` draws the whole
 * row; afterwards `fastTick` compares four watched values and calls `setShowView(1)` when one
 * differs. Drawing an unlocked row also stores the purchases left in `pCanNum`, and
 * `buyButtonClick` tests that number, so a tap is judged by what the row shows.
 */
#include "app/ui/alliance/AllianceShopCardCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/allianceShopCfg.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/ui/alliance/AllianceShopGoods.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceShopCardCellUi, std::string);
static const DevOpener devOpener{
    "AllianceShopCardCellUi",
    {.arguments = {{"itemId", DevOpener::Kind::Text}},
     .sample = "1013",
     .request = [](const nlohmann::json&, DevOpener::Ready ready) {
         GameRequests::unguarded().initAlliance(DevOpener::whenAnswered(std::move(ready)));
     }}};

AllianceShopCardCellUi::AllianceShopCardCellUi(std::string itemId, Callback callback)
    : BaseListViewCellUi(uiPath("alliance", "AllianceShopCardCellUi")),
      itemId_(std::move(itemId)),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(AllianceShopCardCellUi, buyButtonClick);
}

void AllianceShopCardCellUi::init() {
    BaseListViewCellUi::init();
    setShowView();
}

void AllianceShopCardCellUi::bindLocalString() {
    setLocalStringForButton("buyButton", "paper_exchange_tab");
}

void AllianceShopCardCellUi::setShowView(int type) {
    // These parts depend only on `itemId_`, which is fixed at construction, so redraws skip them.
    if (type == 0) {
        const int quality = itemCfg::quality(itemId_);
        loadTextureForSprite(field<engine::Sprite>("qualityBgSprite"), getQualityBg(1, quality));
        loadTextureForImage(field<engine::ImageView>("itemImage"), Storage::getItemIcon(itemId_));
        if (auto* name = field<engine::Label>("itemLabel")) {
            name->setColor(getQualityColor(quality));
            name->setString(getlocal("item_" + itemId_));
        }
        setStringForLabel("descriptionLabel", Storage::getItemDesc(itemId_));
    }
    // A good without a configured price is shown at 0.
    setStringForLabel("costLabel",
                      getlocal("alliance_cost", {allianceShopCfg::whole(itemId_, "saleValue").value_or(0)}));
    setStringForLabel("ownNumLabel",
                      getlocal("alliace_ownNum", {Storage::instance().getItemNumById(itemId_)}));
    auto* left = field("buyNumDescLabel");
    auto* gate = field("corpsLimitLabel");
    auto* button = field<engine::Button>("buyButton");
    const long long level = allianceShopCfg::whole(itemId_, "allianceLevel").value_or(0);
    // Reaching the required level is enough: a good for level 3 opens at alliance level 3, and at
    // level 2 it shows the gate text. A good without a configured level counts as level 0.
    if (level <= AllianceShopGoods::allianceLevel()) {
        setShown(gate, false);
        // Only an unlocked row updates `pCanNum`; a locked one leaves it as it was.
        pCanNum = AllianceShopGoods::left(itemId_);
        if (pCanNum == allianceShopCfg::kUnlimited) {
            setShown(left, false);
        } else {
            setStringForLabel("buyNumDescLabel", getlocal("alliace_limitNum", {pCanNum}));
            setShown(left, true);
        }
        // The button stays enabled even with 0 purchases left, so that a tap reaches
        // `buyButtonClick` and gets the "limitMaxNum" tip.
        setButtonDisable(button, false);
    } else {
        setShown(left, false);
        setStringForLabel("corpsLimitLabel", getlocal("alliace_limitCorpsLv", {level}));
        setShown(gate, true);
        setButtonDisable(button, true);
    }
}

void AllianceShopCardCellUi::fastTick(double) {
    bool changed = onValueChange("itemId", itemId_);
    // `onValueChange` stands to the left of `||` so that it runs for each value. With `changed`
    // first, short-circuiting would skip the later calls after a first change, and their new
    // values would be noticed only on a later tick, causing another redraw.
    changed = onValueChange("held", Storage::instance().getItemNumById(itemId_)) || changed;
    changed = onValueChange("level", AllianceShopGoods::allianceLevel()) || changed;
    changed = onValueChange("bought", AllianceShopGoods::bought(itemId_)) || changed;
    if (changed) setShowView(1);
}

void AllianceShopCardCellUi::buyButtonClick() {
    // Only 0 is refused; a count such as 3 passes, and so does the -1 of an unlimited row.
    if (pCanNum == 0) {
        CommonDialogTool::tips(getlocal("limitMaxNum"));
        return;
    }
    // A row made without a callback holds an empty function, and calling that would throw.
    if (callback_) callback_();
}
