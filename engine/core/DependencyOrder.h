#pragma once
// Puts named items in an order in which each comes after the items it depends on. Where no dependency
// decides, names come in the order of their text, so the order is the same whatever order the items were
// registered in. A cycle, or a dependency on a name that is not among the items, is told back so that the
// owner can report it; the order then still holds every name once, the names of the cycle last.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct DependencyOrder {
    std::vector<std::string> order;
    // A cycle of dependencies from a name back to itself (the first name repeated last); empty when none.
    std::vector<std::string> cycle;
    // Each dependency on a name that is not an item: the item, then the name it depends on.
    std::vector<std::pair<std::string, std::string>> unknown;

    bool ok() const { return cycle.empty() && unknown.empty(); }

    // Each item's name with the names it depends on.
    static DependencyOrder of(const std::map<std::string, std::vector<std::string>>& dependsOn);
};

}  // namespace engine
