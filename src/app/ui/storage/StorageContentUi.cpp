/*
 * Keeps a list of rows in step with the ids Storage holds for one group. Every tick compares the
 * ids, and a difference in content or order replaces all rows; a changed count alone rebuilds
 * nothing.
 */
#include "app/ui/storage/StorageContentUi.h"

#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Storage.h"
#include "app/ui/storage/StorageCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, StorageContentUi, int);
static const DevOpener devOpener{"StorageContentUi",
                                 {.arguments = {{"group", DevOpener::Kind::Number}}, .sample = "0"}};

StorageContentUi::StorageContentUi(int group)
    : BaseUi(uiPath("storage", "StorageContentUi")), group_(group) {}

void StorageContentUi::bindUiNode() {
    if (auto* panel = field("listView")) listView_ = ListView::create(*panel, kCellWidth, kCellHeight, 1);
    refresh();
}

void StorageContentUi::refresh() {
    std::vector<std::string> ids = Storage::instance().getItemsByType(group_);
    // built_ lets the first call through for an empty group too, whose ids already equal the
    // initial empty list.
    if (built_ && ids == listedIds_) return;
    rebuild(std::move(ids));
}

void StorageContentUi::rebuild(std::vector<std::string> ids) {
    built_ = true;
    listedIds_ = std::move(ids);
    // The ids are stored before this exit, so a page without a list does not rebuild on every
    // tick.
    if (!listView_) return;
    listView_->clear();
    auto refreshPage = guarded([this] { refresh(); });
    // Each maker copies its id, because it may run only when the row scrolls into view.
    for (const std::string& id : listedIds_)
        listView_->addCell([id, refreshPage]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<StorageCellUi>(id, refreshPage);
        });
}

void StorageContentUi::fastTick(double) {
    refresh();
}
