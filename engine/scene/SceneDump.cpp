/*
 * Turns a node tree into indented text by walking it depth first, parents before children, all
 * lines appended to one string. A scene's own line is its class name, so its children start at
 * level one.
 */
#include "engine/scene/SceneDump.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {
// Deeper trees are cut with a marker line rather than recursing without end.
constexpr int kMaxDepth = 256;

void appendTree(std::string& out, const Node& node, int depth) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    // The limit counts from the starting depth a caller passes, not from the node.
    if (depth > kMaxDepth) {
        out += "...\n";
        return;
    }
    out += node.kind();
    out += ' ';
    out += node.describe();
    out += '\n';
    for (const auto& child : node.children())
        appendTree(out, *child, depth + 1);
}
}  // namespace

std::string dumpTree(const Node& node, int depth) {
    std::string out;
    appendTree(out, node, depth);
    return out;
}

std::string dumpScene(const Scene& scene) {
    std::string out = scene.className() + "\n";
    for (const auto& child : scene.children())
        appendTree(out, *child, 1);
    return out;
}

}  // namespace engine
