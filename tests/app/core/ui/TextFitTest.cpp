// Texts kept to their box: a button's title and a boxed label's rows set in a smaller font while they run
// out of it, and in the design's size again once they fit.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/core/ui/TextFit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

std::shared_ptr<engine::Button> button(engine::Size size, int fontSize) {
    auto made = engine::Button::create();
    made->ignoreContentAdaptWithSize(false);
    made->setContentSize(size);
    made->setTitleFontSize(fontSize);
    return made;
}

TEST(TextFit, ATitleShrinksToItsButtonAndTakesTheDesignSizeAgainOnceItFits) {
    auto tab = button({124, 46}, 24);
    TextFit::setTitle(*tab, "Ranking rewards");
    EXPECT_LT(tab->titleLabel().fontSize(), 24);
    EXPECT_LE(tab->titleWidth(), 124);
    TextFit::setTitle(*tab, "Rules");
    EXPECT_EQ(tab->titleLabel().fontSize(), 24);

    // A tab's titles are designed larger than its layout's, and still fit it.
    TextFit::setDesignSize(*tab, 25);
    EXPECT_EQ(tab->titleLabel().fontSize(), 25);
    TextFit::setTitle(*tab, "Ranking rewards");
    EXPECT_LE(tab->titleWidth(), 124);
    TextFit::setTitle(*tab, "Rules");
    EXPECT_EQ(tab->titleLabel().fontSize(), 25);

    // Past the least size a title is left as wide as it is: it is never cut.
    TextFit::setTitle(*tab, "The whole fleet sails out to the far northern sea at dawn");
    EXPECT_EQ(tab->titleLabel().fontSize(), TextFit::kLeastFontSize);
    EXPECT_EQ(tab->titleText(), "The whole fleet sails out to the far northern sea at dawn");
}

TEST(TextFit, ABoxedLabelShrinksUntilItsRowsFitTheBox) {
    struct Case {
        const char* text;
        engine::Size box;
        bool shrinks;
    };
    for (const Case& c : std::vector<Case>{
             {"Heavy guns and thick armour: it stands its ground.", {300, 40}, true},
             {"Admiral Loopback", {150, 40}, true},
             {"Heavy guns", {300, 40}, false},
             // A width alone wraps and grows down as far as the text needs.
             {"Heavy guns and thick armour: it stands its ground.", {300, 0}, false},
             // No box: the label is as large as its text.
             {"Heavy guns and thick armour: it stands its ground.", {0, 0}, false},
         }) {
        auto label = engine::Label::create("", "", 24, c.box);
        TextFit::setText(*label, c.text);
        EXPECT_EQ(label->string(), c.text);
        EXPECT_EQ(label->fontSize() < 24, c.shrinks) << c.text;
        if (c.box.height > 0) {
            EXPECT_LE(label->layout().textHeight, c.box.height) << c.text;
        }
        TextFit::setText(*label, "Fleet");
        EXPECT_EQ(label->fontSize(), 24) << c.text;
    }
}

// A size the code sets is the text's own from then on: later writes fit from it, shrink below it for a text
// that does not fit and give it back once one does, for a label as for a button's title. The code may
// set the very size a fit had left, or one above the layout's.
TEST(TextFit, ASizeTheCodeSetsIsTheOneLaterWritesFitFrom) {
    constexpr const char* kLong = "Heavy guns and thick armour: it stands its ground.";
    struct Step {
        int codeSets;  // 0: none; -1: the size the text has now
        const char* text;
        int size;  // -1: below the size set last
    };
    const std::vector<Step> steps{
        {0, "", 24},    {18, nullptr, 18}, {0, "Fleet", 18}, {0, kLong, -1}, {0, "Fleet", 18},
        {0, kLong, -1}, {-1, nullptr, 0},  {0, "Fleet", 0},  {30, "", 30},   {0, "Fleet", 30},
    };
    struct Target {
        const char* name;
        std::function<void(const std::string&)> write;
        std::function<void(int)> setSize;
        std::function<int()> size;
    };
    auto label = engine::Label::create("", "", 24, {150, 40});
    auto tab = button({124, 46}, 24);
    const Target targets[] = {
        {"a label", [&](const std::string& t) { TextFit::setText(*label, t); },
         [&](int size) { label->setFontSize(size); }, [&] { return label->fontSize(); }},
        {"a title", [&](const std::string& t) { TextFit::setTitle(*tab, t); },
         [&](int size) { tab->setTitleFontSize(size); }, [&] { return tab->titleLabel().fontSize(); }},
    };
    for (const Target& target : targets) {
        int set = 24;
        int shrunk = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            SCOPED_TRACE(std::string(target.name) + ", step " + std::to_string(i + 1));
            if (step.codeSets != 0) {
                set = step.codeSets > 0 ? step.codeSets : target.size();
                target.setSize(set);
            }
            if (step.text) target.write(step.text);
            if (step.size == -1) {
                EXPECT_LT(target.size(), set);
                shrunk = target.size();
            } else {
                EXPECT_EQ(target.size(), step.size == 0 ? shrunk : step.size);
            }
        }
    }
}

// The room a label has about its place depends on its anchor: from its place to the parent's right edge
// for a left anchor, back to the left edge for a right one, and twice the nearer side for a centred one.
TEST(TextFit, TheRoomInTheParentFollowsTheAnchor) {
    struct Case {
        double anchor;
        double x;
        double room;
    } cases[] = {
        {0, 40, 80}, {1, 40, 40}, {0.5, 40, 80}, {0.5, 100, 40}, {0, 130, 0}, {1, -5, 0},
    };
    for (const Case& c : cases) {
        auto parent = std::make_shared<engine::Node>();
        parent->setContentSize({120, 40});
        auto label = engine::Label::create("Sub-Lieutenant", "", 24);
        label->setAnchorPoint({c.anchor, 0.5});
        label->setPosition(c.x, 20);
        EXPECT_DOUBLE_EQ(TextFit::roomInParent(*label), 0) << "no parent, no limit";
        parent->addChild(label);
        EXPECT_DOUBLE_EQ(TextFit::roomInParent(*label), c.room) << c.anchor << " at " << c.x;
    }
}

}  // namespace
