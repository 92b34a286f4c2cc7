/*
 * Offers the player's ore for gold and sends the sale on confirmation. bindLocalString builds the
 * item cell and works out the gold from the ore held, and fastTick repeats the sum when that count
 * changes. Both leave the result in oreNumb_, which the success toast later quotes. A sale that
 * succeeds closes the dialog, while a failed one leaves it open for another try.
 */
#include "app/ui/goldMine/GoldMineMySellOreDialog.h"

#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/GoldMine.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, GoldMineMySellOreDialog);

namespace {

// The panel grows from 0.8 to 1.2 in 0.25 seconds and settles at 1.0 in another 0.15, so the pop
// takes 0.4 seconds.
constexpr double kPopFrom = 0.8;
constexpr double kPopTo = 1.2;
constexpr double kPopGrow = 0.25;
constexpr double kPopSettle = 0.15;
constexpr double kGoldIconScale = 0.35;
constexpr const char* kGoldIcon = "ccs/UiImages/commonIcon/IconGold.png";

long long held() {
    return Storage::instance().getItemNumById(GoldMine::kOreItem);
}

}  // namespace

GoldMineMySellOreDialog::GoldMineMySellOreDialog()
    : BaseDialog(uiPath("goldMine", "GoldMineMySellOreDialog")) {
    FLEET_HANDLERS(GoldMineMySellOreDialog, determineSaleButtonClick);
    // Turns off the base dialog's own opening action, as init runs its own on the panel.
    setActionType(kNoAction);
}

void GoldMineMySellOreDialog::init() {
    BaseDialog::init();
    if (auto* panel = field("dialogPanel")) {
        panel->setScale(kPopFrom);
        panel->runAction(engine::sequence(std::make_shared<engine::ScaleTo>(kPopGrow, kPopTo),
                                          std::make_shared<engine::ScaleTo>(kPopSettle, 1.0)));
    }
}

void GoldMineMySellOreDialog::bindLocalString() {
    setLocalStringForLabel("promptLabel", "defenseOilWave_OverTitle");
    setLocalStringForLabel("explainLabel", "goldMineSellOrePrompt");
    setLocalStringForLabel("getGoldTextLabel", "goldMineSellOreCanBeObtained");
    setLocalStringForButton("determineSaleButton", "confirm");
    const long long count = held();
    // Records the count without a callback, so the first fastTick finds it unchanged and does not
    // redraw what is written here.
    onValueChange("sellOreNum", count);
    cell_ = CommonItemCell::create(1, "1_" + std::to_string(count) + "_" + GoldMine::kOreItem);
    if (auto* node = field("oreNode")) node->addChild(cell_);
    // oreNumb_ holds gold, not ore, in spite of its name.
    oreNumb_ = count * kGoldPerOre;
    setStringForLabel("getGoldNumbLabel", std::to_string(oreNumb_));
    if (auto* gold = field<engine::Sprite>("goldSprite")) {
        loadTextureForSprite(gold, kGoldIcon);
        gold->setScale(kGoldIconScale);
    }
}

void GoldMineMySellOreDialog::fastTick(double) {
    const long long count = held();
    onValueChange("sellOreNum", count, [&] {
        // The cell may lack a number label, but the gold figure below must be brought up to date
        // all the same.
        if (cell_ && cell_->numLabel()) cell_->numLabel()->setString(std::to_string(count));
        oreNumb_ = count * kGoldPerOre;
        setStringForLabel("getGoldNumbLabel", std::to_string(oreNumb_));
    });
}

void GoldMineMySellOreDialog::determineSaleButtonClick() {
    // The toast names the figure as it stood before the reply refreshed the ore count.
    const long long figure = oreNumb_;
    // The request carries no amount; the captured figure serves the toast alone.
    requests().reqGoldMineSellOre([this, figure](const engine::Reply& reply) {
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("goldMineSellOre_failure"));
            return;
        }
        CommonDialogTool::tips(getlocal("goldMineSellOre_success", {figure}));
        close();
    });
}
