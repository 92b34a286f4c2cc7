#pragma once
// A box that stands for a part of the client that is not there yet, such as a screen whose class is not
// built: drawn as a placeholder of its size with the name of what it stands for, as a missing picture is,
// so that a screenshot shows where the part goes. It takes no touches.

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class StandIn : public Node {
  public:
    static std::shared_ptr<StandIn> create(const std::string& standsFor, Size size);

    std::string kind() const override { return "StandIn"; }
    std::string describe() const override;

    const std::string& standsFor() const { return standsFor_; }

  private:
    std::string standsFor_;
};

}  // namespace engine
