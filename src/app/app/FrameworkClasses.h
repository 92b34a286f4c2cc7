#pragma once
// The screen framework's classes in the class registry, registered under their names when the app starts
// and before the feature classes, each after its base: BaseUi first, then the dialog, list, page, tab and
// red-point classes as they join the framework. Layouts find nested screens by these names.
//
// Every screen class (dialogs and cells too) registers with base type BaseUi, so that a layout can nest
// it; `add<T>` registers a class made without arguments.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "engine/core/ClassRegistry.h"

class FrameworkClasses {
  public:
    static void registerAll();

    template <class T>
    static void add(const std::string& name) {
        engine::ClassRegistry::instance().add<BaseUi>(
            name, [](const nlohmann::json&) -> std::shared_ptr<BaseUi> { return BaseUi::make<T>(); });
    }
};
