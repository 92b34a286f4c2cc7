/*
 * Gives a plain node a size and a name, and prints that name in its description as a JSON string.
 */
#include "engine/ui/StandIn.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<StandIn> StandIn::create(const std::string& standsFor, Size size) {
    auto node = std::make_shared<StandIn>();
    node->standsFor_ = standsFor;
    node->setContentSize(size);
    return node;
}

std::string StandIn::describe() const {
    return Node::describe() + " for=" + nlohmann::json(standsFor_).dump();
}

}  // namespace engine
