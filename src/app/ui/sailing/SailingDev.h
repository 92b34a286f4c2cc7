#pragma once
// What the development openers of the sailing screens share: the first command-line argument, and the
// task list fetched before a screen of one task is made.

#include <nlohmann/json.hpp>

#include "app/dev/DevOpener.h"

namespace sailing {

const nlohmann::json& firstArgument(const nlohmann::json& args);
// The request of an opener: "offlinetask.gettasksinfo", so that the model holds the tasks.
void fetchTasksFirst(const nlohmann::json& args, DevOpener::Ready ready);

}  // namespace sailing
