// The peak war's system-message strip: the text of each kind of message, the stacking of the lines and
// the band, and the model's one update listener.

#include <gtest/gtest.h>

#include "WarMapScreenTest.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/ServerBattle.h"
#include "app/ui/countryBattle/CountryBattleSystemMessageUi.h"
#include "engine/ui/LayerGradient.h"

namespace {

using nlohmann::json;

// Feeds message lists into the shared model and checks what the strip makes of them. The wording
// is checked by calling messageText() directly on records, without a strip. The layout and
// listener tests go the longer way: messages() fills the model, strip() puts a strip on the scene,
// and the labels are read back. A list filled before strip() is the one the strip builds from on
// entering, while a later fill reaches it through the model's single listener. The closing test
// checks the gradient layer by itself.
class CountryBattleSystemMessageUiTest : public testing_support::WarMapScreenTest {
  protected:
    static void messages(const json& list) {
        ModelCenter::instance().fill({{"gcountrybattle", {{"gmsg", list}}}});
    }
    std::shared_ptr<CountryBattleSystemMessageUi> strip() {
        auto ui = CountryBattleSystemMessageUi::create();
        scene->addChild(ui);
        return ui;
    }
    // By position: kind 1, the player's name, the wins, node 5, a 0 that appears in no expected
    // text, the number 12 shown before the name, and camp 1.
    static json streak(json wins) { return json::array({1, "Ines", std::move(wins), 5, 0, 12, 1}); }
    static std::string camp(int id) { return getlocal("Country_" + std::to_string(id) + "_name"); }
};

TEST_F(CountryBattleSystemMessageUiTest, EachKindOfMessageHasItsText) {
    // A node's name takes the colour of a camp in the same message: red beside camp 1 in the
    // 60-win text, blue beside camp 2 when that camp takes node 1, neutral beside camp 0.
    const std::string red = "FF1F1F", neutral = "cac07c", blue = "1FA8FF";
    struct Case {
        const char* name;
        json record;
        std::string text;
    } cases[] = {
        {"59 wins", streak(59), getlocal("serverBattle_system_msg_1", {red, camp(1), "12", "Ines", "59"})},
        {"60 wins name the node", streak(60),
         getlocal("serverBattle_system_msg_2",
                  {red, camp(1), "12", "Ines", red, getlocal("serverMap_5"), "60"})},
        {"a player takes a node", json::array({2, 0, 2, 1, "[color=ff0000]Rex[/color]", 7}),
         getlocal("serverBattle_system_msg_3", {neutral, camp(0), "7", "\\[color=ff0000\\]Rex\\[/color\\]",
                                                blue, camp(2), blue, getlocal("serverMap_1")})},
        {"an NPC fleet takes a node", json::array({3, 3, 0, 1, 1}),
         getlocal("serverBattle_system_msg_4",
                  {"24FF1F", getlocal("countryNpc_1"), neutral, camp(0), neutral, getlocal("serverMap_1")})},
        {"another kind", json::array({9, 1, 2}), ""},
        {"no record", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountryBattleSystemMessageUi::messageText(c.record), c.text);
    }
    // Brackets in a player's name are escaped with backslashes, or the markup parser would take
    // them for a colour tag and swallow them. Parsing the finished text again and joining its runs
    // shows that the escapes vanish and the name survives, wherever the parser splits it.
    const json tagged = json::array({2, 0, 2, 1, "[color=ff0000]Rex[/color]", 7});
    const auto runs = RichTextNode::parseString(CountryBattleSystemMessageUi::messageText(tagged));
    std::string shown;
    for (const auto& run : runs)
        shown += run.text;
    EXPECT_NE(shown.find("[color=ff0000]Rex[/color]"), std::string::npos) << "the name shows as typed";
}

// Camp 7 must not break the message: the colour falls back to camp 0's cac07c, the name becomes
// empty, and a log line mentions the camp. Three wins is below 60, so the short text without the
// node applies.
TEST_F(CountryBattleSystemMessageUiTest, ACampOutsideTheFourIsCampZerosColourWithoutAName) {
    const json record = json::array({1, "Ines", 3, 5, 0, 12, 7});
    EXPECT_EQ(CountryBattleSystemMessageUi::messageText(record),
              getlocal("serverBattle_system_msg_1", {"cac07c", "", "12", "Ines", "3"}));
    EXPECT_TRUE(loggedLineWith("camp 7"));
    logged.clear();
}

TEST_F(CountryBattleSystemMessageUiTest, LinesStackUpFromTheFootAndTheBandCoversThem) {
    messages(json::array({streak(59), json::array({9}), streak(60)}));
    auto ui = strip();
    const auto& lines = ui->msgLabels();
    ASSERT_EQ(lines.size(), 3u);
    // Heights are read from the labels, because they depend on the rendered text; the fixed parts
    // are the inset of 10 and the foot of 20. A line starts where the heights below it end, and
    // the blank line's height h2 counts too.
    const double h1 = lines[0]->contentSize().height, h2 = lines[1]->contentSize().height;
    EXPECT_EQ(lines[0]->position(), (engine::Vec2{10, 20}));
    EXPECT_EQ(lines[1]->position(), (engine::Vec2{10, 20 + h1}));
    EXPECT_EQ(lines[2]->position(), (engine::Vec2{10, 20 + h1 + h2}));
    EXPECT_EQ(lines[1]->text(), "") << "an unknown kind keeps its place";
    EXPECT_EQ(lines[0]->name(), "msgLabel1");
    EXPECT_EQ(ui->bgLayer()->contentSize(),
              (engine::Size{400, 20 + h1 + h2 + lines[2]->contentSize().height + 20}));
    EXPECT_EQ(ui->bgLayer()->startOpacity(), 150);
    EXPECT_EQ(ui->bgLayer()->endOpacity(), 50);

    // With no lines the band shrinks to height 0, not to the 40 that its two margins of 20 would
    // add up to.
    messages(json::array());
    EXPECT_TRUE(ui->msgLabels().empty());
    EXPECT_TRUE(ui->logPanel()->children().empty());
    EXPECT_EQ(ui->bgLayer()->contentSize().height, 0);
}

TEST_F(CountryBattleSystemMessageUiTest, HoldsTheModelsListenerOnlyWhileOnTheScene) {
    messages(json::array({streak(59)}));
    auto first = strip();
    ASSERT_EQ(first->msgLabels().size(), 1u);
    // The shared pointer keeps the strip alive off the scene, so its labels can still be read and
    // must show the old single line.
    first->removeFromParent();
    messages(json::array({streak(59), streak(60)}));
    EXPECT_EQ(first->msgLabels().size(), 1u) << "off the scene it hears nothing";
    scene->addChild(first);
    EXPECT_EQ(first->msgLabels().size(), 2u) << "rebuilt on entering again";

    // Entering takes the listener slot over, so the first strip keeps its 2 lines although it is
    // still on the scene.
    auto second = strip();
    messages(json::array({streak(1), streak(2), streak(3)}));
    EXPECT_EQ(second->msgLabels().size(), 3u);
    EXPECT_EQ(first->msgLabels().size(), 2u) << "the second strip took the single listener";
}

TEST(LayerGradientTest, FadesAlongItsDirection) {
    // The direction {1, 0} runs the fade along x alone: 150 at x 0, 50 at x 400, hence 100 at x
    // 200 whatever y is.
    auto band = engine::LayerGradient::create({0, 0, 0}, 150, 50, {1, 0}, {400, 200});
    EXPECT_DOUBLE_EQ(band->opacityAt({0, 100}), 150);
    EXPECT_DOUBLE_EQ(band->opacityAt({200, 0}), 100);
    EXPECT_DOUBLE_EQ(band->opacityAt({400, 200}), 50);
    band->setContentSize({400, 0});
    EXPECT_DOUBLE_EQ(band->opacityAt({200, 0}), 150) << "an empty band";
}

}  // namespace
