#pragma once
// The fixture of the shared dialogs' behaviour: the shared layouts' scene test with the game data tables,
// the English texts and the common configuration loaded, so that boxes, toasts and the exit summary read
// what they read in the client.

#include "SharedLayoutsTestSupport.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"

namespace shared_layouts_test {

class CommonDialogsTest : public SharedLayoutsTest {
  protected:
    void SetUp() override {
        SharedLayoutsTest::SetUp();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
    }

    // The height of the box that a message box is.
    static double boxHeight(BaseUi& box) { return box.findField("dialogPanel")->contentSize().height; }
};

}  // namespace shared_layouts_test
