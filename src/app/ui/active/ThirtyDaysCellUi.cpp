/*
 * Builds a list row from its own layout file and keeps the day and callback it is given; the class
 * is registered to be made from the day alone.
 */
#include "app/ui/active/ThirtyDaysCellUi.h"

#include <utility>

#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, ThirtyDaysCellUi, int);
static const DevOpener devOpener{"ThirtyDaysCellUi", {.arguments = {{"day", DevOpener::Kind::Number}}}};

std::string ThirtyDaysCellUi::filePath() {
    return uiPath("active", "ThirtyDaysCellUi");
}

ThirtyDaysCellUi::ThirtyDaysCellUi(int day, Callback callback)
    : BaseListViewCellUi(filePath()), day_(day), callback_(std::move(callback)) {}
