#pragma once
// The fixture of the dialog tests: a scene test with the test layouts of fixtures/ccs/ui/test searched
// first.

#include <memory>
#include <string>

#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "support/ScreenTest.h"

namespace dialogs_test {

// A dialog of a test layout, named after it.
class TestDialog : public BaseDialog {
  public:
    explicit TestDialog(const std::string& name) : BaseDialog(uiPath("test", name)) {}
};

class DialogTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/core/ui/dialogs/fixtures");
        setNextUserLeadHandler([this] { ++leadSteps; });
    }

    std::shared_ptr<TestDialog> open(const std::string& name, int order = BaseDialog::kDefaultOrder) {
        auto dialog = BaseUi::make<TestDialog>(name);
        dialog->show(order);
        return dialog;
    }
    // A touch that begins and ends at a point of the design canvas, with a frame between.
    void press(engine::Vec2 point) {
        touch.down(1, point);
        runFrames(1);
        touch.up(1, point);
    }

    int leadSteps = 0;
};

}  // namespace dialogs_test
