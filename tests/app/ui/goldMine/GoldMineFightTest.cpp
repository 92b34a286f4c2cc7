// The plunder confirmation and the plunder log: the opponent as shown, the four guards of the go button
// in their order for a plunder and a revenge, the log's wordings, messages and buttons, and the revenge
// and replay it starts.

#include <gtest/gtest.h>

#include "GoldMineFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/goldMine/GoldMineAttackDialog.h"
#include "app/ui/goldMine/GoldMineLogCell.h"
#include "app/ui/goldMine/GoldMineLogDialog.h"
#include "support/OutOfRange.h"

namespace gold_mine_test {
namespace {

using nlohmann::json;

// Drives the plunder confirmation and the fight log against the fake game server and checks what
// they show, ask and send. The record below is the opponent in both halves: the confirmation opens
// on it directly, and the log's revenge lookup is answered with it. Confirmation tests write the
// own mine with setMine, tap GoToButton and look for a toast, a box on top or a plunder request.
// Log tests build entries as positional arrays and hand them to the cell's static text functions,
// to single cells or to the whole dialog. Looped cases close what they opened, because the dialog
// stack is shared.
json rival() {
    return {{"uid", 88},          {"server_id", 4},    {"nickname", "Corsair"}, {"country", 3},
            {"pic", 6},           {"hadGold", 420000}, {"level", 51},           {"warpoint", 77000},
            {"mygname", "Reefs"}, {"mygpic", 10}};
}

class GoldMineAttackTest : public GoldMineTest {
  protected:
    // Without a key the dialog is a plain plunder; with one it is a revenge. The frame after
    // show() lets the dialog draw before a test reads or taps it.
    std::shared_ptr<GoldMineAttackDialog> open(const json& record, std::optional<json> key = std::nullopt) {
        auto dialog = BaseUi::make<GoldMineAttackDialog>(record, key);
        dialog->show();
        runFrames(1);
        return dialog;
    }
};

// Each case moves one value of the own mine to the edge of a guard, on either side of it, and
// leaves the rest at the defaults of setMine, which pass. The whole table runs once as a plunder
// and once as a revenge, so a guard that treated the two differently would show up under the
// "(revenge)" label. The full mine works out as follows: level 1 yields 1000 gold a minute, so
// 9999000 stored plus one minute is exactly the capacity of 10000000 and is refused, while 9998999
// plus 1000 is 9999999 and goes on.
TEST_F(GoldMineAttackTest, GuardsRefuseInTheirOrderForAPlunderAndARevenge) {
    const struct {
        const char* name;
        json mine;
        json info;
        std::string toast;
        bool box;
    } cases[] = {
        {"cooldown ends now: over, goes on", json::object(), {{"atime", kNow}}, "", false},
        {"cooldown running: the clearing offer", json::object(), {{"atime", kNow + 1}}, "", true},
        {"one try left", json::object(), {{"num", 1}}, "", false},
        {"no try left", json::object(), {{"num", 0}}, "GoldMine_challenge_maxAttack", false},
        {"own mine full",
         {{"level", 1}},
         {{"st", kNow - 60}, {"totalGoldNum", 10000000 - 1000}},
         "GoldMine_LogAttackTipMax",
         false},
        {"a gold short of full",
         {{"level", 1}},
         {{"st", kNow - 60}, {"totalGoldNum", 10000000 - 1001}},
         "",
         false},
        {"protection ends now: over", {{"uat", kNow}}, json::object(), "", false},
        {"protection running", {{"uat", kNow + 5}}, json::object(), "", true},
    };
    for (const std::optional<json>& key : {std::optional<json>(), std::optional<json>("fk9")}) {
        for (const auto& c : cases) {
            // The mine is rewritten from its defaults for every case, so the cooldown or
            // protection of the case before does not carry over.
            setMine(c.mine, c.info);
            auto dialog = open(rival(), key);
            const std::size_t before = sent();
            ASSERT_TRUE(tap(*dialog, "GoToButton"));
            const std::string label = std::string(c.name) + (key ? " (revenge)" : "");
            // With no box raised, the top dialog is the confirmation itself, the cast gives null,
            // and that counts as no box.
            auto box = std::dynamic_pointer_cast<CommonDialog>(BaseDialog::topDialog());
            EXPECT_EQ(box != nullptr, c.box) << label;
            // Closing the box is not a confirmation, so the count of requests below must stay the
            // same for these cases too.
            if (box) box->close();
            if (!c.toast.empty()) {
                EXPECT_EQ(lastToast(), getlocal(c.toast)) << label;
            }
            // A fight is expected only where neither a toast nor a box stopped the tap; both kinds
            // of refusal must send nothing.
            const bool fights = c.toast.empty() && !c.box;
            // This has to stop the test on a mismatch, since the checks below read the last
            // request and would otherwise judge an older one.
            ASSERT_EQ(sent(), before + (fights ? 1 : 0)) << label;
            if (fights) {
                EXPECT_EQ(commands().back(), "minegold.plundergold") << label;
                const json params = lastRequest()["params"];
                EXPECT_EQ(params["defenseUserId"], 88) << label;
                EXPECT_EQ(params["defenseServerId"], 4) << label;
                // A plain plunder leaves the field out altogether instead of sending it as null.
                EXPECT_EQ(params.contains("revengeKey"), key.has_value()) << label;
                // The request is answered with code 1, the failure code, so that it does not stay
                // open into the next case.
                answer(json::object(), 1);
            }
            dialog->close();
            runFrames(1);
        }
    }
}

// The protection box stands between the tap and the request. Closing it sends nothing and leaves
// the same confirmation on top, and a second tap asks again; only the box's own button lets the
// fight go out.
TEST_F(GoldMineAttackTest, ProtectionConfirmedFightsAndCancelledStays) {
    setMine({{"uat", kNow + 60}});
    auto dialog = open(rival());
    ASSERT_TRUE(tap(*dialog, "GoToButton"));
    auto box = std::dynamic_pointer_cast<CommonDialog>(BaseDialog::topDialog());
    ASSERT_NE(box, nullptr);
    const std::size_t before = sent();
    box->close();
    runFrames(1);
    EXPECT_EQ(sent(), before);
    // The pointers are compared, so a new confirmation opened in place of the first would not
    // pass.
    EXPECT_EQ(BaseDialog::topDialog().get(), dialog.get());

    ASSERT_TRUE(tap(*dialog, "GoToButton"));
    // bottomButton3 is the confirming button of the box; the plunder request follows from this tap
    // without another one on GoToButton.
    ASSERT_TRUE(tap(*BaseDialog::topDialog(), "bottomButton3"));
    EXPECT_EQ(commands().back(), "minegold.plundergold");
}

// Countries 1 to 3 have their own wording and an unknown one, here 7, falls back to that of
// country 1. A badge number is padded to two digits, so 9 becomes legion_09 and 10 stays
// legion_10. Badge 0 means no alliance, and a text such as "../1" gives no picture, so it never
// becomes part of a file path.
TEST_F(GoldMineAttackTest, OpponentIsShownOnceWithBadgeAndCountry) {
    const struct {
        json country;
        json badge;
        std::string countryKey;
        std::optional<std::string> picture;
    } cases[] = {{1, 9, "country_allied_forces", "ccs/UiImages/icon/legion_09.png"},
                 {2, 10, "country_empire_force", "ccs/UiImages/icon/legion_10.png"},
                 {3, 0, "country_combined_force", std::nullopt},
                 {7, "../1", "country_allied_forces", std::nullopt}};
    for (const auto& c : cases) {
        json record = rival();
        record["country"] = c.country;
        record["mygpic"] = c.badge;
        EXPECT_EQ(GoldMineAttackDialog::countryKey(c.country), c.countryKey);
        EXPECT_EQ(GoldMineAttackDialog::badgePicture(c.badge), c.picture) << c.badge.dump();
        auto dialog = open(record);
        EXPECT_EQ(text(*dialog, "countryLabel"), getlocal(c.countryKey));
        // The label for no alliance and the badge frame exclude each other; one of them is visible
        // in every case.
        EXPECT_EQ(shown(*dialog, "noAllianceLabel"), !c.picture);
        EXPECT_EQ(shown(*dialog, "badgeFrame"), c.picture.has_value());
        dialog->close();
        runFrames(1);
    }
    auto dialog = open(rival());
    EXPECT_EQ(text(*dialog, "goldLabel"), "420000");
    EXPECT_EQ(text(*dialog, "oreLabel"), "500");
    // The two labels are read as one text because together they form the figure: the seven tries
    // left from setMine, out of ten.
    EXPECT_EQ(text(*dialog, "triesLabel") + text(*dialog, "triesMaxLabel"), "7/10");
    EXPECT_EQ(title(*dialog, "GoToButton"), getlocal("goldMineGoToButtonFont"));
    // The same opponent with a fight key changes the button's title, which is how the player tells
    // a revenge from a plunder.
    auto revenge = open(rival(), json("fk1"));
    EXPECT_EQ(title(*revenge, "GoToButton"), getlocal("GoldMine_LogAttack"));
}

// A log entry: the owner attacked or was attacked, won or not, of kind 1 or a revenge.
json entry(bool won, bool attacker, long long kind, json key = "fk1", json gold = 1500) {
    // The order of the values is the format: the cell reads them by index. The tests below rely on
    // 1 and 2 being the rival's uid and server, 5 the fight key, 7 the message, 8 the kind and 9
    // the name.
    return json::array({won,
                        501,
                        2,
                        attacker,
                        kNow - 120,
                        key,
                        {{"getGold", gold}},
                        {{"num", 3}, {"content", ""}},
                        kind,
                        "Kraken"});
}

class GoldMineLogTest : public GoldMineTest {};

// The role decides first. As attacker the owner gets the same wording for kinds 1 and 2, while as
// defender kind 2 switches to the revenge texts. A won defence names only the rival, as no gold
// changed hands, and a gold amount of 0 gives an empty value instead of a "0". The message of an
// attacker holds just the phrase, that of a defender puts the rival's name before it.
TEST_F(GoldMineLogTest, EachRoleResultAndKindHasItsWording) {
    // The word for gold and the amount are joined without a separator, which makes them one value
    // of the line.
    const std::string gold = getlocal("gold") + "1500";
    const struct {
        json entry;
        GoldMineLogCell::Text result;
        GoldMineLogCell::Text message;
    } cases[] = {
        {entry(true, true, 1),
         {"GoldMine_fight_win", {"Kraken", gold}},
         {"GoldMine_UserSays", {getlocal("GoldMine_UserSay3")}}},
        {entry(false, true, 2),
         {"GoldMine_fight_lose", {"Kraken", gold}},
         {"GoldMine_UserSays", {getlocal("GoldMine_UserSay3")}}},
        {entry(true, false, 1),
         {"GoldMine_befight_win", {"Kraken"}},
         {"GoldMine_UserSays1", {"Kraken", getlocal("GoldMine_UserSay3")}}},
        {entry(true, false, 2),
         {"GoldMine_revenge_win", {"Kraken"}},
         {"GoldMine_UserSays1", {"Kraken", getlocal("GoldMine_UserSay3")}}},
        {entry(false, false, 1),
         {"GoldMine_befight_lose", {"Kraken", gold}},
         {"GoldMine_UserSays1", {"Kraken", getlocal("GoldMine_UserSay3")}}},
        {entry(false, false, 2, "fk1", 0),
         {"GoldMine_revenge_lose", {"Kraken", ""}},
         {"GoldMine_UserSays1", {"Kraken", getlocal("GoldMine_UserSay3")}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GoldMineLogCell::resultLine(c.entry), c.result) << c.entry.dump();
        EXPECT_EQ(GoldMineLogCell::messageLine(c.entry), c.message) << c.entry.dump();
    }
    json tagged = entry(true, false, 1);
    // A rival's name can contain markup; it has to come out escaped, or it would colour the rest
    // of the line.
    tagged[9] = "[color=ff0000]Red";
    // Number 0 stands for no ready phrase, so the written content is used, and a long one comes
    // back whole.
    tagged[7] = {{"num", 0}, {"content", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}};
    EXPECT_EQ(GoldMineLogCell::resultLine(tagged).values[0], escapeRichText("[color=ff0000]Red"));
    EXPECT_EQ(GoldMineLogCell::message(tagged), tagged[7]["content"]);
}

// A said number or a fight kind beyond a whole number (or a text that is none) counts as none: the entry
// shows what was said as written and offers no revenge, as an entry of an unknown kind does.
TEST_F(GoldMineLogTest, NumbersBeyondAWholeNumberCountAsNone) {
    std::vector<json> values = testing_support::outOfRangeNumbers();
    // Texts are added to the numbers, since a field may arrive as a string that does not convert
    // to a usable number.
    values.insert(values.end(), {"NaN", "1e999"});
    for (const auto& value : values) {
        SCOPED_TRACE(value.dump());
        json logged = entry(true, false, 1);
        logged[7] = {{"num", value}, {"content", "Well fought"}};
        logged[8] = value;
        EXPECT_EQ(GoldMineLogCell::message(logged), "Well fought");
        // Kind 0 serves as the unknown kind to compare with: a bad kind must read the same and
        // must not pass for a revenge.
        EXPECT_EQ(GoldMineLogCell::resultLine(logged), GoldMineLogCell::resultLine(entry(true, false, 0)));
        // Position 1 and a valid key rule out other reasons, so the missing button can only come
        // from the kind.
        auto cell = show<GoldMineLogCell>(logged, 1);
        EXPECT_FALSE(shown(*cell, "AttackButton"));
        cell->removeFromParent();
    }
}

// Position 10 is the last with buttons and 11 the first without. Inside that range the replay
// depends on the fight key alone and the revenge on the kind alone: a null key removes the replay
// but keeps the revenge, and kind 2 does the reverse. Where a button is missing, its label stands
// in its place.
TEST_F(GoldMineLogTest, ButtonsAreOfferedToTheFirstTenEntriesByKeyAndKind) {
    const struct {
        json entry;
        int position;
        bool replay;
        bool revenge;
    } cases[] = {{entry(true, true, 1), 10, true, true},
                 {entry(true, true, 1), 11, false, false},
                 {entry(true, true, 1, nullptr), 1, false, true},
                 {entry(false, false, 2), 1, true, false}};
    for (const auto& c : cases) {
        auto cell = show<GoldMineLogCell>(c.entry, c.position);
        EXPECT_EQ(shown(*cell, "logButton"), c.replay) << c.position << c.entry.dump();
        EXPECT_EQ(shown(*cell, "logNoLab"), !c.replay) << c.position << c.entry.dump();
        EXPECT_EQ(shown(*cell, "AttackButton"), c.revenge) << c.position << c.entry.dump();
        EXPECT_EQ(shown(*cell, "attackNoLab"), !c.revenge) << c.position << c.entry.dump();
        cell->removeFromParent();
    }
}

// An entry holds too little to show the opponent, so the tap first asks the server for the full
// record by uid and server, and the confirmation opens only with the reply. The key is taken from
// the entry and not from the reply.
TEST_F(GoldMineLogTest, RevengeLooksTheRivalUpAndOpensTheConfirmationWithTheFightKey) {
    for (const json& key : {json("fk7"), json()}) {
        auto cell = show<GoldMineLogCell>(entry(false, false, 1, key), 1);
        ASSERT_TRUE(tap(*cell, "AttackButton"));
        EXPECT_EQ(commands().back(), "minegold.getminegoldinfo");
        EXPECT_EQ(lastRequest()["params"]["dUid"], 501);
        EXPECT_EQ(lastRequest()["params"]["dZid"], 2);
        answer({{"dUserinfo", rival()}});
        auto dialog = std::dynamic_pointer_cast<GoldMineAttackDialog>(BaseDialog::topDialog());
        ASSERT_NE(dialog, nullptr);
        // The reply carries uid 88 while the entry carries 501, so this proves that the dialog
        // shows the record looked up.
        EXPECT_EQ(dialog->showUserData()["uid"], 88);
        // A null key must become no key at all; kept as a JSON null it would turn the dialog into
        // a revenge.
        EXPECT_EQ(dialog->revengeKey().has_value(), !key.is_null());
        dialog->close();
        cell->removeFromParent();
        runFrames(1);
    }
}

// An empty log shows its message in place of cells. An entry with too few values is skipped and
// noted in the log instead of being drawn, and the entries after it still appear.
TEST_F(GoldMineLogTest, DialogListsTheEntriesAndLeavesShortOnesOut) {
    auto empty = BaseUi::make<GoldMineLogDialog>(json::array());
    empty->show();
    runFrames(1);
    ASSERT_NE(empty->listView(), nullptr);
    ASSERT_NE(empty->listView()->emptyMessageUi(), nullptr);
    EXPECT_EQ(empty->listView()->emptyMessageUi()->string(), getlocal("empty_message_fight_log"));
    empty->close();

    auto log = BaseUi::make<GoldMineLogDialog>(
        json::array({entry(true, true, 1), json::array({true, 1}), entry(false, false, 2)}));
    log->show();
    runFrames(2);
    EXPECT_EQ(log->listView()->cells().size(), 2u);
    // The position in the noted line counts from one in the list as received, so the short entry
    // in the middle is number 2.
    EXPECT_TRUE(loggedLineWith("log entry 2"));
}

}  // namespace
}  // namespace gold_mine_test
