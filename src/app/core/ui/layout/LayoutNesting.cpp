#include "app/core/ui/layout/LayoutNesting.h"

#include <algorithm>
#include <set>
#include <vector>

#include "app/core/ui/layout/LayoutCache.h"
#include "app/core/ui/layout/LayoutModule.h"
#include "engine/core/Log.h"

namespace {

struct Build {
    std::vector<std::string> building;
    // One for each layout being built: what the screens nested in it fit against.
    std::vector<std::optional<engine::Size>> displays;
    std::size_t nodes = 0;
    std::set<std::string> reported;
};

Build& current() {
    static Build build;
    return build;
}

// One line per build and fault: a layout that nests itself twice would otherwise say so at every node
// that names it, and a spent build at every screen it leaves out.
void report(const std::string& key, const std::string& path, const std::string& why) {
    if (!current().reported.insert(key).second) return;
    const auto& building = current().building;
    engine::log("layout ", building.empty() ? path : building.back(), ": ", why);
}

bool refusal(const std::string& path, std::size_t nodes) {
    Build& build = current();
    if (std::find(build.building.begin(), build.building.end(), path) != build.building.end()) {
        report("nests " + path, path,
               "the nested layout " + path +
                   " is already being built (a layout that nests itself); it is left out");
        return true;
    }
    if (build.building.size() >= LayoutNesting::kMaxNesting) {
        report("depth", path,
               "screens nested more than " + std::to_string(LayoutNesting::kMaxNesting) + " deep; " + path +
                   " is not built");
        return true;
    }
    if (build.nodes + nodes > LayoutNesting::kMaxNodes) {
        report("nodes", path,
               "the build would make more than " + std::to_string(LayoutNesting::kMaxNodes) +
                   " nodes; the rest of its nested screens is left out");
        // Spent: the screens still to come are left out without building what they can no longer hold.
        build.nodes = LayoutNesting::kMaxNodes;
        return true;
    }
    return false;
}

}  // namespace

LayoutNesting::LayoutNesting(const std::string& path, std::size_t nodes) {
    if (refusal(path, nodes)) return;
    admitted_ = true;
    Build& build = current();
    outermost_ = build.building.empty();
    build.building.push_back(path);
    build.displays.push_back(build.displays.empty() ? std::nullopt : build.displays.back());
    build.nodes += nodes;
}

LayoutNesting::~LayoutNesting() {
    Build& build = current();
    if (admitted_) {
        build.building.pop_back();
        build.displays.pop_back();
    }
    if (build.building.empty()) build = Build{};
}

void LayoutNesting::setNestedDisplay(engine::Size display) {
    if (admitted_) current().displays.back() = display;
}

std::optional<engine::Size> LayoutNesting::nestedDisplay() {
    const Build& build = current();
    return build.displays.empty() ? std::nullopt : build.displays.back();
}

bool LayoutNesting::mayNest(const std::string& path) {
    // Refused here, a screen is not made at all: refused when it builds, it would stand empty.
    const auto module = LayoutCache::instance().module(path);
    return !refusal(path, module ? std::max<std::size_t>(module->nodes().size(), 1) : 1);
}
