#pragma once
// The burning fire around an attack button: two looping emitters, the node's children under the tags 1
// and 2 (kFireTags), flames rising along the bottom edge and sparks flickering over the whole box. Setting
// the fire again replaces the two emitters, so one button never burns twice.

namespace engine {
class Node;
}

inline constexpr int kFireTags[] = {1, 2};

void setFireSurround(engine::Node& node);
