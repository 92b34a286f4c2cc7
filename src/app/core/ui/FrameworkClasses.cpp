#include "app/core/ui/FrameworkClasses.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/BaseListViewCellUi.h"
#include "app/core/ui/BasePageViewCellUi.h"

namespace {
// A screen of class `T` of the layout path given as its one argument.
template <class T>
void addWithPath(const std::string& name) {
    engine::ClassRegistry::instance().add<BaseUi>(
        name, [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
            std::string path;
            if (args.is_array() && !args.empty() && args[0].is_string()) path = args[0].get<std::string>();
            return BaseUi::make<T>(path);
        });
}
}  // namespace

void FrameworkClasses::registerAll() {
    addWithPath<BaseUi>("BaseUi");
    addWithPath<BaseListViewCellUi>("BaseListViewCellUi");
    addWithPath<BasePageViewCellUi>("BasePageViewCellUi");
}
