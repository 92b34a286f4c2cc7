#pragma once
// The screen-test fixture with the lists' test layouts searched first, a panel on the running scene for a
// list to fill, and cells that count how often they were built.

#include <memory>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "engine/ui/Panel.h"
#include "support/ScreenTest.h"

namespace lists_test {

constexpr int kMostFrames = 600;

// A cell screen with one button, `buyButton`, whose taps it counts.
class ListCellUi : public BaseListViewCellUi {
  public:
    ListCellUi() : BaseListViewCellUi(uiPath("test", "ListCellUi")) {
        setHandler("buyButtonClick", [this] { ++bought; });
    }
    int bought = 0;
};

class ListsTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/core/ui/lists/fixtures");
    }

    // A panel of `size` at the scene's origin.
    engine::Panel& panel(engine::Size size) {
        auto p = engine::Panel::create(size);
        scene->addChild(p);
        return *p;
    }

    // A builder of plain cells of `size` that counts its builds.
    std::function<std::shared_ptr<engine::Node>()> counted(engine::Size size = {10, 10}) {
        return [this, size] {
            ++builds;
            auto node = std::make_shared<engine::Node>();
            node->setContentSize(size);
            return node;
        };
    }

    int builds = 0;
};

}  // namespace lists_test
