/*
 * Builds a list row from its layout for one day and keeps that day's number, which is its only
 * constructor argument.
 */
#include "app/ui/active/HappySevenDayCellUi.h"

#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, HappySevenDayCellUi, int);
static const DevOpener devOpener{"HappySevenDayCellUi", {.arguments = {{"day", DevOpener::Kind::Number}}}};

std::string HappySevenDayCellUi::filePath() {
    return uiPath("active", "HappySevenDayCellUi");
}

HappySevenDayCellUi::HappySevenDayCellUi(int day) : BaseListViewCellUi(filePath()), day_(day) {}
