#pragma once
// The task chains: key "t" + kind + step ("t0401") -> {`v` the count asked, `r` the reward, `tty` the
// condition's kind, `aty` 1 for a threshold held in `need` or 2 for an action done `v` times, `unlock` the
// tasks it opens}. The main tasks (`maintaskCfg`) share the row's form and its texts.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class taskCfg : public TableView<taskCfg> {
  public:
    static constexpr const char* tableName = "taskCfg";

    // The target of a task row: `need` for a threshold, `v` for an action; nothing for a row without one.
    static std::optional<long long> target(const nlohmann::json& row);
    // The task's text by its kind, "task_desc_" + `tty`, with the target.
    static std::string description(const nlohmann::json& row);
};
