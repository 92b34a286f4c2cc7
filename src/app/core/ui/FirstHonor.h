#pragma once
// The decoration of a ranking's first place: a soft glow behind the node, slowly swelling and fading in a
// loop, as a child under kFirstHonorTag. Decorating a node again replaces its glow.

namespace engine {
class Node;
}

inline constexpr int kFirstHonorTag = 71;
inline constexpr const char* kFirstHonorGlow = "ccs/UiImages/common/firstHonor_glow.png";

void setFirstHonor(engine::Node* node);
