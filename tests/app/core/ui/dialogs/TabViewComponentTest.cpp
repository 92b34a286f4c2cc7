/*
 * Exercises TabViewComponent, which ties the named buttons of a tab panel to views in a content
 * panel. The fixture builds both panels and three buttons, then the component, whose callback
 * appends switched names to `switched`. Tests bind tabs first and then switch, either by name or
 * by a tap sent through `touch`, and read the result from button state, view visibility and the
 * counters. A tab is bound to a finished view or to a factory, and a factory may run at once, a
 * frame later, or as the action of a disabled tab.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "app/core/ui/TabViewComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace dialogs_test {
namespace {

// A tab's view that counts its show and hide hooks.
class TabView : public BaseUi, public TabViewHooks {
  public:
    // The layout path only gives the screen something to load; the tests look at visibility,
    // ticking and the two counters.
    TabView() : BaseUi(uiPath("test", "NoPanelDialog")) {}
    void onTabShow() override { ++shows; }
    void onTabHide() override { ++hides; }
    int shows = 0;
    int hides = 0;
};

class TabTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The panels belong to the inherited scene, so the base SetUp has to come first.
        tabPanel = engine::Panel::create({640, 100});
        contentPanel = engine::Panel::create({640, 800});
        scene->addChild(contentPanel);
        scene->addChild(tabPanel);
        const std::vector<std::pair<std::string, double>> tabs = {
            {"TXN_juniorButton", 120}, {"seniorButton", 100}, {"lockedButton", 120}};
        // The buttons start at x 60, 210 and 360, which differs from the positions resizeButton
        // gives them, so the layout test cannot pass on the starting values.
        double x = 60;
        for (const auto& [name, width] : tabs) {
            auto button = engine::Button::create();
            button->setName(name);
            button->ignoreContentAdaptWithSize(false);
            button->setContentSize({width, 60});
            button->setPosition({x, 50});
            x += 150;
            auto badge = std::make_shared<engine::Sprite>();
            // ResizeButtonLaysTheTabsOutInBindOrder finds the badge again by this name.
            badge->setName("REDPOINT_TEST");
            button->addChild(badge);
            tabPanel->addChild(button);
        }
        // The callback captures the fixture, so the component must not outlive it; TearDown drops
        // the component first.
        tabs_ = std::make_unique<TabViewComponent>(
            *tabPanel, *contentPanel, [this](const std::string& name) { switched.push_back(name); });
    }
    void TearDown() override {
        // The component was built on the two panels and goes before the base tears down what they
        // hang in.
        tabs_.reset();
        DialogTest::TearDown();
    }
    engine::Button* button(const std::string& name) {
        // A child that is not a Button gives null. The panel keeps ownership of the result.
        return dynamic_cast<engine::Button*>(tabPanel->getChildByName(name));
    }
    TabViewComponent& tabs() { return *tabs_; }

    std::shared_ptr<engine::Panel> tabPanel;
    std::shared_ptr<engine::Panel> contentPanel;
    std::vector<std::string> switched;
    std::unique_ptr<TabViewComponent> tabs_;
};

TEST_F(TabTest, AViewTabSwitchesByItsFullNameAndMarksItsButton) {
    auto junior = BaseUi::make<TabView>();
    auto senior = BaseUi::make<TabView>();
    tabs().bindTabAndView("TXN_juniorButton", junior);
    tabs().bindTabAndView("seniorButton", senior);
    // Binding a finished view parents it to the content panel and hides it at once, yet selects no
    // tab.
    EXPECT_FALSE(junior->isVisible());
    EXPECT_EQ(junior->parent(), contentPanel.get());
    EXPECT_FALSE(tabs().getCurrentTabName());

    tabs().switchTab("TXN_juniorButton");
    EXPECT_TRUE(junior->isVisible());
    // The current tab's button is disabled and dimmed, and is enabled again when another tab takes
    // over.
    EXPECT_FALSE(button("TXN_juniorButton")->isEnabled());
    EXPECT_FALSE(button("TXN_juniorButton")->isBright());

    ASSERT_TRUE(touch.tap(button("seniorButton")));
    EXPECT_FALSE(junior->isVisible());
    EXPECT_TRUE(senior->isVisible());
    EXPECT_TRUE(button("TXN_juniorButton")->isEnabled());
    EXPECT_EQ(tabs().getCurrentTabName(), "seniorButton");
    // Switches by name and by tap both reach the callback, while the click sound and the lead step
    // come from the tap alone, hence two names but counts of 1.
    EXPECT_EQ(switched, (std::vector<std::string>{"TXN_juniorButton", "seniorButton"}));
    EXPECT_EQ(clickSounds(), 1);
    EXPECT_EQ(leadSteps, 1);
}

TEST_F(TabTest, AnAnsyFactoryTabIsBuiltOneFrameAfterItsFirstSwitchAndOnlyOnce) {
    int builds = 0;
    auto view = BaseUi::make<TabView>();
    tabs().bindTabAndView("TXN_juniorButton", BaseUi::make<TabView>());
    tabs().bindTabAndView(
        "seniorButton",
        [&]() -> std::shared_ptr<engine::Node> {
            ++builds;
            return view;
        },
        true);
    tabs().switchTab("seniorButton");
    // The name changes within switchTab, but the view does not exist until the next frame, so
    // callers must expect a null tab here.
    EXPECT_EQ(tabs().getTab("seniorButton"), nullptr);
    EXPECT_EQ(tabs().getCurrentTabName(), "seniorButton");
    // Left again before the next frame: built on that frame, but stays hidden.
    tabs().switchTab("TXN_juniorButton");
    runFrames(1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(tabs().getTab("seniorButton"), view.get());
    EXPECT_FALSE(view->isVisible());
    tabs().switchTab("seniorButton");
    EXPECT_TRUE(view->isVisible());
    // Coming back reuses the built view, so further frames leave the count at 1.
    runFrames(2);
    EXPECT_EQ(builds, 1);
}

TEST_F(TabTest, AFactoryTabWithoutAnsyIsBuiltAtOnce) {
    auto view = BaseUi::make<TabView>();
    tabs().bindTabAndView("seniorButton", [&]() -> std::shared_ptr<engine::Node> { return view; });
    // Binding a factory does not run it; without the third argument switchTab runs it before
    // returning.
    EXPECT_EQ(tabs().getTab("seniorButton"), nullptr);
    tabs().switchTab("seniorButton");
    EXPECT_EQ(tabs().getTab("seniorButton"), view.get());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->parent(), contentPanel.get());
}

TEST_F(TabTest, ADisabledTabRunsItsFactoryAndLeavesTheCurrentTab) {
    auto junior = BaseUi::make<TabView>();
    int toasts = 0;
    tabs().bindTabAndView("TXN_juniorButton", junior);
    // The last argument marks the tab as disabled. Its factory then acts as an action: it runs on
    // each attempt and its null result leaves the current tab alone.
    tabs().bindTabAndView(
        "lockedButton",
        [&]() -> std::shared_ptr<engine::Node> {
            ++toasts;
            return nullptr;
        },
        false, true);
    tabs().switchTab("TXN_juniorButton");
    ASSERT_TRUE(touch.tap(button("lockedButton")));
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(tabs().getCurrentTabName(), "TXN_juniorButton");
    EXPECT_TRUE(junior->isVisible());
    // The button stays enabled, so the action can be triggered again.
    EXPECT_TRUE(button("lockedButton")->isEnabled());
    EXPECT_EQ(leadSteps, 1);

    tabs().switchTab("lockedButton");
    EXPECT_EQ(toasts, 2) << "a switch by name passes the same gate";
    EXPECT_EQ(tabs().getCurrentTabName(), "TXN_juniorButton");

    // An action that opens the tab binds it again, replacing the rule that holds the action.
    auto senior = BaseUi::make<TabView>();
    // The rebinding happens while this lambda is running, and the lambda goes on to switch and
    // return afterwards. It holds `senior` by value, so the view stays alive with it.
    tabs().bindTabAndView(
        "lockedButton",
        [&, senior]() -> std::shared_ptr<engine::Node> {
            tabs().bindTabAndView("lockedButton", senior);
            tabs().switchTab("lockedButton");
            return nullptr;
        },
        false, true);
    ASSERT_TRUE(touch.tap(button("lockedButton")));
    EXPECT_EQ(tabs().getCurrentTabName(), "lockedButton");
    EXPECT_TRUE(senior->isVisible());
}

TEST_F(TabTest, HiddenTabsPauseTheirTicksUnlessDontStopTick) {
    for (bool dontStop : {false, true}) {
        SCOPED_TRACE(dontStop);
        TabViewComponent component(*tabPanel, *contentPanel);
        if (dontStop) component.setDontStopTick();
        auto junior = BaseUi::make<TabView>();
        auto senior = BaseUi::make<TabView>();
        component.bindTabAndView("TXN_juniorButton", junior);
        component.bindTabAndView("seniorButton", senior);
        runFrames(1);
        // Binding alone hides the view but does not pause it; the pause comes with the switch
        // away.
        ASSERT_TRUE(junior->isInTick());
        component.switchTab("TXN_juniorButton");
        component.switchTab("seniorButton");
        // The hooks fire in both rounds, whatever the tick setting: junior is hidden once here and
        // shown twice by the end.
        EXPECT_EQ(junior->isInTick(), dontStop);
        EXPECT_EQ(junior->hides, 1);
        EXPECT_EQ(senior->shows, 1);
        component.switchTab("TXN_juniorButton");
        EXPECT_TRUE(junior->isInTick());
        EXPECT_EQ(junior->shows, 2);
        // Both rounds share the content panel, so the views are taken out before the next
        // component binds its own.
        junior->removeFromParent();
        senior->removeFromParent();
    }
}

TEST_F(TabTest, ResizeButtonLaysTheTabsOutInBindOrder) {
    tabs().bindTabAndView("TXN_juniorButton", BaseUi::make<TabView>());
    tabs().bindTabAndView("seniorButton", BaseUi::make<TabView>());
    tabs().bindTabAndView("lockedButton", BaseUi::make<TabView>());
    tabs().resizeButton();
    // The first tab starts at 25 and the next one begins 5 past the previous edge: 25 + 120 + 5 =
    // 150, then 150 + 100 + 5 = 255. Swapping two binds would change these numbers.
    const std::vector<std::pair<std::string, double>> expected = {
        {"TXN_juniorButton", 25}, {"seniorButton", 150}, {"lockedButton", 255}};
    for (const auto& [name, left] : expected) {
        SCOPED_TRACE(name);
        engine::Button* tab = button(name);
        EXPECT_DOUBLE_EQ(tab->position().x, left);
        EXPECT_DOUBLE_EQ(tab->position().y, 50);
        EXPECT_EQ(tab->anchorPoint(), (engine::Vec2{0, 0.5}));
        engine::Node* badge = tab->getChildByName("REDPOINT_TEST");
        // The badge sits 7.5 in from the top right corner: for a button 120 by 60 that is (112.5,
        // 52.5).
        EXPECT_EQ(badge->position(), (engine::Vec2{tab->contentSize().width - 7.5, 52.5}));
        EXPECT_EQ(badge->contentSize(), (engine::Size{25, 25}));
    }
}

TEST_F(TabTest, AnUnboundTabIsLoggedAndChangesNothing) {
    tabs().bindTabAndView("TXN_juniorButton", BaseUi::make<TabView>());
    tabs().switchTab("TXN_juniorButton");
    // A name without a binding is reported in the log, and the current tab is kept.
    tabs().switchTab("missingButton");
    EXPECT_EQ(tabs().getCurrentTabName(), "TXN_juniorButton");
    EXPECT_TRUE(loggedLineWith("missingButton"));
}

}  // namespace
}  // namespace dialogs_test
