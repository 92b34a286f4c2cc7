#pragma once
// The fixture of the shared dialogs' and item cells' layouts (res/ccs/ui/commonDialog): a scene test whose
// display takes the shape of the layout under test, the test layouts and particle file of fixtures/
// searched first, the picture size table loaded, and stand-ins for the owner classes that come later.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/config/PictureSizeTable.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Timeline.h"
#include "support/ScreenTest.h"

namespace shared_layouts_test {

inline const engine::Size kPortrait{640, 960};
inline const engine::Size kLandscape{1125, 750};

// An owner of one of the shared layouts, of the base its real owner has: it defines the handlers that the
// layout's buttons are bound to and notes the name of each that runs, and counts the timeline's events.
template <class Base>
class TestOwner : public Base {
  public:
    TestOwner(const std::string& name, const std::vector<std::string>& handlers)
        : Base(BaseUi::uiPath("commonDialog", name)), name_(name) {
        for (const auto& handler : handlers)
            this->setHandler(handler, [this, handler] { taps.push_back(handler); });
    }
    std::string className() const override { return name_; }

    std::vector<std::string> taps;
    int frameEvents = 0;

  protected:
    void onFrameEvent(const engine::FrameEvent&) override { ++frameEvents; }

  private:
    std::string name_;
};

using DialogOwner = TestOwner<BaseDialog>;
using PanelOwner = TestOwner<BaseUi>;
using CellOwner = TestOwner<BaseListViewCellUi>;

class SharedLayoutsTest : public testing_support::ScreenTest {
  protected:
    static constexpr int kShowFrames = 30;

    void SetUp() override {
        ScreenTest::SetUp();
        BaseDialog::resetShared();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/commonDialog/fixtures");
        loadPictureSizeTable();
    }
    void TearDown() override {
        BaseDialog::resetShared();
        ScreenTest::TearDown();
    }

    // The display takes the layout's canvas size, so that its nodes keep their design places.
    static void useDisplay(engine::Size size) { engine::Director::instance().setWinSize(size); }

    // A dialog of the layout, shown and past its show animation.
    std::shared_ptr<DialogOwner> openDialog(const std::string& name,
                                            const std::vector<std::string>& handlers = {}) {
        auto dialog = BaseUi::make<DialogOwner>(name, handlers);
        dialog->show();
        runFrames(kShowFrames);
        return dialog;
    }

    // Where a point of a node's own space lies on the scene.
    static engine::Vec2 onScene(const engine::Node& node, engine::Vec2 point) {
        return node.convertToWorldSpace(point);
    }
    // A node's box on the scene: its content box through its transforms.
    static engine::Rect boxOnScene(const engine::Node& node) {
        const engine::Size size = node.contentSize();
        const engine::Vec2 a = onScene(node, {0, 0});
        const engine::Vec2 b = onScene(node, {size.width, size.height});
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    }
};

}  // namespace shared_layouts_test
