#pragma once
// What the main scene needs of the tutorial overlay, which is made by its class name "UserLeadLayer"
// through the class registry (base type LeadLayer) and added to the main scene, its host, at z-order 100
// with tag 1101. The overlay finds its host as the scene it is added to.

#include <optional>

#include "engine/scene/Node.h"

class LeadLayer : public engine::Node {
  public:
    // Starts guide `guide`, at step `step` when given.
    virtual void setLeadId(long long guide, std::optional<long long> step = {}) = 0;
    // Moves the tutorial on when its current step waits for the action just done; nothing otherwise.
    virtual void setNextUserLead() = 0;
};
