// The node fight's result card: what it fills in both wars, the banner and the flames, the eight shots on
// the seeded random source, and the tap that closes it only once the fleets have gone.

#include <gtest/gtest.h>

#include <map>

#include "WarMapScreenTest.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/countryBattle/CountryBattleBattleShowDialog.h"
#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using Card = CountryBattleBattleShowDialog;

// Takes the result card through its timeline and checks what each moment shows. Each test builds a
// server reply with reply(), hands it to card(), which shows the card and runs its first frame,
// and then moves time on before reading fields by name. Times therefore count from a card already
// one frame, 1/60 s, old. Within a test a card is closed and given a frame before the next opens,
// so that a lookup by dialog name finds the new one.
class CountryBattleBattleShowDialogTest : public testing_support::WarMapScreenTest {
  protected:
    // The two rows of binfo belong to the attacker and the defender. In the first, 2 is the camp,
    // 15 the military gain, 3 the morale lost, 40 the honour and 6 the wins, from which the tests
    // below take their expected texts. The defender has camp 3 and a morale loss of 0.
    static json reply(long long success, const json& defender = {{"name", "Foe"}}) {
        return {{"ret", 0},
                {"data",
                 {{"battle",
                   {{"player", json::array({{{"name", "Mara"}}, defender})},
                    {"attSpd", 120},
                    {"defSpd", 95},
                    {"success", success}}},
                  {"binfo", json::array({json::array({2, 15, 3, 40, 6}), json::array({3, 0, 0, 9, 0})})}}}};
    }
    std::shared_ptr<Card> card(const json& data) {
        auto shown = BaseUi::make<Card>(data);
        shown->show();
        runFrames(1);
        return shown;
    }
    static std::string text(BaseUi& ui, const char* label) {
        return ui.field<engine::Label>(label)->string();
    }
    // Gives the text left once the markup is parsed; a label without rich text gives an empty
    // string, so it fails as a mismatch.
    static std::string rich(BaseUi& ui, const char* label) {
        auto node = labelRich(*ui.field<engine::Label>(label));
        return node ? node->text() : "";
    }
    static bool open() { return BaseDialog::getDialogForName("CountryBattleBattleShowDialog") != nullptr; }
};

TEST_F(CountryBattleBattleShowDialogTest, ATapClosesTheCardOnlyOnceTheFleetsHaveGone) {
    auto shown = card(reply(1));
    // About 2.32 s in, with the first frame of card(), and so just short of the 2.417 s at which
    // the fleets go; the 0.15 s further down takes it to about 2.47 s.
    runFor(2.3);
    // The button does take this tap, so a card still open means that the card refused it and not
    // that the touch missed.
    ASSERT_TRUE(tap(*shown, "closeButton"));
    EXPECT_TRUE(open());
    EXPECT_FALSE(shown->bombOver());
    runFor(0.15);
    EXPECT_TRUE(shown->bombOver());
    ASSERT_TRUE(tap(*shown, "closeButton"));
    runFrames(1);
    EXPECT_FALSE(open());

    auto stays = card(reply(1));
    runFor(5);
    EXPECT_TRUE(open()) << "the timeline stops on its last frame and the card stays";
    EXPECT_FALSE(stays->field("tankPanel")->isVisible());
    EXPECT_TRUE(stays->field("dataPanel")->isVisible());
}

TEST_F(CountryBattleBattleShowDialogTest, AWinShowsItsBannerAndFlamesFromTheirFrameALossNeither) {
    struct Case {
        long long success;
        const char* banner;
        bool flames;
    } cases[] = {{1, "winLose_img_win_2", true},
                 {0, "winLose_img_lose_jingjichang", false},
                 {-1, "winLose_img_lose_jingjichang", false}};
    // An emitter that emits once started, so that its start is seen.
    testing_support::TempDir package;
    package.write("ccs/Particle/huo.plist",
                  R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
                  R"(<key>maxParticles</key><real>10</real><key>particleLifespan</key><real>1</real>)"
                  R"(<key>duration</key><real>-1</real></dict></plist>)");
    // The folder has to be known before the first card is built, and the package has to last until
    // the final pass, which builds a card of its own.
    addResourceFolder(package.path().string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.success);
        auto shown = card(reply(c.success));
        auto* banner = shown->field<engine::Sprite>("winLose_img_win_2");
        EXPECT_NE(banner->pictureName().find(std::string("languageRes/en/battle/") + c.banner),
                  std::string::npos)
            << banner->pictureName();
        auto* flames = shown->field<engine::ParticleSystem>("winHuo");
        EXPECT_EQ(flames->isVisible(), c.flames);
        // The two runs bracket the start frame: still stopped at about 2.02 s, running at about
        // 2.12 s.
        runFor(2.0);
        EXPECT_FALSE(flames->isActive()) << "stopped until its frame";
        runFor(0.1);
        EXPECT_TRUE(banner->isVisible());
        EXPECT_TRUE(flames->isActive()) << "started on both, seen only on a win";
        shown->closeNoLead();
        runFrames(1);
    }
}

TEST_F(CountryBattleBattleShowDialogTest, FillsNamesSpeedsGainsAndMoraleLinesInEitherWar) {
    auto camp = card(reply(1));
    EXPECT_EQ(text(*camp, "meTopNameLabel"), "Mara");
    EXPECT_EQ(text(*camp, "meTopSpeedLabel"), getlocal("speed") + "120");
    EXPECT_EQ(text(*camp, "otherTopNameLabel"), "Foe");
    EXPECT_EQ(text(*camp, "otherTopSpeedLabel"), getlocal("speed") + "95");
    EXPECT_EQ(text(*camp, "winCountLabel"), getlocal("countryBattle_winCount", {6}));
    EXPECT_EQ(text(*camp, "militaryLabel"), "15" + getlocal("countryBattleTopUi_btn3"));
    EXPECT_EQ(text(*camp, "honourLabel"), "40" + getlocal("honour"));
    EXPECT_EQ(rich(*camp, "powerRich1Label"),
              getlocal("countryBattle_win_lose_power_change",
                       {"0,170,255", getlocal("Country_2_name"), "0,170,255", "Mara", "-3"}));
    EXPECT_EQ(rich(*camp, "powerRich2Label"),
              getlocal("countryBattle_win_lose_power_change",
                       {"0,255,0", getlocal("Country_3_name"), "0,255,0", "Foe", "-0"}))
        << "a side that lost no morale";
    camp->closeNoLead();
    runFrames(1);

    // The same reply is shown in the other war: the defender's name now carries a server number,
    // and the military and honour lines go.
    CountryBattleController::instance().countryType = 2;
    auto peak = card(reply(1));
    EXPECT_EQ(text(*peak, "otherTopNameLabel"), getlocal("ServerUserRankNameFont", {9, "Foe"}));
    for (const char* hidden : {"militaryTitleLabel", "militaryLabel", "honourTitleLabel", "honourLabel"})
        EXPECT_FALSE(peak->field(hidden)->isVisible()) << hidden;
    auto* count = peak->field<engine::Label>("winCountLabel");
    EXPECT_EQ(count->fontSize(), 30);
    EXPECT_DOUBLE_EQ(count->position().y, peak->field("militaryTitleLabel")->position().y);
    peak->closeNoLead();
    runFrames(1);

    // A defender with an id and no name is an NPC fleet, named from the texts by that id even in
    // this war.
    auto npc = card(reply(0, {{"id", 35}}));
    EXPECT_EQ(text(*npc, "otherTopNameLabel"), getlocal("countryNpc_35")) << "no server number";
    npc->closeNoLead();
    runFrames(1);

    // One card covers two odd inputs, a camp of 7 and a name with a colour tag. Unescaped, the tag
    // would be taken as markup and vanish from the label's text.
    json odd = reply(1, {{"name", "[color=FF0000]Foe"}});
    odd["data"]["binfo"][1][0] = 7;
    auto unknown = card(odd);
    EXPECT_EQ(rich(*unknown, "powerRich2Label"),
              getlocal("countryBattle_win_lose_power_change",
                       {"255,255,255", "", "255,255,255",
                        escapeRichText(getlocal("ServerUserRankNameFont", {9, "[color=FF0000]Foe"})), "-0"}))
        << "a camp outside 0-3 takes camp 0's colour and no name; the name stays plain text";
    EXPECT_TRUE(loggedLineWith("shown without a camp"));
}

TEST_F(CountryBattleBattleShowDialogTest, EachGunFiresOnceBetweenItsDelaysAndTheShotsGoWithTheFleets) {
    testing_support::fakes().random->seed(65);
    auto shown = card(reply(1));
    std::map<int, double> firstSeen;
    std::map<int, int> appearances;
    std::map<int, bool> showing;
    // Starts at one frame because card() has already run one; 150 more end at 151/60, about 2.517
    // s, past the moment the fleets go.
    double t = 1.0 / 60;
    for (int frame = 0; frame < 150; ++frame) {
        runFrames(1);
        t += 1.0 / 60;
        for (int gun = 1; gun <= Card::kGuns; ++gun) {
            engine::Node* anchor = shown->field("fire" + std::to_string(gun) + "Node");
            const bool now = anchor->getChildByName("shotFlash") != nullptr;
            // Counts the change from no flash to flash, so a flash lasting several frames is one
            // appearance and a second shot would make it two.
            if (now && !showing[gun]) {
                ++appearances[gun];
                if (!firstSeen.count(gun)) firstSeen[gun] = t;
            }
            showing[gun] = now;
        }
    }
    ASSERT_EQ(firstSeen.size(), 8u);
    for (const auto& [gun, at] : firstSeen) {
        SCOPED_TRACE(gun);
        EXPECT_EQ(appearances[gun], 1);
        EXPECT_GE(at, 0.683 - 1e-9);
        // A flash can only be noticed at the end of a frame, so the upper limit has two frames of
        // slack: 1.667 + 0.033 = 1.700 s.
        EXPECT_LE(at, 1.667 + 2.0 / 60);
    }
    EXPECT_FALSE(shown->field("tankPanel")->isVisible()) << "gone with the fleets at 2.417 s";
}

}  // namespace
