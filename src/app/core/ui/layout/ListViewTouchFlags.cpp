/*
 * Defines the two touch flags, both false at start, and gives the reset registry a function that
 * sets them back to false.
 */
#include "app/core/ui/layout/ListViewTouchFlags.h"

#include "engine/core/ResetRegistry.h"

bool buttonGlobalDisable = false;
bool listViewGlobalTouchBegin = false;

namespace {
void clearFlags() {
    buttonGlobalDisable = false;
    listViewGlobalTouchBegin = false;
}

const engine::ResetRegistry::Entry kReset{"ListViewTouchFlags", engine::ResetRegistry::Layer::Game,
                                          clearFlags};
}  // namespace
