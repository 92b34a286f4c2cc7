#pragma once
// The two names on a result panel's versus plate: the player's own nickname and the opponent's name as the
// last fight named it.

#include <string>

class BaseUi;

// Writes the own nickname into the label `own` and the opponent's name into `other`; with `playerFont`
// both switch to the font for text that players type.
void showVersusNames(BaseUi& panel, const std::string& own, const std::string& other, bool playerFont);
