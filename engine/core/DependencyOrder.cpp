/*
 * Orders names by repeatedly taking one that waits for nothing. `of` counts the known dependencies
 * of each name, then releases dependents as their counts reach zero. Names that never get there go
 * to findCycle, which extracts one cycle from them.
 */
#include "engine/core/DependencyOrder.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

using Graph = std::map<std::string, std::vector<std::string>>;

// A cycle among `left`, the names that could not be ordered: each of them depends on another of them.
std::vector<std::string> findCycle(const Graph& dependsOn, const std::set<std::string>& left) {
    std::vector<std::string> path;
    std::set<std::string> onPath;
    std::string at = *left.begin();
    // `left` must not be empty. Each step stays inside it, so a name must come round again.
    while (!onPath.count(at)) {
        path.push_back(at);
        onPath.insert(at);
        for (const auto& next : dependsOn.at(at))
            if (left.count(next)) {
                at = next;
                break;
            }
    }
    // Drops the names that only led into the cycle: the walk a, b, c, b gives b, c, b.
    std::vector<std::string> cycle(std::find(path.begin(), path.end(), at), path.end());
    cycle.push_back(at);
    return cycle;
}

}  // namespace

DependencyOrder DependencyOrder::of(const Graph& dependsOn) {
    DependencyOrder result;
    std::map<std::string, int> waitingFor;
    std::map<std::string, std::vector<std::string>> dependents;
    for (const auto& [name, dependencies] : dependsOn) {
        // Creates a zero count, so a name without dependencies still becomes ready.
        waitingFor[name];
        // The set removes repeats, so an unknown name listed twice is reported once.
        for (const auto& dependency : std::set<std::string>(dependencies.begin(), dependencies.end())) {
            if (!dependsOn.count(dependency)) {
                result.unknown.emplace_back(name, dependency);
                // An unknown dependency is not counted, or its item could never become ready.
                continue;
            }
            ++waitingFor[name];
            dependents[dependency].push_back(name);
        }
    }
    std::set<std::string> ready;
    for (const auto& [name, count] : waitingFor)
        if (count == 0) ready.insert(name);
    while (!ready.empty()) {
        std::string name = *ready.begin();
        ready.erase(ready.begin());
        result.order.push_back(name);
        for (const auto& dependent : dependents[name])
            if (--waitingFor[dependent] == 0) ready.insert(dependent);
    }
    if (result.order.size() < dependsOn.size()) {
        std::set<std::string> left;
        for (const auto& [name, count] : waitingFor)
            if (count > 0) left.insert(name);
        result.cycle = findCycle(dependsOn, left);
        // `left` also holds names that merely depend on a cycle.
        result.order.insert(result.order.end(), left.begin(), left.end());
    }
    return result;
}

}  // namespace engine
