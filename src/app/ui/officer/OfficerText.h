#pragma once
// The texts and pictures the officer screens share: the name, its quality colour, the rank title, the
// country flag, the five fighting attributes in the order the stats list them, and the colours of lit and
// unlit lines.

#include <array>
#include <string>
#include <vector>

#include "app/models/OfficerRecord.h"
#include "engine/core/Geometry.h"

namespace officerText {

// The officer kind has a row in `officerCfg`; only such ids reach pictures and texts.
bool known(const std::string& id);
std::string name(const std::string& id);
long long quality(const std::string& id);
long long country(const std::string& id);
engine::Color3B qualityColour(long long quality);
// The rank title of promotion level `change`.
std::string rankTitle(long long change);
// The flag of a country in the form the ship flags take.
std::string flagImage(long long country);
// The quality's colour name in brackets: "(Purple)".
std::string qualityTag(long long quality);
// The ship classes the kind is good at, by name, joined by commas.
std::string goodAtText(const std::string& id);
// Specialty `n` (1 or 2) of the kind: the attribute's name and its bonus as shown.
std::string bonusLine(const std::string& id, int n);

// The pieces of the kind the player holds.
double piecesHeld(const std::string& id);
// Held pieces reach the kind's `pieceNum` and the kind is not owned.
bool composable(const std::string& id);
// The kinds held in pieces but not owned: composable first, then higher quality, then by id.
std::vector<std::string> composeList();
// The kinds that officer currency buys (`officerChargeCfg`), by `sortId`.
std::vector<std::string> exchangeList();
// The player's holding of officer currency 1 or 2.
double currencyHeld(int currency);

// One fighting attribute: its title key, its value in a stats record and its `officerCfg` columns.
struct Attribute {
    const char* titleKey;
    double OfficerRecord::Stats::*value;
    double OfficerRecord::Stats::*rate;
    const char* baseColumn;
    const char* rateColumn;
};
// Life, attack 1, defence 1, attack 2, defence 2: the order of the rows' titles 1 to 5.
const std::array<Attribute, 5>& attributes();
// The attribute's value for the kind `id` at `level` after `change` promotions; 0 past the columns.
double valueAt(const std::string& id, const Attribute& attribute, long long level, long long change);

// The green of lit lines and the grey of unlit ones.
engine::Color3B litColour();
constexpr engine::Color3B kUnlitColour{160, 160, 160};

}  // namespace officerText
