#include "app/core/ui/layout/ListViewTouchFlags.h"

bool buttonGlobalDisable = false;
bool listViewGlobalTouchBegin = false;
