/*
 * Opens the shared reward dialog with three arguments in fixed order: the translated title, the
 * untranslated reward string and the confirm-only mode.
 */
#include "app/ui/tasks/TaskRewards.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/scenes/SceneDialogs.h"

namespace taskRewards {

namespace {
constexpr int kConfirmOnly = 1;
}

void show(const std::string& titleKey, const std::string& rewards) {
    SceneDialogs::open("CommonGetRewardDialog",
                       nlohmann::json::array({getlocal(titleKey), rewards, kConfirmOnly}));
}

}  // namespace taskRewards
