/*
 * Checks who gets the back key and how a wait layer holds off touches. Key listeners are attached
 * to nodes in the scene and write what they hear into one list, so its order shows the path of a
 * key from front to back. The wait layer tests put a button under the layer and count its taps,
 * running frames to let time limits pass.
 */
#include "engine/ui/Button.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/WaitLayer.h"
#include "support/Throwing.h"

using namespace engine;

namespace {

class KeyAndWaitTest : public ui_test::UiTest {
  protected:
    // A node whose back-key listener records its name and answers `handles`.
    Node* backListener(const std::string& name, bool handles, int z = 0) {
        auto node = std::make_shared<Node>();
        auto listener = std::make_shared<KeyListener>();
        // The name is captured by value, because the listener outlives this call. Answering true
        // keeps the key from the nodes behind; false passes it on.
        listener->onKeyReleased = [this, name, handles](KeyCode key) {
            heard.push_back(name + (key == KeyCode::Back ? " back" : " other"));
            return handles;
        };
        KeyDispatcher::instance().attach(*node, listener);
        return add(std::move(node), nullptr, z);
    }

    // The handler keeps the raw pointer, so the counter must outlive the button.
    Button* button(int* taps) {
        auto b = Button::create();
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize({100, 50});
        b->setPosition(200, 300);
        b->addClickEventListener([taps](Widget&) { ++*taps; });
        return add(std::move(b));
    }

    std::vector<std::string> heard;
};

TEST_F(KeyAndWaitTest, BackGoesToTheFrontMostListenerThatTakesIt) {
    backListener("scene layer", true);
    // With z 10 the dialog is in front and hears the key first. It answers false, so the scene
    // layer hears it too.
    Node* dialog = backListener("dialog", false, 10);
    touch.pressBack();
    EXPECT_EQ(heard, (std::vector<std::string>{"dialog back", "scene layer back"}));
    // Escape on a desktop is the back key; keys that are not back reach no listener.
    heard.clear();
    // The listeners write " back" just for KeyCode::Back, so Escape has already been turned into
    // Back when it reaches them. Enter would have left " other" in the list.
    KeyDispatcher::instance().keyReleased(KeyCode::Escape);
    KeyDispatcher::instance().keyReleased(KeyCode::Enter);
    EXPECT_EQ(heard, (std::vector<std::string>{"dialog back", "scene layer back"}));
    // A hidden or removed node hears nothing.
    heard.clear();
    // One press is made with the dialog hidden and one with it removed, so the scene layer is
    // heard twice and the dialog not at all.
    dialog->setVisible(false);
    touch.pressBack();
    dialog->removeFromParent();
    touch.pressBack();
    EXPECT_EQ(heard, (std::vector<std::string>{"scene layer back", "scene layer back"}));
}

// A listener that throws is logged, the back key goes on to the next one, and the next press is heard.
TEST_F(KeyAndWaitTest, AThrowingBackListenerIsLoggedAndTheKeyGoesOn) {
    for (const auto& c : testing_support::throwCases()) {
        SCOPED_TRACE(c.name);
        // Sets the scene up anew for each case, with TearDown at the end of the pass, so listeners
        // of the case before do not answer.
        SetUp();
        heard.clear();
        std::vector<std::string> lines;
        // Set after SetUp to gather this case's lines. The sink refers to a local list and is
        // cleared before that list goes out of scope.
        engine::Log::setSink([&](const std::string& line) { lines.push_back(line); });
        backListener("scene layer", true);
        auto node = std::make_shared<Node>();
        auto listener = std::make_shared<KeyListener>();
        listener->onKeyReleased = [&](KeyCode) -> bool {
            heard.push_back("dialog back");
            // The throw comes before the return, so the listener gives no answer and the key goes
            // on as if it had been declined.
            c.raise();
            return true;
        };
        KeyDispatcher::instance().attach(*node, listener);
        add(std::move(node), nullptr, 10);
        touch.pressBack();
        // The second press shows that the listener is still attached after it threw: each press is
        // heard by both nodes and logs one line.
        touch.pressBack();
        engine::Log::setSink({});
        EXPECT_EQ(heard, (std::vector<std::string>{"dialog back", "scene layer back", "dialog back",
                                                   "scene layer back"}));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("a key listener: " + c.logged), std::string::npos) << lines[0];
        TearDown();
    }
}

TEST_F(KeyAndWaitTest, WaitLayerBlocksTapsUntilItsTimeLimit) {
    int taps = 0;
    button(&taps);
    // A swipe layer that sees touches before the buttons is blocked as well.
    int swiped = 0;
    auto swipe = std::make_shared<Node>();
    auto listener = std::make_shared<TouchListener>();
    // Counts the touch and declines it, so that a tap which is not blocked reaches both this node
    // and the button.
    listener->onBegan = [&swiped](const Touch&) {
        ++swiped;
        return false;
    };
    // A lower number is served earlier, so at -1000 this listener comes before the buttons. The
    // wait layer has to block it as well.
    TouchDispatcher::instance().attach(*swipe, listener, -1000);
    add(std::move(swipe));

    auto layer = WaitLayer::create();
    layer->setTimeLimit(10);
    // Taken before the layer is moved into the scene; it shows later that the layer was freed and
    // not just hidden.
    std::weak_ptr<WaitLayer> weak = layer;
    add(std::move(layer), nullptr, 1000);
    touch.tapAt({200, 300});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(swiped, 0);
    // Ten seconds are 600 frames at 60 a second: after 590 the layer still blocks, and 12 more
    // carry it past the limit.
    touch.runFrames(590);
    touch.tapAt({200, 300});
    EXPECT_EQ(taps, 0);
    touch.runFrames(12);
    EXPECT_TRUE(weak.expired());
    touch.tapAt({200, 300});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(swiped, 1);
}

TEST_F(KeyAndWaitTest, WaitLayerWithoutALimitStaysUntilRemoved) {
    int taps = 0;
    button(&taps);
    auto layer = WaitLayer::create();
    WaitLayer* w = add(std::move(layer), nullptr, 1000);
    // Thirty seconds, to show that there is no built-in limit.
    touch.runFrames(60 * 30);
    touch.tapAt({200, 300});
    EXPECT_EQ(taps, 0);
    // A limit given later counts from then; clearing it keeps the layer.
    w->setTimeLimit(1);
    w->clearTimeLimit();
    // Two seconds, past the one-second limit that was set and cleared.
    touch.runFrames(120);
    EXPECT_EQ(w->parent(), scene.get());
    w->removeFromParent();
    touch.tapAt({200, 300});
    EXPECT_EQ(taps, 1);
}

}  // namespace
