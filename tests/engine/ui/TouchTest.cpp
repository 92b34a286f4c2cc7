/*
 * Sends touches through the dispatcher and checks who hears them, in what order, and whether a
 * button counts a tap. Listeners with a negative priority come first, then the widgets in the
 * scene from front to back, then positive priorities; one that swallows a touch keeps it from
 * those behind it. Tests drive single fingers through `touch` and call the dispatcher directly for
 * several at once. Tap counters and `heard` lists live in the test and are written by callbacks,
 * so they must outlive the nodes that use them.
 */
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/SceneDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class TouchTest : public ui_test::UiTest {
  protected:
    // A 100 x 50 button centred at (x, y) that counts its taps.
    Button* button(Node* parent, double x, double y, int* taps) {
        // Adapting to the content is switched off before the size is set, so that the button keeps
        // its 100 x 50. The tap counter is held by pointer and must stay valid as long as the
        // button can be touched. A null parent puts the button straight into the scene.
        auto b = Button::create();
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize({100, 50});
        b->setPosition(x, y);
        b->addClickEventListener([taps](Widget&) { ++*taps; });
        return add(std::move(b), parent);
    }

    // A node with a listener at `priority` that records what it hears.
    Node* recorder(int priority, std::vector<std::string>& heard, const std::string& name,
                   bool swallow = false) {
        // The callbacks copy the name, as the argument may be a temporary, but refer to the
        // caller's `heard`. Returning true claims the touch, and that is why the node also hears
        // how it ends. Without `swallow` the touch still travels on to others.
        auto node = std::make_shared<Node>();
        auto listener = std::make_shared<TouchListener>();
        listener->setSwallowTouches(swallow);
        listener->onBegan = [&heard, name](const Touch&) {
            heard.push_back(name + " began");
            return true;
        };
        listener->onEnded = [&heard, name](const Touch&) { heard.push_back(name + " ended"); };
        listener->onCancelled = [&heard, name](const Touch&) { heard.push_back(name + " cancelled"); };
        TouchDispatcher::instance().attach(*node, listener, priority);
        return add(std::move(node));
    }
};

TEST_F(TouchTest, ATapIsATouchThatEndsOnTheButton) {
    // The button covers x 150 to 250 and y 275 to 325. A tap needs both the first and the last
    // point inside; leaving in between does no harm if the finger returns. The corner (150, 325)
    // still belongs to the button.
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // began, moves..., ended
        int taps;
    } cases[] = {
        {"press and lift on it", {{200, 300}, {200, 300}}, 1},
        {"lift off it", {{200, 300}, {400, 300}}, 0},
        {"slide off and lift off it", {{200, 300}, {400, 300}, {400, 300}}, 0},
        {"slide off, back on, lift", {{200, 300}, {400, 300}, {210, 310}, {210, 310}}, 1},
        {"begin beside it", {{300, 300}, {200, 300}}, 0},
        {"edge of the box", {{150, 325}, {150, 325}}, 1},
    };
    for (const auto& c : cases) {
        int taps = 0;
        Button* b = button(nullptr, 200, 300, &taps);
        touch.down(0, c.path.front());
        // Sends only the points between the first and the last, so a path of two points has no
        // move at all. The lift is then judged by its own position: a press on the button and a
        // lift at (400, 300) is no tap.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i)
            touch.move(0, c.path[i]);
        touch.up(0, c.path.back());
        EXPECT_EQ(taps, c.taps) << c.what;
        EXPECT_FALSE(b->isHighlighted()) << c.what;
        b->removeFromParent();
    }
}

TEST_F(TouchTest, PressedLookWhileTheFingerIsOnTheButton) {
    int taps = 0;
    Button* b = button(nullptr, 200, 300, &taps);
    touch.down(0, {200, 300});
    EXPECT_EQ(b->look(), Button::Look::Pressed);
    touch.move(0, {400, 300});
    EXPECT_EQ(b->look(), Button::Look::Normal);
    touch.move(0, {200, 300});
    EXPECT_EQ(b->look(), Button::Look::Pressed);
    // The cancel comes while the finger is on the button, where a lift would have been a tap.
    touch.cancel(0, {200, 300});
    EXPECT_EQ(b->look(), Button::Look::Normal);
    EXPECT_EQ(taps, 0);
}

TEST_F(TouchTest, NoTapOnHiddenDisabledOrClippedButtons) {
    // Each case changes one thing about a panel and button that would otherwise be tapped at the
    // world point (200, 300).
    struct Case {
        const char* what;
        std::function<void(Panel& parent, Button& b)> setUp;
    } cases[] = {
        {"hidden button", [](Panel&, Button& b) { b.setVisible(false); }},
        {"hidden parent", [](Panel& p, Button&) { p.setVisible(false); }},
        {"disabled button", [](Panel&, Button& b) { b.setEnabled(false); }},
        {"disabled parent widget", [](Panel& p, Button&) { p.setEnabled(false); }},
        {"cut off by a clipping parent",
         [](Panel& p, Button& b) {
             // Centred at x 120, the button spans 70 to 170, so a part of it still shows within
             // the panel. The touch lands on the hidden part, and that alone has to rule out the
             // tap.
             p.setClippingEnabled(true);
             b.setPosition(120, 20);  // the tap point falls outside the 100 x 100 panel
         }},
        {"scaled to nothing", [](Panel&, Button& b) { b.setScale(0); }},
    };
    for (const auto& c : cases) {
        auto panel = Panel::create({100, 100});
        panel->setPosition(150, 250);
        Panel* p = add(std::move(panel));
        int taps = 0;
        Button* b = button(p, 50, 50, &taps);
        c.setUp(*p, *b);
        // The point is worked out after the case's change, so it follows a moved button to its
        // middle. At scale 0 every local point falls on the same world point, and there is no way
        // back from world to local coordinates.
        touch.tapAt(b->convertToWorldSpace({50, 25}));
        EXPECT_EQ(taps, 0) << c.what;
        p->removeFromParent();
    }
}

TEST_F(TouchTest, SwallowingPanelStopsTouchesFromReachingWhatLiesUnder) {
    for (bool swallow : {true, false}) {
        int taps = 0;
        button(nullptr, 200, 300, &taps);
        auto cover = Panel::create({640, 960});
        cover->setTouchEnabled(true);
        cover->setSwallowTouches(swallow);
        Panel* c = add(std::move(cover));
        touch.tapAt({200, 300});
        EXPECT_EQ(taps, swallow ? 0 : 1) << "swallow " << swallow;
        c->removeFromParent();
        // The button holds a pointer to this round's `taps`, so it has to leave the scene before
        // the counter goes out of scope.
        scene->removeAllChildren();
    }
}

TEST_F(TouchTest, FrontMostTakesTheTouchFirst) {
    int back = 0, front = 0;
    // The two buttons overlap from x 160 to 250, and the tap at 205 hits both. With equal z-order
    // the one added later is in front.
    Button* first = button(nullptr, 200, 300, &back);
    button(nullptr, 210, 300, &front);
    touch.tapAt({205, 300});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    // A higher z-order puts the earlier button in front.
    first->setLocalZOrder(5);
    touch.tapAt({205, 300});
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);
}

TEST_F(TouchTest, NegativeFixedPriorityHearsFirstAndPositiveOnlyWhatIsLeft) {
    std::vector<std::string> heard;
    int taps = 0;
    // Attached in a different order from the one expected below, to show that priority decides and
    // not the time of attaching.
    recorder(1, heard, "late");
    button(nullptr, 200, 300, &taps);
    recorder(-1000, heard, "swipe");
    touch.tapAt({200, 300});
    EXPECT_EQ(taps, 1);
    // The swipe layer hears the touch without swallowing it, so the button still gets its tap. The
    // button does swallow it, and nothing is left for the late listener.
    EXPECT_EQ(heard, (std::vector<std::string>{"swipe began", "swipe ended"}));
    // Beside the button nothing swallows, so the late listener hears it too, after the swipe layer.
    heard.clear();
    touch.tapAt({500, 800});
    // The phases are not mixed: both listeners hear the beginning before either hears the end.
    EXPECT_EQ(heard, (std::vector<std::string>{"swipe began", "late began", "swipe ended", "late ended"}));
}

TEST_F(TouchTest, AButtonInsideAListHearsTheEndBeforeTheList) {
    std::vector<std::string> heard;
    auto list = ListView::create({300, 400});
    list->setPosition(100, 100);
    list->addTouchEventListener([&heard](Widget&, TouchEventType t) {
        if (t == TouchEventType::Ended || t == TouchEventType::Canceled) heard.push_back("list end");
    });
    auto cell = Button::create();
    cell->ignoreContentAdaptWithSize(false);
    cell->setContentSize({300, 100});
    // The cell lets the touch through; otherwise the list would never hear of it and there would
    // be no order to compare.
    cell->setSwallowTouches(false);
    cell->addTouchEventListener([&heard](Widget&, TouchEventType t) {
        if (t == TouchEventType::Ended || t == TouchEventType::Canceled) heard.push_back("cell end");
    });
    Button* c = cell.get();
    list->pushBackCustomItem(std::move(cell));
    add(std::move(list));
    touch.tap(c);
    EXPECT_EQ(heard, (std::vector<std::string>{"cell end", "list end"}));
}

TEST_F(TouchTest, MultiTouchSeesEveryFingerByItsId) {
    std::vector<std::string> heard;
    auto node = std::make_shared<Node>();
    auto listener = std::make_shared<MultiTouchListener>();
    // Makes one callback per phase. Each writes a line with the phase and the ids it was given, so
    // the result shows both the grouping of fingers and the order of calls.
    auto record = [&heard](const char* phase) {
        return [&heard, phase](const std::vector<Touch>& touches) {
            std::string line = phase;
            for (const Touch& t : touches)
                line += " " + std::to_string(t.id);
            heard.push_back(line);
        };
    };
    listener->onBegan = record("began");
    listener->onMoved = record("moved");
    listener->onEnded = record("ended");
    listener->onCancelled = record("cancelled");
    TouchDispatcher::instance().attach(*node, listener);
    add(std::move(node));

    // Ids and points are matched by their place in the two lists: finger 3 is at (10, 10), finger
    // 7 at (50, 50).
    auto& input = TouchDispatcher::instance();
    input.touchesBegan({3, 7}, {{10, 10}, {50, 50}});
    input.touchesMoved({3, 7}, {{12, 10}, {48, 50}});
    input.touchesCancelled({7}, {{48, 50}});
    EXPECT_FALSE(input.isDown(7));
    EXPECT_TRUE(input.isDown(3));
    // A cancelled finger is gone: its moves are ignored until it begins again.
    input.touchesMoved({3, 7}, {{14, 10}, {46, 50}});
    // Finger 7 may begin again under the same id after its cancel and is then reported like a new
    // one. The lift of both fingers leaves no touch behind.
    input.touchesBegan({7}, {{60, 60}});
    input.touchesEnded({3, 7}, {{14, 10}, {60, 60}});
    EXPECT_EQ(input.touchCount(), 0u);
    EXPECT_EQ(heard, (std::vector<std::string>{"began 3 7", "moved 3 7", "cancelled 7", "moved 3", "began 7",
                                               "ended 3 7"}));
}

TEST_F(TouchTest, TouchesTheButtonsSwallowAreKeptFromMultiTouchListeners) {
    int taps = 0;
    button(nullptr, 200, 300, &taps);
    std::vector<int> began;
    auto node = std::make_shared<Node>();
    auto listener = std::make_shared<MultiTouchListener>();
    listener->onBegan = [&began](const std::vector<Touch>& touches) {
        for (const Touch& t : touches)
            began.push_back(t.id);
    };
    TouchDispatcher::instance().attach(*node, listener);
    add(std::move(node));
    // Both fingers begin in one call. Finger 0 lands on the button and is taken out of the group,
    // so the listener receives a shorter list with finger 1 only.
    TouchDispatcher::instance().touchesBegan({0, 1}, {{200, 300}, {500, 800}});
    EXPECT_EQ(began, (std::vector<int>{1}));
}

TEST_F(TouchTest, ACancelledTouchEndsForItsListenerWithoutATap) {
    int taps = 0;
    Button* b = button(nullptr, 200, 300, &taps);
    touch.down(0, {200, 300});
    ASSERT_TRUE(b->isTouched());
    TouchDispatcher::instance().cancelAll();
    EXPECT_FALSE(b->isTouched());
    // The dispatcher no longer knows this finger, so a lift right on the button comes too late to
    // be a tap.
    touch.up(0, {200, 300});
    EXPECT_EQ(taps, 0);
}

TEST_F(TouchTest, AButtonThatLeftTheSceneBeforeTheLiftHearsACancel) {
    int taps = 0;
    auto b = Button::create();
    b->ignoreContentAdaptWithSize(false);
    b->setContentSize({100, 50});
    b->setPosition(200, 300);
    b->addClickEventListener([&taps](Widget&) { ++taps; });
    // A second reference keeps the button alive after it leaves the scene, so its state can still
    // be read at the end.
    std::shared_ptr<Button> keep = b;
    add(std::move(b));
    touch.down(0, {200, 300});
    keep->removeFromParent();
    // The lift is at the very spot of the press; only the button's absence from the scene stops it
    // from counting.
    touch.up(0, {200, 300});
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(keep->isTouched());
}

TEST_F(TouchTest, AHandlerMayRemoveItsOwnScreen) {
    // The click closes the panel that holds the button: the button goes while its handler runs.
    auto screen = Panel::create({640, 960});
    Panel* s = add(std::move(screen));
    int taps = 0;
    Button* b = button(s, 200, 300, &taps);
    // Replaces the counting listener that button() installed: with both in place one tap would
    // count 2. The count goes up before the removal, which may destroy the button and this
    // callback with it.
    b->addClickEventListener([s, &taps](Widget&) {
        ++taps;
        s->removeFromParent();
    });
    touch.tapAt({200, 300});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(scene->childCount(), 0u);
    // The same spot is tapped again to show that the removed button no longer receives anything.
    touch.tapAt({200, 300});
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchTest, ListenersAndCallbacksThatThrowAreLoggedAndTheTouchGoesOn) {
    // A listener in front of the button throws as the touch begins: it counts as not claiming it.
    auto front = std::make_shared<Node>();
    auto listener = std::make_shared<TouchListener>();
    // The return type is spelled out because a body that only throws would give void, which does
    // not fit a callback that returns bool.
    listener->onBegan = [](const Touch&) -> bool { throw std::runtime_error("listener failed"); };
    TouchDispatcher::instance().attach(*front, listener, -1);
    add(std::move(front));
    int taps = 0;
    Button* b = button(nullptr, 200, 300, &taps);
    touch.tapAt({200, 300});
    EXPECT_EQ(taps, 1);

    // The button's own click throws: the button is left as a finished tap leaves it.
    b->addClickEventListener([](Widget&) { throw std::runtime_error("click failed"); });
    // Fails at the beginning of the touch, while the click callback fails at its end. The tap
    // below therefore goes through both failures in turn.
    b->addTouchEventListener([](Widget&, TouchEventType type) {
        if (type == TouchEventType::Began) throw std::runtime_error("touch callback failed");
    });
    touch.tapAt({200, 300});
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_FALSE(TouchDispatcher::instance().isDown(0));
    // Finding "click failed" as well shows that the earlier failure in the touch callback did not
    // keep the click from being delivered.
    for (const char* what : {"listener failed", "touch callback failed", "click failed"})
        EXPECT_NE(
            std::find_if(logs.begin(), logs.end(),
                         [what](const std::string& line) { return line.find(what) != std::string::npos; }),
            logs.end())
            << what;

    // A new button elsewhere checks that the dispatcher still works normally after the exceptions.
    int others = 0;
    button(nullptr, 400, 300, &others);
    touch.tapAt({400, 300});
    EXPECT_EQ(others, 1);
}

TEST_F(TouchTest, DriverTapsByPointerFieldPathAndName) {
    auto screen = Panel::create({640, 960});
    screen->setName("Node");
    int taps = 0;
    Button* ok = button(screen.get(), 200, 300, &taps);
    ok->setName("XYN_okButton");
    // A screen keeps its fields as user fields; the field name drops the code.
    screen->setUserField("okButton", std::weak_ptr<Node>(ok->weak_from_this()));
    add(std::move(screen));

    // The three ways lead to the same button: by pointer, by the screen's name and field, and by
    // the node's own name. Each adds one tap, which makes 3.
    EXPECT_TRUE(touch.tap(ok));
    EXPECT_TRUE(touch.tapField("Node.okButton"));
    EXPECT_TRUE(touch.tapNamed("XYN_okButton"));
    EXPECT_EQ(taps, 3);
    EXPECT_FALSE(touch.tapField("Node.closeButton"));
    // A failed lookup returns false and names the missing field in the error, so a failing test
    // can tell what it was looking for.
    EXPECT_NE(touch.lastError().find("closeButton"), std::string::npos);
    ok->setVisible(false);
    // The driver refuses a hidden button and says so by its result; the count stays at 3.
    EXPECT_FALSE(touch.tap(ok));
    EXPECT_EQ(taps, 3);
}

}  // namespace
