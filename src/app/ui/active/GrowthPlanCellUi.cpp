/*
 * Builds a list row from its layout and keeps the number it stands for.
 */
#include "app/ui/active/GrowthPlanCellUi.h"

#include <utility>

#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

// Registered with the number alone, so a row made by name has an empty callback.
REGISTER_CLASS(BaseUi, GrowthPlanCellUi, int);
static const DevOpener devOpener{"GrowthPlanCellUi", {.arguments = {{"number", DevOpener::Kind::Number}}}};

std::string GrowthPlanCellUi::filePath() {
    return uiPath("active", "GrowthPlanCellUi");
}

GrowthPlanCellUi::GrowthPlanCellUi(int number, Callback callback)
    : BaseListViewCellUi(filePath()), number_(number), callback_(std::move(callback)) {}
