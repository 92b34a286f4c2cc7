/*
 * Builds a list row from its layout and keeps the key it stands for.
 */
#include "app/ui/active/EverychargeCellUi.h"

#include <utility>

#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

// Registered with the key alone, so a row made by name has an empty callback.
REGISTER_CLASS(BaseUi, EverychargeCellUi, std::string);
static const DevOpener devOpener{"EverychargeCellUi", {.arguments = {{"key", DevOpener::Kind::Text}}}};

std::string EverychargeCellUi::filePath() {
    return uiPath("active", "EverychargeCellUi");
}

EverychargeCellUi::EverychargeCellUi(std::string key, Callback callback)
    : BaseListViewCellUi(filePath()), key_(std::move(key)), callback_(std::move(callback)) {}
