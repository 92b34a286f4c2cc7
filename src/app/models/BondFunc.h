#pragma once
// The ship bonds as their screens show them: the bonds of a ship type with the owned types marked, the
// catalogue's order of inactive then active bonds, and the totals of the active bonds' bonuses. A type
// counts as owned when any update of this login brought it (`Tank::getAllTanksId`); a bond is active when
// the blueprint model's bond data holds it.

#include <map>
#include <string>
#include <vector>

namespace BondFunc {

struct Member {
    std::string type;
    bool owned = false;
};
struct Bonus {
    int type = 0;
    double value = 0;
    std::string text;  // the attribute's name, "+" and the value by the display rule
};
struct Bond {
    std::string id;
    std::string name;
    std::vector<Member> members;
    bool complete = false;  // every member owned
    std::vector<Bonus> bonuses;
};

// The bonds of the type's `entanglement` list, in its order; none for a type without bonds.
std::vector<Bond> typeBonds(const std::string& type);
bool isActive(const std::string& bondId);
// Every bond id: the inactive ones, then the active ones, each by `sortId`.
std::vector<std::string> catalogueOrder();
// Attribute type -> summed bonus over the active bonds.
std::map<int, double> activeTotals();
// A summary entry: "+" and the total, a percentage type as the total over its divisor and "%".
std::string totalText(int type, double total);

}  // namespace BondFunc
