/*
 * Checks the node that lays marked-up text out as label pieces and icon sprites, and the
 * conversions that show a label's text through such a node. Text is split into runs, the runs
 * become child labels, and the tests read those children back for colour, order and place. A
 * conversion hides the label, adds the node under the label's parent and removes the node of the
 * conversion before it, so repeated updates leave one output. Heights are compared with the line
 * height of the font in use, not with fixed numbers.
 */
#include <gtest/gtest.h>

#include "UiUtilFixture.h"
#include "app/core/ui/text/RichTextNode.h"
#include "engine/media/FontCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichText.h"

using engine::Color3B;
using engine::Size;
using engine::Vec2;
using uiutil_test::UiUtilTest;
using Pieces = std::vector<std::string>;

namespace {

// The helpers compare a node through its children, so the tests rely on the labels being added in
// reading order.
class RichTextNodeTest : public UiUtilTest {
  protected:
    // The node's labels, in order: "text" in white, else "text@r,g,b".
    static Pieces pieces(const RichTextNode& node) {
        Pieces out;
        for (const auto& child : node.children()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            // Icons are children of the node as well and are passed over here; the icon test
            // collects them itself.
            if (!label) continue;
            const auto c = label->textColor();
            std::string line = label->string();
            // White is left out whether it comes from the default or from a tag, so
            // "[color=ffffff]7[/color]" reads just "7". Alpha is not compared.
            if (!(c.r == 255 && c.g == 255 && c.b == 255))
                line += "@" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
            out.push_back(line);
        }
        return out;
    }

    static double lineHeight(const RichTextNode& node) {
        // Asks for the font by the name and size in the node's own style, so the result follows
        // whatever font the node ended up with when it was given an empty name.
        return engine::FontCache::instance().font(node.style().fontName, node.style().fontSize).lineHeight();
    }

    // The RichTextNode children of `parent`.
    static std::vector<RichTextNode*> richChildren(const engine::Node& parent) {
        // The pointers are borrowed from the parent's children and hold only until a conversion
        // replaces the node.
        std::vector<RichTextNode*> out;
        for (const auto& child : parent.children())
            if (auto* rich = dynamic_cast<RichTextNode*>(child.get())) out.push_back(rich);
        return out;
    }

    // A label in a panel, as a layout makes it: wrapping at its box width, centred, outlined.
    engine::Label* addLabel(const std::string& text, double boxWidth = 300) {
        // Each call puts a new panel in the member; an earlier one lives on in the scene.
        panel = std::make_shared<engine::Node>();
        scene->addChild(panel);
        auto label = engine::Label::create(text, "", 24, {boxWidth, 0}, engine::TextAlignH::Center);
        // Not white, so that pieces shows the colour and a conversion that lost the label's colour
        // would be noticed.
        label->setTextColor({10, 20, 30, 255});
        label->enableOutline({0, 0, 0, 255}, 2);
        label->setAnchorPoint({0.5, 1});
        label->setPosition(200, 400);
        // The panel owns the label once it is added, so the raw pointer stays good for as long as
        // the panel keeps it.
        engine::Label* raw = label.get();
        panel->addChild(label, 3);
        return raw;
    }

    std::shared_ptr<engine::Node> panel;
};

}  // namespace

TEST_F(RichTextNodeTest, TheNodeIsItsWrapWidthByTheLaidOutHeight) {
    // The height of 100 passed here does not limit or pad the node: the size checked below has the
    // height of one row instead.
    auto node = RichTextNode::create({608, 100}, "One row of text", "", 22);
    const double row = lineHeight(*node);
    // With a row height of zero the multiples compared below would all be zero and prove nothing.
    ASSERT_GT(row, 0);
    EXPECT_EQ(node->pHeight(), row);
    EXPECT_EQ(node->contentSize(), (Size{608, row}));
    EXPECT_EQ(pieces(*node), (Pieces{"One row of text"}));

    // A text a little over two rows wide wraps into three.
    const engine::Font& font = engine::FontCache::instance().font(node->style().fontName, 22);
    std::string longText;
    // Words are added until the text measures at least 2.2 * 608 = 1337.6, more than the 1216 that
    // two rows hold and well short of three. The limit of 1000 words ends the loop even if the
    // measured width never grows.
    for (int words = 0; words < 1000 && font.measure(longText) < 608 * 2.2; ++words)
        longText += "word ";
    node->setRichText(longText);
    EXPECT_EQ(node->pHeight(), 3 * row);
    EXPECT_EQ(node->contentSize(), (Size{608, 3 * row}));

    // Spacing is extra room between rows; no text is no height.
    auto spaced = RichTextNode::create({608, 0}, "a\nb\nc", "", 22, 20);
    // Three rows have two gaps, so 2 * 20 = 40 is added and nothing follows the last row.
    EXPECT_EQ(spaced->pHeight(), 3 * row + 2 * 20);
    spaced->setRichText("");
    EXPECT_EQ(spaced->pHeight(), 0);
    EXPECT_EQ(spaced->childCount(), 0u);
}

TEST_F(RichTextNodeTest, RunsShowInTheirColoursAndPlainRunsInTheDefaultColour) {
    struct Case {
        std::string text;
        std::optional<Color3B> colour;
        Pieces shown;
    };
    // A tag's colour wins over the default, and the default, white when none is given, colours
    // only the plain runs. In the last row "Gain " therefore takes 1,2,3 while "5" stays red.
    const std::vector<Case> cases = {
        {"Attack [color=ffffff]7[/color] ships", std::nullopt, {"Attack ", "7", " ships"}},
        {"[color=00FF00]12%[/color]", std::nullopt, {"12%@0,255,0"}},
        {"Gain [color=ff0000]5[/color]", Color3B{1, 2, 3}, {"Gain @1,2,3", "5@255,0,0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto node = RichTextNode::create({608, 0}, c.text, "", 26, 0, c.colour);
        EXPECT_EQ(pieces(*node), c.shown);
    }

    // A new text in a new default colour; without one the colour stays.
    auto node = RichTextNode::create({608, 0}, "x", "", 26);
    node->setRichText("Fleet:[color=00ff00]go[/color]", Color3B{9, 9, 9});
    EXPECT_EQ(pieces(*node), (Pieces{"Fleet:@9,9,9", "go@0,255,0"}));
    node->setRichText("next tip");
    EXPECT_EQ(pieces(*node), (Pieces{"next tip@9,9,9"}));
}

TEST_F(RichTextNodeTest, APlayersNameHoldingMarkupShowsAsPlainText) {
    // The name holds a complete colour tag, and the message a stray closing tag and a value
    // element, so each would change the runs if it were put in unescaped.
    const std::string name = "[color=ff0000]GM[/color]";
    const std::string message = "[/color]hi [txt c3b:255,0,0 val:x]";
    // Wide enough for one row each, so that every run is one piece.
    auto preview = RichTextNode::create({1000, 0}, "", "", 22);
    // Name and message are escaped one by one before they are joined. No markup is left, so the
    // whole line is a single piece in the given colour.
    preview->setRichText(escapeRichText(name) + ":" + escapeRichText(message), Color3B{255, 210, 0});
    EXPECT_EQ(pieces(*preview), (Pieces{name + ":" + message + "@255,210,0"}));

    // The screen's own tag stays unescaped around the escaped name. It colours the name, and "
    // joined" falls back to the label's colour.
    auto* label = addLabel("[color=ffc12c]" + escapeRichText(name) + "[/color] joined", 1000);
    auto rich = changeLabel2Rich(label);
    EXPECT_EQ(pieces(*rich), (Pieces{name + "@255,193,44", " joined@10,20,30"}));

    label->setString("By [txt c3b:0,255,0 val:" + escapeRichText(message) + "]");
    // This conversion reads value markup and takes its default colour from the argument, so "By "
    // is white here, not the label's 10,20,30.
    rich = changeLabel2UiRich(label, Color3B{255, 255, 255});
    EXPECT_EQ(pieces(*rich), (Pieces{"By ", message + "@0,255,0"}));
}

TEST_F(RichTextNodeTest, ChangeLabel2RichShowsTheTextInTheLabelsPlaceAndReplacesEarlierOutput) {
    auto* label = addLabel("Plain words");
    auto first = changeLabel2Rich(label);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(labelRich(*label), first);
    EXPECT_EQ(first->parent(), panel.get());
    // Place, anchor and depth are all taken over from the label, so the text appears where the
    // layout put it and in the same drawing order.
    EXPECT_EQ(first->position(), (Vec2{200, 400}));
    EXPECT_EQ(first->anchorPoint(), (Vec2{0.5, 1}));
    EXPECT_EQ(first->localZOrder(), 3);
    EXPECT_EQ(first->wrapWidth(), 300);
    EXPECT_EQ(first->style().fontSize, 24);
    EXPECT_EQ(first->style().outlineWidth, 2);
    // A text without markup looks as the label did.
    EXPECT_EQ(pieces(*first), (Pieces{"Plain words@10,20,30"}));
    auto* piece = dynamic_cast<engine::Label*>(first->children().at(0).get());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->outlineWidth(), 2);
    // Centred in the box: as much room on the left as on the right, the outline aside.
    const double text = piece->contentSize().width - 4;
    EXPECT_NEAR(piece->position().x + 2, (300 - text) / 2, 1.0);

    // A caller hides the output with the label; a new value keeps it hidden.
    first->setVisible(false);
    // The label stays the source of the text although it is hidden: new text is written to it and
    // then converted again.
    label->setString("[color=00ff00]+5[/color] attack");
    auto second = changeLabel2Rich(label, 30);
    EXPECT_EQ(labelRich(*label), second);
    // The test still holds the first node, so it outlives its removal and can be asked for its
    // parent. Code that keeps such a pointer would go on changing a node that is no longer shown.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->style().fontSize, 30);
    ASSERT_EQ(richChildren(*panel).size(), 1u);
    EXPECT_EQ(richChildren(*panel)[0], second.get());
    EXPECT_EQ(pieces(*second), (Pieces{"+5@0,255,0", " attack@10,20,30"}));

    // Every change of a price converts again: one output stays, in value markup.
    for (int price = 1; price <= 5; ++price) {
        // The prices run from 100 to 500, and only the last may remain; without the replacement
        // the panel would gather a node for every change.
        label->setString("Price:[txt c3b:0,255,0 val:" + std::to_string(price * 100) + "]");
        changeLabel2UiRich(label, Color3B{255, 255, 255}, 20);
    }
    ASSERT_EQ(richChildren(*panel).size(), 1u);
    EXPECT_EQ(pieces(*richChildren(*panel)[0]), (Pieces{"Price:", "500@0,255,0"}));
    EXPECT_EQ(changeLabel2Rich(nullptr), nullptr);
}

TEST_F(RichTextNodeTest, AnIconStartsEveryParagraph) {
    // The icon is square, so once it is scaled to the row's height it is also that wide, which the
    // check of the labels' x below relies on.
    addFrame("ccs/UiImages/commonIcon/Star.png", 48, 48);
    auto node = RichTextNode::create({400, 0}, "Gold x100\n[color=ff0000]Ship[/color] x1",
                                     "#ccs/UiImages/commonIcon/Star.png", 22, 30);
    const double row = lineHeight(*node);
    // A line break starts a paragraph: two rows and one gap of 30 between them. The leading "#" of
    // the icon argument is not part of the picture's name expected below.
    EXPECT_EQ(node->pHeight(), 2 * row + 30);
    std::vector<engine::Sprite*> icons;
    for (const auto& child : node->children())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get())) icons.push_back(sprite);
    ASSERT_EQ(icons.size(), 2u);
    for (auto* icon : icons) {
        EXPECT_EQ(icon->pictureName(), "ccs/UiImages/commonIcon/Star.png");
        EXPECT_NEAR(icon->contentSize().height * icon->scaleY(), row, 1e-9);
    }
    // The y axis points up, so the icon of the first paragraph has the greater y.
    EXPECT_GT(icons[0]->position().y, icons[1]->position().y);
    EXPECT_EQ(pieces(*node), (Pieces{"Gold x100", "Ship@255,0,0", " x1"}));
    for (const auto& child : node->children()) {
        if (dynamic_cast<engine::Label*>(child.get())) {
            // No piece may start left of the icon's right edge, and that holds for " x1" too,
            // which follows another piece in its row.
            EXPECT_GE(child->position().x, row);
        }
    }
}

TEST_F(RichTextNodeTest, LogLinesJoinAListOneNodeEach) {
    auto list = engine::ListView::create({500, 300});
    // The pointer from create is a temporary, so after this statement the node lives on only if
    // its item in the list owns it.
    for (int i = 0; i < 3; ++i)
        RichTextNode::create({500, 300}, "Log line [color=28db72]" + std::to_string(i) + "[/color]", "", 22)
            ->addToListView(*list);
    ASSERT_EQ(list->itemCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        auto* item = dynamic_cast<engine::Panel*>(list->getItem(i));
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->childCount(), 1u);
        auto* node = dynamic_cast<RichTextNode*>(item->children()[0].get());
        ASSERT_NE(node, nullptr);
        // The item is exactly as large as its node, and the node's box starts at the item's
        // corner, so the list can stack the lines by item size without cutting or overlapping
        // them.
        EXPECT_EQ(item->contentSize(), node->contentSize());
        EXPECT_EQ(node->boundingBox().origin, (Vec2{0, 0}));
    }

    // A node already placed stays where it is.
    auto placed = RichTextNode::create({500, 0}, "x", "", 22);
    scene->addChild(placed);
    placed->addToListView(*list);
    EXPECT_EQ(list->itemCount(), 3u);
    EXPECT_EQ(placed->parent(), scene.get());
}

TEST_F(RichTextNodeTest, TheStaticHelpersReadColourTags) {
    auto runs = RichTextNode::parseString("a[color=ff0000]b[/color]c");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].color);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color, (engine::RichTextColor{255, 0, 0}));
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_FALSE(runs[2].color);

    auto widget = engine::RichText::create();
    RichTextNode::addRichTextAllString(*widget, "Win [color=00ff00]3[/color] times");
    // The second call appends to the widget and does not replace what is there: three runs from
    // the first text and one from this give four elements.
    RichTextNode::addRichTextAllString(*widget, " in a row");
    ASSERT_EQ(widget->elements().size(), 4u);
    std::vector<std::pair<std::string, Color3B>> got;
    for (const auto& element : widget->elements())
        got.emplace_back(element.text, element.color);
    // A plain run has no colour of its own, as parseString shows above, but an element needs one,
    // so it is given white.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, Color3B>>{{"Win ", {255, 255, 255}},
                                                                 {"3", {0, 255, 0}},
                                                                 {" times", {255, 255, 255}},
                                                                 {" in a row", {255, 255, 255}}}));
    EXPECT_GT(widget->renderedSize().width, 0);
}
