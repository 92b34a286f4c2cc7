/*
 * Defines two global flags, shared program-wide, both false at start.
 */
#include "app/core/ui/ListViewTouchFlags.h"

bool buttonGlobalDisable = false;
bool listViewGlobalTouchBegin = false;
