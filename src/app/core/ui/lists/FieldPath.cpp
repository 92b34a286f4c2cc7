/*
 * Resolves a dotted path to a node, one step at a time from a start node, or returns a null node
 * with the reason. A name step looks for a field, a held node, a map of cells or a named
 * descendant; a step of digits picks a cell counted from 1. `findOnScene` first picks the start by
 * class name and leaves the remaining steps to `find`. The nodes returned are plain pointers that
 * own nothing.
 */
#include "app/core/ui/lists/FieldPath.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"

namespace {

using engine::Node;

// An empty path gives one empty step, and "a..b" gives "a", "" and "b", so `find` can refuse empty
// steps. The steps are views into `path` and must not outlive it.
std::vector<std::string_view> stepsOf(std::string_view path) {
    std::vector<std::string_view> steps;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        steps.push_back(
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return steps;
        start = dot + 1;
    }
}

// Only plain digits count, so "-1" is looked up as a name, while "0" is a place that `find` then
// refuses.
bool isPlace(std::string_view step) {
    return !step.empty() &&
           std::all_of(step.begin(), step.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The field may hold the node weakly, shared or raw, and each type has to be asked for by itself.
// An expired weak pointer gives null, which lets `find` go on to its other lookups.
Node* heldNode(const Node& owner, const std::string& name) {
    if (auto* weak = owner.userFieldAs<std::weak_ptr<Node>>(name)) return weak->lock().get();
    if (auto* shared = owner.userFieldAs<std::shared_ptr<Node>>(name)) return shared->get();
    if (auto* raw = owner.userFieldAs<Node*>(name)) return *raw;
    return nullptr;
}

Node* fieldOf(const Node& owner, const std::string& name) {
    const auto* screen = dynamic_cast<const BaseUi*>(&owner);
    return screen ? screen->findField(name) : nullptr;
}

// The cell at `place` (from 1) of a list view; nullptr with the reason in `error`.
Node* cellOfList(Node& list, int place, const std::string& listName, std::string& error) {
    const std::string where = "cell " + std::to_string(place) + " of " + listName;
    if (auto* lazy = dynamic_cast<ListView*>(&list)) {
        const auto& cells = lazy->cells();
        // `find` passes only places from 1 up, so the subtraction below cannot wrap around.
        if (static_cast<std::size_t>(place) > cells.size()) {
            error = "there is no " + where + " (it has " + std::to_string(cells.size()) + ")";
            return nullptr;
        }
        const auto& holder = cells[static_cast<std::size_t>(place - 1)];
        if (auto* built = dynamic_cast<ListViewCell*>(holder.get())) {
            if (!built->ui()) error = where + " is not built yet";
            return built->ui();
        }
        if (holder->children().empty()) {
            error = where + " is empty";
            return nullptr;
        }
        return holder->children().front().get();
    }
    if (auto* toolkit = dynamic_cast<engine::ListView*>(&list)) {
        Node* item = toolkit->getItem(static_cast<std::size_t>(place - 1));
        if (!item) error = "there is no " + where + " (it has " + std::to_string(toolkit->itemCount()) + ")";
        return item;
    }
    error = listName + " is no list, so it has no cell " + std::to_string(place);
    return nullptr;
}

// The screen of that class nearest the scene's top: breadth first, the front-most child first.
Node* shownScreen(engine::Scene& scene, std::string_view className) {
    std::vector<Node*> level{&scene};
    while (!level.empty()) {
        std::vector<Node*> next;
        for (Node* node : level) {
            const auto& children = node->children();
            // Walking backwards also fills `next` in that order, so deeper levels keep it among
            // the children of one node.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                auto* screen = dynamic_cast<BaseUi*>(it->get());
                if (screen && screen->className() == className) return screen;
                next.push_back(it->get());
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

FieldPath::Found failed(std::string error) {
    return {nullptr, std::move(error)};
}

}  // namespace

FieldPath::Found FieldPath::find(Node& root, std::string_view path) {
    const std::vector<std::string_view> steps = stepsOf(path);
    Node* node = &root;
    // Set while the last step named a map of cells. `node` then still points at the map's owner,
    // and the next step must be a place.
    const Cells* cells = nullptr;
    std::string named = "the start";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string step(steps[i]);
        if (step.empty()) return failed("the path \"" + std::string(path) + "\" has an empty step");
        if (isPlace(step)) {
            int place = 0;
            // A number too large for an int sets `error` and is refused like place 0.
            auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), place);
            if (error != std::errc() || place < 1)
                return failed("cells are counted from 1; there is no cell " + step + " of " + named);
            if (cells) {
                // In a map the place is the key itself, not a position, so cell 3 can be found
                // while 1 and 2 are absent.
                auto entry = cells->find(place);
                node = entry == cells->end() ? nullptr : entry->second.lock().get();
                if (!node) return failed("cell " + step + " of " + named + " is not built");
                cells = nullptr;
            } else {
                std::string why;
                node = cellOfList(*node, place, named, why);
                if (!node) return failed(why);
            }
            named = named + "." + step;
            continue;
        }
        if (cells) return failed(named + " is a list of cells: the next step is a cell's place, not " + step);
        named = step;
        // The order decides when a name fits more than one: a screen's own field comes first, then
        // a node or a cell map in the user fields, and last a search of the whole subtree.
        if (Node* next = fieldOf(*node, step)) {
            node = next;
        } else if (Node* held = heldNode(*node, step)) {
            node = held;
        } else if (const auto* list = node->userFieldAs<Cells>(step)) {
            cells = list;
        } else if (Node* descendant = FieldPath::namedDescendant(*node, step)) {
            node = descendant;
        } else {
            return failed("no field \"" + step + "\" on the way to \"" + std::string(path) + "\"");
        }
    }
    // A map is not a node, so a path that ends on one has nothing to return.
    if (cells) return failed(named + " is a list of cells: the path names no cell of it");
    return {node, {}};
}

// Searches level by level, so the match nearest to `root` wins, and on one level the earlier
// child. The name of `root` itself is not tested.
Node* FieldPath::namedDescendant(Node& root, std::string_view name) {
    std::vector<Node*> level{&root};
    while (!level.empty()) {
        std::vector<Node*> next;
        for (Node* node : level)
            for (const auto& child : node->children()) {
                if (child->name() == name) return child.get();
                next.push_back(child.get());
            }
        level = std::move(next);
    }
    return nullptr;
}

// For "Shop.items.3.title" the start is the scene or screen of class "Shop", and `find` gets
// "items.3.title". If "items" is a lazy list, 3 picks `cells[2]`, and "title" is looked up from
// that cell's screen. The scene's own class is tried before the screens shown on it.
FieldPath::Found FieldPath::findOnScene(engine::Scene& scene, std::string_view path) {
    const std::size_t dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    Node* start = first == scene.className() ? &scene : shownScreen(scene, first);
    if (!start)
        return failed("neither the scene nor a screen shown on it is of class \"" + std::string(first) +
                      "\"");
    // Without a dot the path names just the start; passing an empty rest to `find` would fail as
    // an empty step.
    if (dot == std::string_view::npos) return {start, {}};
    return find(*start, path.substr(dot + 1));
}
