/*
 * Stores the two process-wide touch flags, both clear at the start.
 */
#include "app/core/ui/lists/ListViewTouchFlags.h"

bool buttonGlobalDisable = false;
bool listViewGlobalTouchBegin = false;
