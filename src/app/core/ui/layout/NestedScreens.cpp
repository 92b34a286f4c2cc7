/*
 * Keeps one process-wide set of three maker functions and forwards each static call to the
 * matching one. Installing replaces the whole set, so a maker passed empty clears the earlier one.
 * When its maker is empty, a class lookup gives null and a growth query a default vector, while a
 * plain screen throws.
 */
#include "app/core/ui/layout/NestedScreens.h"

#include <stdexcept>

#include "engine/core/ResetRegistry.h"

namespace {
struct Makers {
    NestedScreens::ByClass byClass;
    NestedScreens::Plain plain;
    NestedScreens::Growth growth;
};

Makers& makers() {
    static Makers installed;
    return installed;
}
const engine::ResetRegistry::Entry kReset{"NestedScreens", engine::ResetRegistry::Layer::Game,
                                          [] { makers() = Makers{}; }};
}  // namespace

void NestedScreens::install(ByClass byClass, Plain plain, Growth growth) {
    makers() = {std::move(byClass), std::move(plain), std::move(growth)};
}

std::shared_ptr<engine::Node> NestedScreens::byClass(const std::string& className) {
    return makers().byClass ? makers().byClass(className) : nullptr;
}

std::shared_ptr<engine::Node> NestedScreens::plain(const std::string& path) {
    if (!makers().plain) throw std::logic_error("no maker of nested screens is installed");
    return makers().plain(path);
}

engine::Vec2 NestedScreens::growth(engine::Node& node) {
    return makers().growth ? makers().growth(node) : engine::Vec2{};
}
