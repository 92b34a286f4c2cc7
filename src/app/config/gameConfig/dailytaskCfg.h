#pragma once
// The daily tasks: key "t" + kind -> {`num` the target, `r` the reward, `sortId` the place in the list,
// `minlv`, `maxlv`, `showlv`, `dtype` the kind, `point` the score it adds, `icon` in "ccs/UiImages/icon/"}.

#include "app/config/gameConfig/GameConfigStore.h"

class dailytaskCfg : public TableView<dailytaskCfg> {
  public:
    static constexpr const char* tableName = "dailytaskCfg";
};
