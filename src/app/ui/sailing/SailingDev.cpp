/*
 * Reads an opener's first argument and loads the tasks before its screen is made.
 */
#include "app/ui/sailing/SailingDev.h"

#include "app/network/GameRequests.h"

namespace sailing {

const nlohmann::json& firstArgument(const nlohmann::json& args) {
    // Static, so that the returned reference stays valid when there is no first argument.
    static const nlohmann::json none;
    return args.is_array() && !args.empty() ? args.front() : none;
}

void fetchTasksFirst(const nlohmann::json&, DevOpener::Ready ready) {
    GameRequests::unguarded().offlineGettasksinfo(DevOpener::whenAnswered(std::move(ready)));
}

}  // namespace sailing
