#pragma once
// The become-stronger guide: category "1" to "5" in tab order -> {`name`: the text key of its tab,
// `rows`: [{`title`, `desc`: text keys, `icon`: picture, `open`: the name of the screen that the row's go
// button opens through openDialogUi}]}.

#include <nlohmann/json_fwd.hpp>

#include "app/config/gameConfig/GameConfigStore.h"

class strongerCfg : public TableView<strongerCfg> {
  public:
    static constexpr const char* tableName = "strongerCfg";

    // The categories from "1" up to the first missing one.
    static int categoryCount();
    // Category `index` (from 1), or null.
    static const nlohmann::json& category(int index) { return row(index); }
};
