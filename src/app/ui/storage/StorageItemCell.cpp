/*
 * Passes one reward record to the nested icon widget, or leaves the slot as it is when that widget
 * is missing.
 */
#include "app/ui/storage/StorageItemCell.h"

#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, StorageItemCell);

StorageItemCell::StorageItemCell() : BaseUi(uiPath("storage", "StorageItemCell")) {}

void StorageItemCell::setRewardRecord(const RewardRecord& record) {
    auto* icon = dynamic_cast<CommonItemCellIconUi*>(findField("commonItemCellIconUi"));
    if (!icon) return;
    // The widget needs the label before the record arrives, so that it can fill in the name too.
    icon->setNameLabel(field<engine::Label>("itemName"));
    icon->setFromRewardData(record);
}
