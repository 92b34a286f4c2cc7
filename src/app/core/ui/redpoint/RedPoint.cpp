/*
 * Shows a badge picture and binds it to a key; extend gives the same binding to an existing node
 * of another kind.
 */
#include "app/core/ui/redpoint/RedPoint.h"

#include "app/core/ui/layout/LayoutResHelper.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(RedPoint, RedPoint, std::string);

// Only stores the key and shows the picture; the binding is made in create.
RedPoint::RedPoint(std::string key) : key_(std::move(key)) {
    showPicture(kImage);
}

std::shared_ptr<RedPoint> RedPoint::create(const std::string& key) {
    auto badge = std::make_shared<RedPoint>(key);
    extend(*badge, key);
    return badge;
}

engine::Node& RedPoint::extend(engine::Node& node, const std::string& key) {
    LayoutResHelper::bindRedPoint(node, key);
    return node;
}
