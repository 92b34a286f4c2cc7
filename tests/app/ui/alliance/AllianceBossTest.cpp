// The alliance bosses: the tabs by unlock level and offer, the page's bar, lock, attack states and
// toasts, the boss badges, the alliance-changed reply, and the damage ranking.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Alliance.h"
#include "app/ui/alliance/AllianceBossDialog.h"
#include "app/ui/alliance/AllianceBossUi.h"
#include "app/ui/alliance/AllianceRankDialog.h"
#include "app/ui/alliance/AllianceRankLabelCellUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"

using nlohmann::json;

namespace {

// A boss record with half its hit points left, 3 attackers so far and no attack by the player. The
// changes replace single keys, so a test names just the value it is about.
json boss(int unlock, int lv, json changes = json::object()) {
    json record = {
        {"unlocklv", unlock},      {"lv", lv}, {"hp", 0.5}, {"attmnum", 3}, {"attack", 0}, {"atkr", "3_5000"},
        {"clearr", "3_9000|19_20"}};
    record.update(changes);
    return record;
}

class AllianceBossTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        // The run's badge tree exists before any screen, as the app makes it at start-up.
        RedPointCenter::instance();
        // The default alliance has level 12, above the unlock levels used in these tests, and 40
        // attack slots. Bosses are therefore unlocked unless a test lowers the level.
        setAlliance(12, 40);
    }
    static void setAlliance(int level, int maxmn) {
        Alliance::instance().update(
            {{"alliance_me", {{"id", 7001}, {"level", level}, {"maxmn", maxmn}}}, {"myguild", {{"po", 0}}}});
    }
    // The steps depend on each other: the first frame lets the dialog send its request, the answer
    // needs that request to be waiting, and the three frames after it give the tabs time to be
    // built.
    std::shared_ptr<AllianceBossDialog> open(const json& bossinfo) {
        auto dialog = BaseUi::make<AllianceBossDialog>();
        dialog->show();
        runFrames(1);
        answer({{"bossinfo", bossinfo}});
        runFrames(3);
        return dialog;
    }
    static std::string title(BaseUi& screen, const std::string& button) {
        auto* node = screen.field<engine::Button>(button);
        return node && node->isVisible() ? node->titleText() : "(hidden)";
    }
    static std::string text(BaseUi& screen, const char* label) {
        auto* node = screen.field<engine::Label>(label);
        return node && node->isVisible() ? node->string() : "(hidden)";
    }
    static bool badge(int place) { return RedPointCenter::instance().get(AllianceBossUi::badgeKey(place)); }
    // Shows one boss page without the dialog around it. The place counts from 1 in the sorted
    // list, so with unlock levels 2 and 4 the boss of level 4 is place 2.
    std::shared_ptr<AllianceBossUi> page(const json& bosses, int place) {
        return show<AllianceBossUi>(place, AllianceBossDialog::sortedBosses(bosses));
    }
};

TEST_F(AllianceBossTest, TabsFollowTheUnlockLevelAndOfferOnlyTheTablesBosses) {
    // The alliance's level 12 meets all four unlock levels, so b3 and b4 are not hidden by a lock.
    // They have no tab because the table offers just the first two, and for the same reason place
    // 3 has no badge.
    auto dialog = open({{"b2", boss(4, 14)}, {"b1", boss(2, 10)}, {"b3", boss(6, 20)}, {"b4", boss(8, 30)}});
    ASSERT_EQ(commands(), std::vector<std::string>{"alliance.getbossinfo"});
    EXPECT_EQ(title(*dialog, "bossBtnLv1"), getlocal("alliance_BossNameb1") + "\nLV10");
    EXPECT_EQ(title(*dialog, "bossBtnLv2"), getlocal("alliance_BossNameb2") + "\nLV14");
    EXPECT_EQ(title(*dialog, "bossBtnLv3"), "(hidden)");
    EXPECT_EQ(title(*dialog, "bossBtnLv4"), "(hidden)");
    ASSERT_TRUE(dialog->tabViewComponent());
    EXPECT_EQ(dialog->tabViewComponent()->getCurrentTabName(), std::optional<std::string>("bossBtnLv1"));
    EXPECT_TRUE(badge(1));
    EXPECT_TRUE(badge(2));
    EXPECT_FALSE(badge(3));
    // The parent badge is lit along with the two places that can be attacked, so the way to the
    // bosses shows a dot as well.
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_ALLIANCE_BOSS"));
}

TEST_F(AllianceBossTest, BossNumbersAreReadOnlyFromPlainKeys) {
    // A key counts when it is "b" followed by digits that fit an int. Letters, a sign, a missing
    // prefix, missing digits and a number too large for an int all give no number.
    const std::pair<const char*, std::optional<int>> keys[] = {{"b1", 1},
                                                               {"b12", 12},
                                                               {"bx", std::nullopt},
                                                               {"b", std::nullopt},
                                                               {"1", std::nullopt},
                                                               {"b99999999999", std::nullopt},
                                                               {"b-1", std::nullopt}};
    for (const auto& [key, number] : keys)
        EXPECT_EQ(AllianceBossDialog::bossNumber(key), number) << key;
    auto dialog = open({{"b1", boss(2, 10)},
                        {"b2", boss(4, 14)},
                        {"b3", boss(6, 20)},
                        {"b4", boss(8, 30)},
                        {"b5", boss(9, 40)}});
    // All five records are kept although two have tabs, so the offer limits what is shown and not
    // what is stored.
    EXPECT_EQ(dialog->bossInfo().size(), 5u);
    EXPECT_EQ(title(*dialog, "bossBtnLv3"), "(hidden)");
}

TEST_F(AllianceBossTest, TheBarAndItsLabelShowTheHitPoints) {
    auto shown = page({{"b1", boss(2, 10, {{"hp", 0.4567}})}}, 1);
    auto* bar = dynamic_cast<engine::LoadingBar*>(seekNodeByName(shown.get(), "hpBar"));
    ASSERT_NE(bar, nullptr);
    // The hit points are a fraction of 1 and the bar takes percent: 0.4567 becomes 45.67, compared
    // with a tolerance because of floating point. The label rounds to one decimal, 45.7%.
    EXPECT_NEAR(bar->percent(), 45.67, 1e-9);
    auto* label = dynamic_cast<engine::Label*>(seekNodeByName(shown.get(), "hpLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "45.7%");
}

// One row per attack state. The changes are applied to the second boss, and the same row then
// gives the expected state, the attack count and either a toast or a sent command.
struct StateCase {
    const char* name;
    int allianceLevel;
    json changes;
    // 0 allows the attack, 1 means the player has already attacked and 2 that the slots are used
    // up. A negative state is a lock and carries the unlock level: -4 is locked until level 4.
    int state;
    // The attacks shown, left and of 1.
    int attacksLeft;
    // The refusal's language key and value; none for an attack.
    const char* toast;
    std::vector<LocalValue> toastValues;
};

class BossStateTest : public AllianceBossTest, public testing::WithParamInterface<StateCase> {};

TEST_P(BossStateTest, TheAttackStateGivesItsToastAndTheBadge) {
    const StateCase& c = GetParam();
    // The level must be set before the dialog opens, because opening works out the badges from it.
    // The dialog supplies the badge of place 2 and the separate page the state, and both have to
    // agree.
    setAlliance(c.allianceLevel, 40);
    const json bosses = {{"b1", boss(2, 10)}, {"b2", boss(4, 14, c.changes)}};
    auto dialog = open(bosses);
    auto shown = page(bosses, 2);
    EXPECT_EQ(shown->pAttackState(), c.state);
    EXPECT_EQ(text(*shown, "residueNumlabel"), getlocal("alliance_BossAttackNumInfo", {c.attacksLeft, 1}));
    EXPECT_EQ(badge(2), c.state == AllianceBossUi::kMayAttack);
    EXPECT_EQ(shown->field("lockedPanel")->isVisible(), c.state < 0);
    // The count is taken just before the click, as opening the dialog has already sent a command.
    // A refusal must leave it unchanged.
    const auto sent = commands().size();
    shown->attakButtonClick();
    if (!c.toast) {
        EXPECT_EQ(commands().back(), "alliance.attackboss");
        EXPECT_EQ(lastRequest()["params"]["bossKey"], "b2");
    } else {
        EXPECT_EQ(commands().size(), sent);
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), getlocal(c.toast, c.toastValues));
    }
}

// Locked has level 3 against an unlock level of 4. Attacked has used 1 of 1, leaving 0. In NoSlots
// 40 attackers fill all 40 slots, so the player is refused although the own attack is still left.
INSTANTIATE_TEST_SUITE_P(
    States, BossStateTest,
    testing::Values(StateCase{"MayAttack", 12, json::object(), 0, 1, nullptr, {}},
                    StateCase{"Locked", 3, json::object(), -4, 1, "alliance_BossAttackTip3", {4}},
                    StateCase{"Attacked", 12, {{"attack", 1}}, 1, 0, "alliance_BossAttackTip1", {}},
                    StateCase{"NoSlots", 12, {{"attmnum", 40}}, 2, 1, "alliance_BossAttackTip2", {}}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST_F(AllianceBossTest, TheLockNamesTheUnlockLevel) {
    setAlliance(3, 40);
    auto shown = page({{"b1", boss(2, 10)}, {"b2", boss(4, 14)}}, 2);
    EXPECT_EQ(text(*shown, "lockedLabel"), getlocal("alliance_BossLockInfo", {4}));
}

TEST_F(AllianceBossTest, AnAllianceChangeClosesTheOwnAllianceDialogAndBuildsNoTabs) {
    // The dialog to be closed must be open first, or the check for its absence would prove
    // nothing.
    showDialog("AllianceMyAllianceDialog");
    auto dialog = BaseUi::make<AllianceBossDialog>();
    dialog->show();
    runFrames(1);
    // The reply carries boss data next to the change flag. The flag takes precedence: the player
    // gets the toast and no tabs are built from that data.
    answer({{"alliance_update", 1}, {"bossinfo", {{"b1", boss(2, 10)}}}});
    runFrames(2);
    EXPECT_EQ(toasts().back(), getlocal("alliance_data_changed"));
    EXPECT_FALSE(BaseDialog::getDialogForName("AllianceMyAllianceDialog"));
    EXPECT_FALSE(dialog->tabViewComponent());
}

TEST_F(AllianceBossTest, ATabsDotFollowsItsKeyWhileTheDialogIsOpen) {
    // Both bosses have been attacked already, so neither place has a badge and the dot starts
    // hidden. Setting the key by hand must light it within a frame, with no new reply from the
    // server.
    auto dialog = open({{"b1", boss(2, 10, {{"attack", 1}})}, {"b2", boss(4, 14, {{"attack", 1}})}});
    auto* dot = dialog->field("REDPOINT_ALLIANCE_BOSS_CHALLENGE2");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->isVisible());
    RedPointCenter::instance().set(AllianceBossUi::badgeKey(2), true);
    runFrames(1);
    EXPECT_TRUE(dot->isVisible());
}

class AllianceRankTest : public AllianceBossTest {
  protected:
    // A null ranking leaves the "rank" key out of the record, which is how a boss nobody has
    // attacked looks. The record is the first in the array and so is place 1.
    std::shared_ptr<AllianceRankDialog> ranking(const json& rank, int attmnum = 3) {
        json bosses = json::array({boss(2, 10, {{"attmnum", attmnum}})});
        if (!rank.is_null()) bosses[0]["rank"] = rank;
        auto dialog = show<AllianceRankDialog>(1, bosses);
        runFor(0.5);
        return dialog;
    }
    // Joins place, name and damage of each row into one text, such as "2 Nemo 800", so that a
    // single comparison covers both the order and the values. Holder cells without a ranking row
    // add nothing.
    static std::vector<std::string> names(AllianceRankDialog& dialog) {
        std::vector<std::string> found;
        for (const auto& holder : dialog.listView()->cells())
            for (const auto& child : holder->children())
                if (auto* row = dynamic_cast<AllianceRankLabelCellUi*>(child.get()))
                    found.push_back(row->field<engine::Label>("rankingLabel1")->string() + " " +
                                    row->field<engine::Label>("rankingLabel2")->string() + " " +
                                    row->field<engine::Label>("rankingLabel4")->string());
        return found;
    }
};

TEST_F(AllianceRankTest, NobodyAttackedShowsTheEmptyTextAndAllSlots) {
    auto dialog = ranking(nullptr, 0);
    EXPECT_TRUE(dialog->listView()->cells().empty());
    EXPECT_EQ(text(*dialog, "myrankLabel1"), getlocal("norank"));
    EXPECT_EQ(text(*dialog, "residueNumlabel"), getlocal("alliance_BossAttackNumInfo2", {40, 40}));
    // The header's labels are numbered differently from the rows': here rankingLabel4 is the
    // level's title, while in a row rankingLabel4 holds the damage.
    EXPECT_EQ(text(*dialog, "rankingLabel4"), getlocal("level"));
    EXPECT_EQ(text(*dialog, "rankingLabel3"), getlocal("worldNpc_rankingTitle3"));
}

TEST_F(AllianceRankTest, ListsByDamageAndShowsTheOwnPlace) {
    // The map goes from uid to name, damage and level. Two players tie at 500 damage and still get
    // separate places, 3 and 4, with uid 5 ahead of uid 7.
    auto dialog = ranking({{"7", json::array({"Ahab", 500, 33})},
                           {"42", json::array({"Nemo", 800, 60})},
                           {"9", json::array({"Ishmael", 1200, 51})},
                           {"5", json::array({"Queequeg", 500, 20})}});
    EXPECT_EQ(names(*dialog),
              (std::vector<std::string>{"1 Ishmael 1200", "2 Nemo 800", "3 Queequeg 500", "4 Ahab 500"}));
    EXPECT_EQ(text(*dialog, "myrankLabel1"), "2");
    EXPECT_EQ(text(*dialog, "myrankLabel2"), "Nemo");
    EXPECT_EQ(text(*dialog, "myrankLabel3"), "60");
    EXPECT_EQ(text(*dialog, "myrankLabel4"), "800");
    // Three attackers have used 3 of the 40 slots, so 37 are left.
    EXPECT_EQ(text(*dialog, "residueNumlabel"), getlocal("alliance_BossAttackNumInfo2", {37, 40}));
}

TEST_F(AllianceRankTest, APlayerNotInTheMapIsNotRanked) {
    // The row has no level, and it must be listed all the same. Uid 42 is not a key of the map, so
    // the own line shows the text for no rank and an empty name.
    auto dialog = ranking({{"7", json::array({"Ahab", 500})}});
    EXPECT_EQ(names(*dialog), std::vector<std::string>{"1 Ahab 500"});
    EXPECT_EQ(text(*dialog, "myrankLabel1"), getlocal("norank"));
    EXPECT_EQ(text(*dialog, "myrankLabel2"), "");
}

}  // namespace
