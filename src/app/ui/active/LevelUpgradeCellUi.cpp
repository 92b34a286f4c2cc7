/*
 * Builds a list row from its layout and keeps the key of its level entry.
 */
#include "app/ui/active/LevelUpgradeCellUi.h"

#include <utility>

#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

// Registered with the key alone, so a row made by name has an empty callback.
REGISTER_CLASS(BaseUi, LevelUpgradeCellUi, std::string);
static const DevOpener devOpener{"LevelUpgradeCellUi", {.arguments = {{"key", DevOpener::Kind::Text}}}};

std::string LevelUpgradeCellUi::filePath() {
    return uiPath("active", "LevelUpgradeCellUi");
}

LevelUpgradeCellUi::LevelUpgradeCellUi(std::string key, Callback callback)
    : BaseListViewCellUi(filePath()), key_(std::move(key)), callback_(std::move(callback)) {}
