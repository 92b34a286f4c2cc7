/*
 * Builds a list row from its own layout file and keeps the key and callback it is given; the class
 * is registered to be made from the key alone.
 */
#include "app/ui/active/OpenboxCellUi.h"

#include <utility>

#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, OpenboxCellUi, std::string);
static const DevOpener devOpener{"OpenboxCellUi", {.arguments = {{"key", DevOpener::Kind::Text}}}};

std::string OpenboxCellUi::filePath() {
    return uiPath("active", "OpenboxCellUi");
}

OpenboxCellUi::OpenboxCellUi(std::string key, Callback callback)
    : BaseListViewCellUi(filePath()), key_(std::move(key)), callback_(std::move(callback)) {}
