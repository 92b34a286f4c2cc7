#pragma once
// How the task screens acknowledge a claim and show a chest's contents: the shared reward dialog with the
// reward string under a title, one confirm button.

#include <string>

namespace taskRewards {

inline constexpr const char* kClaimedTitle = "storage_getreward_title";
inline constexpr const char* kPreviewTitle = "dailytask_chestPreview";

void show(const std::string& titleKey, const std::string& rewards);

}  // namespace taskRewards
