/*
 * Builds one list row from its layout and keeps the key and callback it was given.
 */
#include "app/ui/active/AccchargeCellUi.h"

#include <utility>

#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, AccchargeCellUi, std::string);
static const DevOpener devOpener{"AccchargeCellUi", {.arguments = {{"key", DevOpener::Kind::Text}}}};

std::string AccchargeCellUi::filePath() {
    return uiPath("active", "AccchargeCellUi");
}

// filePath() runs before the members are set, so it must not read them.
AccchargeCellUi::AccchargeCellUi(std::string key, Callback callback)
    : BaseListViewCellUi(filePath()), key_(std::move(key)), callback_(std::move(callback)) {}
