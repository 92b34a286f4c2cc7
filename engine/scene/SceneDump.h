#pragma once
// A text picture of a scene for headless runs and tests: the scene's class name on the first line, then
// every node below it, one a line, indented two spaces a level, as "<kind> <describe()>".

#include <string>

namespace engine {

class Node;
class Scene;

std::string dumpScene(const Scene& scene);
// The lines of `node`'s subtree (the node itself first) at `depth` levels of indentation.
std::string dumpTree(const Node& node, int depth = 0);

}  // namespace engine
