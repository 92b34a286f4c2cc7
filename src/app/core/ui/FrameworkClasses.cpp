#include "app/core/ui/FrameworkClasses.h"

#include <nlohmann/json.hpp>

void FrameworkClasses::registerAll() {
    // A plain screen of the layout path given as its one argument.
    engine::ClassRegistry::instance().add<BaseUi>(
        "BaseUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
            std::string path;
            if (args.is_array() && !args.empty() && args[0].is_string()) path = args[0].get<std::string>();
            return BaseUi::make<BaseUi>(path);
        });
}
