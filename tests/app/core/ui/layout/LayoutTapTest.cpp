/*
 * Drives taps through screens built from the test layouts and checks which handler runs, whether
 * the click sound plays and what the two global touch flags do. The fixture shows a fresh
 * TapScreen for each test, with a TapFrameUi nested in it, while cell screens are made by the test
 * that needs them. A tap finds its handler by field name plus "Click". The flags are globals
 * shared by buttons and lists, so a test that raises one must lower it before expecting a tap to
 * count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

using layout_test::LayoutTest;

namespace {

// Only okButton gets a handler here. The layout's cancelButton is left without one, which the
// tests for late and absent handlers rely on.
class TapScreen : public BaseUi {
  public:
    TapScreen() : BaseUi(uiPath("test", "TapUi")) { FLEET_HANDLERS(TapScreen, okButtonClick); }
    std::vector<std::string> taps;

  private:
    void okButtonClick() { taps.push_back("ok"); }
};

class TapFrameUi : public BaseUi {
  public:
    TapFrameUi() : BaseUi(uiPath("test", "TapFrameUi")) {
        setHandler("closeButtonClick", [] { ++closes; });
    }
    // Static, so a test can count closes without reaching the nested instance that the layout
    // creates.
    static int closes;
};
int TapFrameUi::closes = 0;

class TapCellUi : public BaseUi {
  public:
    TapCellUi() : BaseUi(uiPath("test", "TapCellUi")) {
        setHandler("buyButtonClick", [this] { ++bought; });
    }
    int bought = 0;

  protected:
    // This sets the class apart from a plain screen: marking it as a list cell takes effect, while
    // TapScreen stays unmarked in the list cell test.
    bool isCellScreen() const override { return true; }
};

// The list views' rule for the two touch flags, on a plain toolkit list.
void followListTouches(engine::ListView& list) {
    // Other touch types, such as moves, leave both flags as they were, so the begin flag stays up
    // from Began until the touch ends or is cancelled.
    list.addTouchEventListener([](engine::Widget&, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Began) {
            buttonGlobalDisable = false;
            listViewGlobalTouchBegin = true;
        } else if (type == engine::TouchEventType::Ended || type == engine::TouchEventType::Canceled) {
            buttonGlobalDisable = false;
            listViewGlobalTouchBegin = false;
        }
    });
}

class LayoutTapTest : public LayoutTest {
  protected:
    void SetUp() override {
        LayoutTest::SetUp();
        TapFrameUi::closes = 0;
        // The class must be registered before the screen is shown, because building the TapUi
        // layout creates the nested frame by this name.
        registerScreen<TapFrameUi>("TapFrameUi");
        ui = show<TapScreen>();
    }
    std::shared_ptr<TapScreen> ui;
};

TEST_F(LayoutTapTest, ATapRunsTheHandlerNamedAfterTheFieldThenPlaysTheClick) {
    ASSERT_TRUE(tap(*ui, "okButton"));
    EXPECT_EQ(ui->taps, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(clickSounds(), 1);
    ASSERT_TRUE(tap(*ui, "frameUi.closeButton"));
    EXPECT_EQ(TapFrameUi::closes, 1);
    // The nested button's click stays with its own screen: the outer screen still has only its
    // first tap.
    EXPECT_EQ(ui->taps.size(), 1u);
    EXPECT_EQ(clickSounds(), 2);
}

TEST_F(LayoutTapTest, AHandlerReplacedAfterConstructionIsTheOneThatRuns) {
    // The second handler wins, so the lookup happens at the tap and is not fixed when the screen
    // is built.
    ui->setHandler("okButtonClick", [this] { ui->taps.push_back("replaced"); });
    ASSERT_TRUE(tap(*ui, "okButton"));
    EXPECT_EQ(ui->taps, (std::vector<std::string>{"replaced"}));
    ui->setHandler("cancelButtonClick", [this] { ui->taps.push_back("cancel"); });
    ASSERT_TRUE(tap(*ui, "cancelButton"));
    EXPECT_EQ(ui->taps, (std::vector<std::string>{"replaced", "cancel"}));
}

TEST_F(LayoutTapTest, NoHandlerMeansNoSound) {
    // A true result from tap does not mean that a handler ran; it is true here with none set. The
    // handler list and the sound count tell the difference.
    ASSERT_TRUE(tap(*ui, "cancelButton"));
    ui->removeHandler("okButtonClick");
    ASSERT_TRUE(tap(*ui, "okButton"));
    EXPECT_TRUE(ui->taps.empty());
    EXPECT_EQ(clickSounds(), 0);
}

TEST_F(LayoutTapTest, TapsDoNothingWhileAListIsDragged) {
    buttonGlobalDisable = true;
    ASSERT_TRUE(tap(*ui, "okButton"));
    EXPECT_TRUE(ui->taps.empty());
    EXPECT_EQ(clickSounds(), 0);
    // Without this the second tap would be dropped like the first, since nothing else in the test
    // lowers the flag.
    buttonGlobalDisable = false;
    ASSERT_TRUE(tap(*ui, "okButton"));
    EXPECT_EQ(ui->taps.size(), 1u);
}

TEST_F(LayoutTapTest, AListCellsButtonCountsOnlyWhenTheTouchBeganOnTheList) {
    auto list = BaseUi::createListView(*ui->field("listPanel"), 1);
    followListTouches(*list);
    auto cell = BaseUi::make<TapCellUi>();
    cell->setListViewCell(true);
    list->pushBackCustomItem(cell);
    // A cell's button lets the touch through, so the list beneath also gets Began and raises the
    // begin flag. An ordinary button such as okButton keeps the touch to itself.
    EXPECT_FALSE(cell->field<engine::Button>("buyButton")->isSwallowTouches());
    EXPECT_TRUE(ui->field<engine::Button>("okButton")->isSwallowTouches());
    ASSERT_TRUE(tap(*cell, "buyButton"));
    EXPECT_EQ(cell->bought, 1);
    // The end of the tap has lowered the flag again, so the stray cell below starts without it.
    EXPECT_FALSE(listViewGlobalTouchBegin);

    // A cell screen whose touch did not begin on a list.
    auto stray = BaseUi::make<TapCellUi>();
    stray->setListViewCell(true);
    stray->setPosition(0, 800);
    scene->addChild(stray);
    ASSERT_TRUE(tap(*stray, "buyButton"));
    EXPECT_EQ(stray->bought, 0);
    // The one sound is from the first cell; the refused tap adds none.
    EXPECT_EQ(clickSounds(), 1);

    // A plain screen that a list marks as its cell keeps its buttons' taps: they take the touch, so the list
    // never sees it begin.
    auto page = BaseUi::make<TapScreen>();
    markListViewCell(*page);
    EXPECT_FALSE(page->isListViewCell());
    scene->addChild(page);
    ASSERT_TRUE(tap(*page, "okButton"));
    EXPECT_EQ(page->taps.size(), 1u);
}

TEST_F(LayoutTapTest, AHandlerThatThrowsIsLoggedAndTheScreenGoesOn) {
    ui->setHandler("okButtonClick", [] { throw std::runtime_error("a reply field was missing"); });
    ASSERT_TRUE(tap(*ui, "okButton"));
    EXPECT_TRUE(loggedLineWith("okButtonClick"));
    EXPECT_TRUE(loggedLineWith("a reply field was missing"));
    // A throwing handler still counts as run, so its click sounds, unlike a button with no
    // handler.
    EXPECT_EQ(clickSounds(), 1);
    ui->setHandler("cancelButtonClick", [this] { ui->taps.push_back("cancel"); });
    ASSERT_TRUE(tap(*ui, "cancelButton"));
    EXPECT_EQ(ui->taps, (std::vector<std::string>{"cancel"}));
}

TEST_F(LayoutTapTest, AHandlerThatClosesItsOwnScreenFinishesAndTheClickStillPlays) {
    std::weak_ptr<TapScreen> weak = ui;
    ui->setHandler("okButtonClick", [this] {
        ui->removeFromParent();
        ui.reset();
    });
    // The button is found beforehand and tapped directly, because the handler empties ui during
    // the tap and no reference to the screen may be used after that.
    engine::Node* ok = find(*weak.lock(), "okButton");
    ASSERT_NE(ok, nullptr);
    touch.tap(ok);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(clickSounds(), 1);
}

}  // namespace
