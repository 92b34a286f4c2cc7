#pragma once
// The paintings (paint schemes), keyed by painting id: quality, bonus, remould and break-up fields, the
// pieces that make one, the head icon (`icon`), portrait (`piccorner`), the ship it dresses (`equipfor`)
// and the ship's pictures in it (`pic`, `pic_small`, `pic_fight`, `pic_main`).

#include "app/config/gameConfig/GameConfigStore.h"

class paintingCfg : public TableView<paintingCfg> {
  public:
    static constexpr const char* tableName = "paintingCfg";
};
