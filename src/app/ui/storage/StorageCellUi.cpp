/*
 * Fills one inventory row for a single item id and routes its taps. Everything but the count is
 * set once in bindUiNode from the item's data; the count is read from Storage on every tick. The
 * item's type and isChoosePackage decide which buttons appear, and isChoosePackage also decides
 * whether a single use goes to the package dialog or to ItemUse. After a successful use the
 * refresh runs first and the result is shown second.
 */
#include "app/ui/storage/StorageCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Storage.h"
#include "app/ui/commonDialog/CommonSuperTankPackageDialog.h"
#include "app/ui/commonDialog/ItemUse.h"
#include "app/ui/storage/StorageBoxTenContentUi.h"
#include "app/ui/storage/StorageUseResult.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// The item id is the one argument here, so a row made by name has an empty refresh; the use
// callbacks test it before calling.
REGISTER_CLASS(BaseUi, StorageCellUi, std::string);
static const DevOpener devOpener{"StorageCellUi",
                                 {.arguments = {{"itemId", DevOpener::Kind::Text}}, .sample = "1012"}};

StorageCellUi::StorageCellUi(std::string itemId, Refresh refresh)
    : BaseListViewCellUi(uiPath("storage", "StorageCellUi")),
      itemId_(std::move(itemId)),
      refresh_(std::move(refresh)) {
    FLEET_HANDLERS(StorageCellUi, selectButtonClick, selectButton10Click, tankIconButtonClick);
}

bool StorageCellUi::isChoosePackage(const std::string& itemId) {
    return itemId == "1254" || itemId == "5401";
}

void StorageCellUi::bindUiNode() {
    const int quality = itemCfg::quality(itemId_);
    setSpriteByQuality(findField("shipqualityImage"), quality);
    loadTextureForSprite(field<engine::Sprite>("itemIcon"), Storage::getItemIcon(itemId_));
    setStringForLabel("itemNameLabel", getlocal("item_" + itemId_));
    if (auto* name = field<engine::Label>("itemNameLabel")) {
        const engine::Color3B colour = getQualityColor(quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    setStringForLabel("lbDesc", Storage::getItemDesc(itemId_));
    const std::string superscript = engine::valueText(engine::member(itemCfg::get(itemId_), "superscript"));
    // The corner mark is hidden for items without the text, so it never shows up blank.
    setShown(findField("ndJiaoB"), !superscript.empty());
    if (!superscript.empty()) setStringForLabel("lbJiaoB", superscript);
    showButtons();
    fastTick(0);
}

void StorageCellUi::showButtons() {
    // An item without a type counts as 0, which is neither material nor box: it can be used singly
    // but not by ten.
    const long long type = itemCfg::type(itemId_).value_or(0);
    const bool usable = type != kMaterialType;
    // Choose-one packages are kept out even when they are boxes, since selectButton10Click has no
    // branch that would open their choice dialog.
    const bool ten = type == kBoxType && !isChoosePackage(itemId_);
    setShown(findField("selectButton"), usable);
    setShown(findField("selectButton10"), ten);
    if (usable) setLocalStringForButton("selectButton", "use");
    if (ten) setLocalStringForButton("selectButton10", "storage_useten");
}

void StorageCellUi::fastTick(double) {
    const long long held = Storage::instance().getItemNumById(itemId_);
    // Going from 5 held to 4 rewrites the label once; ticks with the same count leave it alone.
    onValueChange("count", held,
                  [&] { setStringForLabel("lbCount", getlocal("num") + ": " + std::to_string(held)); });
}

void StorageCellUi::selectButtonClick() {
    if (isChoosePackage(itemId_)) {
        BaseUi::make<CommonSuperTankPackageDialog>(itemId_, refresh_)->show();
        return;
    }
    // The callback holds copies of the id and the refresh instead of the row itself. Using up the
    // last item changes the held ids, so the refresh clears the list and may drop this row before
    // the result is shown.
    ItemUse::use(*this, itemId_, ItemUse::Kind::One,
                 [itemId = itemId_, refresh = refresh_](const ItemUse::Outcome& outcome) {
                     if (refresh) refresh();
                     StorageUseResult::showOne(itemId, outcome, refresh);
                 });
}

void StorageCellUi::selectButton10Click() {
    // Copies are captured for the same reason as in the single use.
    ItemUse::use(*this, itemId_, ItemUse::Kind::Ten,
                 [itemId = itemId_, refresh = refresh_](const ItemUse::Outcome& outcome) {
                     if (refresh) refresh();
                     StorageUseResult::showTen(itemId, outcome, refresh);
                 });
}

void StorageCellUi::tankIconButtonClick() {
    // The held count is read at the tap and put into a reward string, so 7 of item 1012 give
    // "1_7_1012" and the detail box shows the number held.
    const std::string reward =
        "1_" + std::to_string(Storage::instance().getItemNumById(itemId_)) + "_" + itemId_;
    const RewardList records = parseReward(reward);
    if (!records.empty()) StorageBoxTenContentUi::showDetail(records.front());
}
