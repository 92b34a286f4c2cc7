/*
 * Makes a list row from its layout, holding a key and a callback.
 */
#include "app/ui/active/AccspendCellUi.h"

#include <utility>

#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, AccspendCellUi, std::string);
static const DevOpener devOpener{"AccspendCellUi", {.arguments = {{"key", DevOpener::Kind::Text}}}};

std::string AccspendCellUi::filePath() {
    return uiPath("active", "AccspendCellUi");
}

// filePath() runs before key_ and callback_ exist, so it must not use them.
AccspendCellUi::AccspendCellUi(std::string key, Callback callback)
    : BaseListViewCellUi(filePath()), key_(std::move(key)), callback_(std::move(callback)) {}
