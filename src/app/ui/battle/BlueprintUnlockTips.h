#pragma once
// The toasts of the blueprints that a fight added to the catalogue, shown by the fight's result screens.

// When blueprints are pending: one toast for each, in the list's order, "handbook_tip" with the ship's
// name and the name of its catalogue attribute, followed by the attribute's value as attributes show
// (a percentage for a type with a display factor); then the pending list goes.
void showBlueprintUnlockTips();
