// What the screens test finds wrong with the texts of a screen: the text of every kind of fault, and the
// labels and button titles laid out larger than their box or off the display, but not those a person cannot
// see or scrolls into view.

#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenReading.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace screens_test {
namespace {

const engine::Size kDisplay{640, 960};

ScreenReading reading() {
    return ScreenReading({{"challenge_win_get", "Rewards of the win"}, {"OK", "OK"}}, kDisplay);
}

std::vector<FindingKind> kinds(const std::vector<Finding>& findings) {
    std::vector<FindingKind> all;
    for (const auto& finding : findings)
        all.push_back(finding.kind);
    return all;
}

TEST(ScreenReading, EachKindOfUnreadableTextIsFound) {
    using K = FindingKind;
    struct Case {
        const char* text;
        std::vector<FindingKind> found;
    };
    const std::vector<std::string> names = {"dialogTitleLabel", "shipNameLabel"};
    for (const Case& c : std::vector<Case>{
             {"challenge_win_get", {K::LanguageKey}},
             {"shipNameLabel", {K::NodeName}},
             {"Text Label", {K::Placeholder}},
             {" Button ", {K::Placeholder}},
             {"**", {K::MissingText}},
             {"Sunk by **", {K::MissingText}},
             {"Attack %s now", {K::UnfilledValue}},
             {"%d left", {K::UnfilledValue}},
             {"{0} ships", {K::UnfilledValue}},
             {"限时活动", {K::Cjk}},
             {"Output：12", {K::Cjk}},
             {"OK", {}},
             {"Rewards of the win", {}},
             {"Attacks: 2 (100%)", {}},
             {"", {}},
         }) {
        EXPECT_EQ(reading().textFindings(c.text, names), c.found) << c.text;
    }
}

TEST(ScreenReading, TextsLargerThanTheirBoxOrOffTheDisplayAreFound) {
    auto root = std::make_shared<engine::Node>();
    auto fits = engine::Label::create("Store", "", 20, {200, 0});
    fits->setPosition(320, 480);
    root->addChild(fits);
    auto wide =
        engine::Label::create("A wish that wraps into more rows than its box holds", "", 24, {120, 60});
    wide->setName("wideLabel");
    wide->setPosition(320, 400);
    root->addChild(wide);
    auto button = engine::Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({60, 40});
    button->setTitleText("Camp battle");
    button->setName("campButton");
    button->setPosition(320, 300);
    root->addChild(button);
    auto edge = engine::Label::create("Country battle", "", 24);
    edge->setName("edgeLabel");
    edge->setPosition(630, 100);
    root->addChild(edge);

    // A map that does not clip, its view reaching past the display's right edge: a name in the view runs
    // off the display.
    auto map = engine::ScrollView::create({700, 200}, engine::ScrollView::Direction::Both);
    map->setClippingEnabled(false);
    map->setPosition(0, 600);
    auto far = engine::Label::create("Camp Sea 7", "", 24);
    far->setName("farLabel");
    far->setPosition(650, 100);
    map->innerContainer().addChild(far);
    root->addChild(map);

    const auto findings = reading().read(*root);
    EXPECT_EQ(kinds(findings),
              (std::vector<FindingKind>{FindingKind::LargerThanBox, FindingKind::LargerThanBox,
                                        FindingKind::OffDisplay, FindingKind::OffDisplay}));
    for (const char* name : {"wideLabel", "campButton", "edgeLabel", "farLabel"})
        EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
            return f.detail.find(name) != std::string::npos;
        })) << name;
}

TEST(ScreenReading, TextsNoOneSeesAreNotRead) {
    auto root = std::make_shared<engine::Node>();
    auto hidden = engine::Label::create("**", "", 20);
    hidden->setPosition(100, 100);
    hidden->setVisible(false);
    root->addChild(hidden);
    auto clear = engine::Label::create("**", "", 20);
    clear->setPosition(100, 200);
    clear->setOpacity(0);
    root->addChild(clear);
    // A clear hit area: its title is drawn at the button's opacity.
    auto hitArea = engine::Button::create();
    hitArea->setTitleText("Button");
    hitArea->setOpacity(0);
    hitArea->setPosition(100, 300);
    root->addChild(hitArea);
    // A list's row scrolled below its clipping panel.
    auto list = engine::Panel::create({300, 100});
    list->setClippingEnabled(true);
    list->setPosition(0, 500);
    auto row = engine::Label::create("**", "", 20);
    row->setPosition(150, -200);
    list->addChild(row);
    root->addChild(list);
    // A map that does not clip, as large as the display: its far nodes lie beyond its view, at the edge
    // and past it, until a person drags them into view.
    auto map = engine::ScrollView::create(kDisplay, engine::ScrollView::Direction::Both);
    map->setClippingEnabled(false);
    for (const engine::Vec2 at : {engine::Vec2{630, 300}, engine::Vec2{900, 300}, engine::Vec2{300, 970}}) {
        auto far = engine::Label::create("Camp Sea 21", "", 24);
        far->setPosition(at.x, at.y);
        map->innerContainer().addChild(far);
    }
    root->addChild(map);
    // Away from the display altogether, as a panel waiting to slide in.
    auto away = engine::Label::create("**", "", 20);
    away->setPosition(-500, 100);
    root->addChild(away);

    EXPECT_TRUE(reading().read(*root).empty());
}

}  // namespace
}  // namespace screens_test
