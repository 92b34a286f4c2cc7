/*
 * Looks nodes up through weak references, so an unknown name and a node already destroyed both
 * give null; the pointer from get keeps nothing alive.
 */
#include "app/core/ui/layout/LayoutFields.h"

#include "engine/scene/Node.h"
#include "engine/scene/Timeline.h"

void LayoutFields::set(const std::string& name, const std::shared_ptr<engine::Node>& node) {
    fields_[name] = node;
}

engine::Node* LayoutFields::get(std::string_view name) const {
    return lock(name).get();
}

std::shared_ptr<engine::Node> LayoutFields::lock(std::string_view name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : it->second.lock();
}
