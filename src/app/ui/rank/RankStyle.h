#pragma once
// What the two ranking rows share: the four rank styles (ranks 1, 2 and 3 their own strip and digit
// image, every other rank, also one below 1, the green strip with the number as text) and the reading of
// a row's fields, which draws a blank for a field that is missing or of another kind.

#include <nlohmann/json.hpp>
#include <string>

class BaseUi;

namespace rankStyle {

// The style of a rank: 1, 2 or 3, else 4.
int styleOf(const nlohmann::json& rank);
// Shows the rank's panel and hides the others; the fourth writes the rank into `numLabel` (blank when the
// row has no whole rank).
void show(BaseUi& row, const nlohmann::json& rank);

// A row field as text: a text as it stands, a whole number in digits, anything else blank.
std::string text(const nlohmann::json& row, const char* field);

// The portrait picture of a row's `pic` through the player's portrait paths; blank without one.
std::string portrait(const nlohmann::json& row);

}  // namespace rankStyle
