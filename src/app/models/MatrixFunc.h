#pragma once
// The matrix formations as their screens show them: a formation's bonus at its level, the next level's
// gain and cost with the refusals of the level-up, and the star steps' totals and list. The formation
// levels and the number of star steps reached are the matrix model's; callers pass them in (a formation
// without a level is locked).

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace MatrixFunc {

// The bonus `bonus` (1 or 2) of formation `formation` (1 to 6): the value at level 1 plus the gain per level
// for each level above 1, the value at level 1 while locked; nothing when the formation has no such bonus.
std::optional<double> formationBonus(int formation, int bonus, std::optional<long long> level);
// "+" and the gain per level, or "Max" at the highest level.
std::string nextGainText(int formation, int bonus, std::optional<long long> level);
// The highest formation level: the number of cost rows.
long long maxLevel();

struct Cost {
    std::string item;
    double count = 0;
    double gold = 0;
};
// What the next level costs (row 2 for a locked formation); nothing at the highest level.
std::optional<Cost> levelUpCost(std::optional<long long> level);
// The text key that refuses a level-up, in order: the player's level below the matrix's unlock level, the
// highest level, too few manuals, too little gold; nothing when the level-up may go.
std::optional<std::string> levelUpRefusal(double playerLevel, std::optional<long long> level,
                                          double manualsHeld, double gold);

// The number of star steps: the rows of the step table.
int starSteps();
// Attribute type -> summed bonus of the star steps 1 to `reached`.
std::map<int, double> starTotals(int reached);
// "+" and the total over 100 and "%".
std::string starTotalText(double total);
// The achievement list: a header then its steps, those still to reach first.
struct ListEntry {
    std::string header;  // the header's text key; empty for a step
    int step = 0;
};
std::vector<ListEntry> achievementList(int reached);

}  // namespace MatrixFunc
