#pragma once
// The ship texts that every shipyard row shows beside its icon: the name in the quality's colour, the
// quality as a number before a star, and the quality's name in brackets in the same colour.

#include <string>

class BaseUi;

struct PaperRowTexts {
    const char* name = "tankNameLabel";
    const char* rank = "qualityTitleLabel";
    const char* colour = "colourLabel";

    void show(BaseUi& row, const std::string& shipName, int quality) const;
};
