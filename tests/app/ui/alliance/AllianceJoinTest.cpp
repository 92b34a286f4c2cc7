// The join dialog and its join list: the tabs and what survives switching, the close by a membership
// change, the apply checks and the replies that follow, the rejoin countdown, the rows' decoration and
// country, the search on both list cards, and a row whose place the model's list no longer has.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/models/Alliance.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceJoinCardCellUi.h"
#include "app/ui/alliance/AllianceJoinCardUi.h"
#include "app/ui/alliance/AllianceJoinDialog.h"
#include "app/ui/alliance/AllianceSearchCardCellUi.h"
#include "app/ui/alliance/AllianceSearchCardUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace {

// A fixed server time from which the tests reckon `nextt`, so the waits do not depend on the real
// clock.
constexpr long long kNow = 1'800'000'000;

// Builds an alliance that the test player may join: same country, open join mode, 10 of 30
// members. `changes` overwrites single fields, so a test names only what matters to it.
json alliance(int id, json changes = json::object()) {
    json record = {{"id", id},
                   {"name", "Fleet " + std::to_string(id)},
                   {"level", 5},
                   {"mn", 10},
                   {"maxmn", 30},
                   {"pic", 3},
                   {"country", 1},
                   {"atype", 1},
                   {"intr", "Notice " + std::to_string(id)}};
    record.update(changes);
    return record;
}

// Places 1 to 5: open; another country; join mode 3; full; open.
json fiveAlliances() {
    // The ids run with the places, so place n holds id 7100 + n. The check of the sent
    // `allianceId` relies on this.
    return json::array({alliance(7101), alliance(7102, {{"country", 2}}), alliance(7103, {{"atype", 3}}),
                        alliance(7104, {{"mn", 30}}), alliance(7105)});
}

// By default nothing is pending, and a `nextt` of 0 means there is no wait to serve.
json myguild(json apply = json::array(), long long nextt = 0) {
    return {{"po", 0}, {"ctv", 0}, {"nextt", nextt}, {"info", {{"apply", apply}, {"donate", 0}}}};
}

// The tests fill the model with a list of alliances and the player's applications, open the dialog
// or a single card, and read the rows back. Rows appear only after a delay, so a test that needs
// them runs 0.3 s first.
class AllianceJoinTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        // Matches the country of the default record, which makes place 2 of the five the only
        // foreign one.
        Player::instance().set("country", 1);
        base().serverTime = kNow;
        Alliance::instance().update(
            {{"alliance_me", json::array()}, {"alliance_list", fiveAlliances()}, {"myguild", myguild()}});
    }

    // A single frame shows the dialog but not yet the join list's rows.
    std::shared_ptr<AllianceJoinDialog> openDialog() {
        auto dialog = BaseUi::make<AllianceJoinDialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // Looks the card up among the showing screens, so it is null once the card has left with its
    // dialog.
    static std::shared_ptr<AllianceJoinCardUi> card() {
        return std::dynamic_pointer_cast<AllianceJoinCardUi>(
            BaseUi::getGlobalUiForName("AllianceJoinCardUi"));
    }
    // The built row at place `n` of a card's list, from 1.
    template <class Row = AllianceJoinCardCellUi>
    static Row* row(const AllianceListCardUi& card, std::size_t n) {
        const auto& cells = card.listView()->cells();
        if (n < 1 || n > cells.size()) return nullptr;
        auto* holder = dynamic_cast<ListViewCell*>(cells[n - 1].get());
        return holder ? dynamic_cast<Row*>(holder->ui()) : nullptr;
    }
    // A missing field gives an empty text, so a wrong name fails the comparison instead of
    // crashing the test.
    static std::string label(BaseUi& screen, const char* name) {
        auto* node = screen.field<engine::Label>(name);
        return node ? node->string() : "";
    }
    static std::string title(BaseUi& screen, const char* name) {
        auto* node = screen.field<engine::Button>(name);
        return node ? node->titleText() : "";
    }
    std::size_t sent() const { return socket->requests().size(); }
};

TEST_F(AllianceJoinTest, TheDialogOpensOnTheJoinTabAndKeepsItsRowsTextAndCountdownAcrossTabs) {
    // The wait lasts 14400 s, so 100 s after `nextt` there are 14300 left.
    Alliance::instance().update({{"myguild", myguild(json::array(), kNow - 100)}});
    auto dialog = openDialog();
    TabViewComponent& tabs = *dialog->tabViewComponent();
    EXPECT_EQ(tabs.getCurrentTabName(), AllianceJoinDialog::kJoinTab);
    EXPECT_EQ(tabs.getTab(AllianceJoinDialog::kCreateTab), nullptr) << "the create card waits for its tab";
    ASSERT_NE(card(), nullptr);
    // Together with the next step this passes the 0.2 s mark, with one reading on each side of it.
    runFor(0.15);
    EXPECT_TRUE(card()->listView()->cells().empty()) << "no rows before 0.2 s";
    runFor(0.1);
    EXPECT_EQ(card()->listView()->cells().size(), 5u);
    EXPECT_EQ(label(*card(), "allianceApplyTimeLabel"), formatSecond(14300));

    card()->inputLabel()->setText("Reef");
    // The cell's address is kept to tell surviving rows from rebuilt ones that merely look the
    // same.
    const auto* firstRow = card()->listView()->cells().front().get();
    ASSERT_TRUE(tap(*dialog, "tabCreateAllianceButton"));
    EXPECT_NE(tabs.getTab(AllianceJoinDialog::kCreateTab), nullptr);
    EXPECT_FALSE(card()->isVisible());
    // The server's clock moves while the card is hidden. The label must then show 14300 - 50 =
    // 14250, which a countdown that merely paused would miss.
    base().serverTime += 50;
    runFor(1);
    ASSERT_TRUE(tap(*dialog, "tabJoinAllianceButton"));
    runFrames(1);
    EXPECT_TRUE(card()->isVisible());
    EXPECT_EQ(card()->listView()->cells().front().get(), firstRow) << "the rows stay";
    EXPECT_EQ(card()->inputLabel()->text(), "Reef");
    EXPECT_EQ(label(*card(), "allianceApplyTimeLabel"), formatSecond(14250)) << "the countdown resumes";
}

// Run from both tabs, because the join card may be hidden when the change arrives. The names of
// the tabs are also the names of their buttons, so they can be tapped directly.
TEST_F(AllianceJoinTest, AMembershipChangeClosesTheDialogFromEitherTab) {
    for (const char* tab : {AllianceJoinDialog::kJoinTab, AllianceJoinDialog::kCreateTab}) {
        auto dialog = openDialog();
        ASSERT_TRUE(tap(*dialog, tab));
        // Only the chat entry changes and `alliance_me` is left alone, yet this already counts as
        // a membership change.
        Alliance::instance().update({{"alliance_chat", 0}});
        runFrames(1);
        EXPECT_EQ(BaseDialog::getDialogForName("AllianceJoinDialog"), nullptr) << tab;
        EXPECT_EQ(card(), nullptr) << "the join card leaves with the dialog";
    }
}

// A tap on an alliance with a pending application cancels it before any rule is looked at: the
// gate, a full alliance and the wait do not stop it. Otherwise the first broken rule gives its
// toast and nothing is sent.
TEST_F(AllianceJoinTest, ATapChecksInOrderAndAPendingApplicationAlwaysCancels) {
    // `place` picks the row, and with it the rule that the row breaks. An empty `command` means
    // the tap must send nothing.
    struct Case {
        const char* what;
        int level, gate;
        json apply;
        long long sinceNextt;  // seconds since `nextt`; -1 for a `nextt` of 0
        std::size_t place;
        std::string command;  // the command sent, or none
        std::vector<std::string> toasts;
    };
    // A gate of 0 lets level 1 through, and level 16 passes a gate of 16. At 14399 s the wait
    // still has one second to run, yet the toast names the full four hours; at 14400 s it is over.
    // An application is recognised as text or as a number, and at any position in the list. Three
    // applications elsewhere block a fourth, but one of the three can still be cancelled.
    const Case cases[] = {
        {"below the gate", 15, 16, json::array(), -1, 1, "", {getlocal("buildingNotOpenTip3", {16})}},
        {"at the gate", 16, 16, json::array(), -1, 1, "alliance.apply", {}},
        {"no gate", 1, 0, json::array(), -1, 1, "alliance.apply", {}},
        {"another country", 60, 16, json::array(), -1, 2, "", {getlocal("alliance_apply_limit_country")}},
        {"join mode 3", 60, 16, json::array(), -1, 3, "", {getlocal("alliance_apply_limit_type")}},
        {"full", 60, 16, json::array(), -1, 4, "", {getlocal("alliance_apply_limit_num")}},
        {"in the wait", 60, 16, json::array(), 14399, 1, "", {getlocal("alliance_apply_limit", {4})}},
        {"the wait just over", 60, 16, json::array(), 14400, 1, "alliance.apply", {}},
        {"pending and full", 60, 16, {"7104"}, -1, 4, "alliance.cancelapply", {}},
        {"pending in the wait", 60, 16, {"7101"}, 10, 1, "alliance.cancelapply", {}},
        {"pending below the gate", 15, 16, {"7101"}, -1, 1, "alliance.cancelapply", {}},
        {"pending among three", 60, 16, {"7102", "7103", "7101"}, -1, 1, "alliance.cancelapply", {}},
        {"pending as a number", 60, 16, {7101}, -1, 1, "alliance.cancelapply", {}},
        {"three pending elsewhere",
         60,
         16,
         {"7102", "7103", "7104"},
         -1,
         1,
         "",
         {getlocal("alliance_apply_count_limit")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a newly built dialog, since the level, the gate and the applications are
        // set before it opens.
        BaseDialog::closeAllDialog();
        runFrames(1);
        CommonDialogTool::removeAllTips();
        setLevel(c.level);
        // The store outlives the case, so the gate is set every time and not only where it
        // differs.
        GameConfigStore::instance().set("bigSwitchCfg", "allianceNeedLevel", c.gate);
        // A negative value becomes a `nextt` of 0. Otherwise it is counted back from the fixed
        // time, so 14399 gives a start 14399 s ago.
        Alliance::instance().update(
            {{"myguild", myguild(c.apply, c.sinceNextt < 0 ? 0 : kNow - c.sinceNextt)}});
        openDialog();
        runFor(0.3);
        auto* target = row(*card(), c.place);
        ASSERT_NE(target, nullptr);
        // Opening the dialog comes before this count, so only the tap's own request can change it.
        const std::size_t before = sent();
        ASSERT_TRUE(tap(*target, "allianceApplyButton"));
        if (c.command.empty()) {
            EXPECT_EQ(sent(), before);
        } else {
            ASSERT_EQ(sent(), before + 1);
            EXPECT_EQ(lastRequest()["cmd"], c.command);
            // Compared as text, so the test does not care whether the id travels as a number or a
            // string. Place 4 must give 7104.
            EXPECT_EQ(engine::valueText(lastRequest()["params"]["allianceId"]),
                      std::to_string(7100 + c.place));
            // A refusal closes the request without changing the list of applications.
            answer(json::object(), 1);
        }
        // A sent command was answered with a refusal, which can raise texts of its own, so the
        // toasts are compared only where nothing was sent.
        if (c.command.empty()) {
            EXPECT_EQ(toasts(), c.toasts);
        }
    }
}

// The brightness and the title are independent: place 4 is full and pending, so its button is dim
// and still offers the cancellation.
TEST_F(AllianceJoinTest, TheRowsMarkWhatThePlayerCannotJoinAndWhatIsPending) {
    Alliance::instance().update({{"myguild", myguild({"7104"})}});
    openDialog();
    runFor(0.3);
    // Places 2, 3 and 4 are dim for their country, their join mode and their full ranks. Dim does
    // not mean disabled, since the taps above still reach such buttons.
    const bool bright[] = {true, false, false, false, true};
    for (std::size_t place = 1; place <= 5; ++place) {
        auto* target = row(*card(), place);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->field<engine::Button>("allianceApplyButton")->isBright(), bright[place - 1])
            << place;
        EXPECT_EQ(title(*target, "allianceApplyButton"),
                  getlocal(place == 4 ? "alliance_cancel_apply" : "applyFor"))
            << place;
    }
}

// An application can end in four ways, and each decides separately on the row's title, the dialog,
// the state fetch and the toast.
TEST_F(AllianceJoinTest, TheApplicationsRepliesReloadOpenTheOwnDialogOrSayWhy) {
    const json me = {{"id", 7101},
                     {"name", "Fleet 7101"},
                     {"level", 5},
                     {"mn", 11},
                     {"maxmn", 30},
                     {"ctv", 0},
                     {"intr", ""},
                     {"pic", 3},
                     {"atype", 1},
                     {"tech", json::object()},
                     {"mds", json::object()},
                     {"ds", json::object()}};
    // `dialogOpen` is also used further down to choose the reply to the fetch, so it must agree
    // with whether the case makes the player a member.
    struct Case {
        const char* what;
        json data;
        int ret;
        bool cancelTitle;  // row 1 rebuilt with the cancel title
        bool dialogOpen;
        bool fetches;  // the state fetch follows
        std::vector<std::string> toasts;
    };
    // Being admitted sends the alliance itself, which closes the dialog. With `alliance_update`
    // the new applications are still taken over and the row changes its title, but a toast takes
    // the place of the fetch. A refusal gives two texts, the general one for the code and the one
    // for applications.
    const Case cases[] = {
        {"pending", {{"alliance", {{"myguild", myguild({"7101"})}}}}, 0, true, true, true, {}},
        {"admitted at once",
         {{"alliance", {{"alliance_me", me}, {"alliance_chat", 1}}}},
         0,
         false,
         false,
         true,
         {ModelServices::text("alliance_join_success")}},
        {"changed meanwhile",
         {{"alliance_update", 1}, {"alliance", {{"myguild", myguild({"7101"})}}}},
         0,
         true,
         true,
         false,
         {getlocal("alliance_data_changed")}},
        {"refused",
         json::object(),
         1,
         false,
         true,
         false,
         {Base::refusalText("1"), getlocal("alliance_apply_sendFail")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseDialog::closeAllDialog();
        runFrames(1);
        CommonDialogTool::removeAllTips();
        opened.clear();
        // The admitted case leaves the player a member, so the state is put back before each
        // opening.
        Alliance::instance().update({{"alliance_me", json::array()}, {"myguild", myguild()}});
        openDialog();
        runFor(0.3);
        ASSERT_TRUE(tap(*row(*card(), 1), "allianceApplyButton"));
        answer(c.data, c.ret);
        // The frames give the dialog time to close or the list time to rebuild before either is
        // read.
        runFrames(2);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(BaseDialog::getDialogForName("AllianceJoinDialog") != nullptr, c.dialogOpen);
        if (c.dialogOpen) {
            // The row is looked up again, because the one that was tapped may have been replaced
            // by the reload.
            EXPECT_EQ(title(*row(*card(), 1), "allianceApplyButton"),
                      getlocal(c.cancelTitle ? "alliance_cancel_apply" : "applyFor"));
        }
        EXPECT_EQ(lastRequest()["cmd"] == "alliance.initalliance", c.fetches);
        if (!c.fetches) continue;
        // Only the admitted player gets an alliance in this reply, so only there may the own
        // dialog open. The other fetch confirms that the player still has none.
        answer({{"alliance", {{"alliance_me", c.dialogOpen ? json::array() : me}}}});
        EXPECT_EQ(opened, c.dialogOpen ? std::vector<std::string>{}
                                       : std::vector<std::string>{"AllianceMyAllianceDialog"});
    }
}

// The counterpart of a pending application: the reply's `myguild` no longer lists 7101, and the
// rebuilt row offers to apply again.
TEST_F(AllianceJoinTest, ACancellationReloadsTheRows) {
    Alliance::instance().update({{"myguild", myguild({"7101"})}});
    openDialog();
    runFor(0.3);
    ASSERT_TRUE(tap(*row(*card(), 1), "allianceApplyButton"));
    answer({{"alliance", {{"myguild", myguild()}}}});
    runFrames(2);
    EXPECT_EQ(title(*row(*card(), 1), "allianceApplyButton"), getlocal("applyFor"));
}

// Hiding is final for the card: it depends on the wait having once run out and not on the time
// left at the moment.
TEST_F(AllianceJoinTest, TheCountdownHidesForGoodOnceTheWaitIsOver) {
    Alliance::instance().update({{"myguild", myguild()}});
    // The card is shown on its own here, since the countdown does not need the dialog.
    auto waitless = show<AllianceJoinCardUi>();
    runFrames(1);
    EXPECT_FALSE(waitless->field("allianceApplyLabel")->isVisible()) << "a nextt of 0 hides it at once";
    EXPECT_FALSE(waitless->field("allianceApplyTimeLabel")->isVisible());
    waitless->removeFromParent();

    // 14399 of the 14400 s have passed, which leaves exactly one second on the label.
    Alliance::instance().update({{"myguild", myguild(json::array(), kNow - 14399)}});
    auto waiting = show<AllianceJoinCardUi>();
    runFrames(1);
    EXPECT_TRUE(waiting->field("allianceApplyTimeLabel")->isVisible());
    EXPECT_EQ(label(*waiting, "allianceApplyTimeLabel"), formatSecond(1));
    base().serverTime += 1;
    runFrames(1);
    EXPECT_FALSE(waiting->field("allianceApplyLabel")->isVisible()) << "hidden at exactly joinNeedTime";
    // Turning the clock back leaves 10 s of the wait again. A label that was worked out afresh
    // each frame would reappear.
    base().serverTime -= 10;
    runFrames(1);
    EXPECT_FALSE(waiting->field("allianceApplyTimeLabel")->isVisible()) << "and for good";
}

// Countries 2 and 3 have a text and colour of their own, while 7 and 1 both get the allied forces'
// text in red. The first three places show their number as a picture, and place 4 shows it as
// text.
TEST_F(AllianceJoinTest, TheJoinRowsShowTheirPlaceAndCountry) {
    Alliance::instance().update(
        {{"alliance_list", json::array({alliance(1, {{"country", 2}}), alliance(2, {{"country", 3}}),
                                        alliance(3, {{"country", 7}}), alliance(4)})}});
    auto list = show<AllianceJoinCardUi>();
    runFor(0.3);
    // An empty `number` stands for a place without a picture, where the text label must be visible
    // instead.
    struct Case {
        std::size_t place;
        std::string frame, number;  // pictures of places 1 to 3
        std::string country;
        engine::Color3B colour;
    };
    const Case cases[] = {
        {1,
         "ccs/UiImages/commonBg/battle_img_paihang01.webp",
         "ccs/UiImages/common/battle_img_shuzi01.webp",
         getlocal("country_empire_force"),
         {58, 90, 185}},
        {2,
         "ccs/UiImages/commonBg/battle_img_paihang02.webp",
         "ccs/UiImages/common/battle_img_shuzi02.webp",
         getlocal("country_combined_force"),
         {0, 255, 0}},
        {3,
         "ccs/UiImages/commonBg/battle_img_paihang03.webp",
         "ccs/UiImages/common/battle_img_shuzi03.webp",
         getlocal("country_allied_forces"),
         {255, 0, 0}},
        {4,
         "ccs/UiImages/commonBg/battle_img_paihang04.webp",
         "",
         getlocal("country_allied_forces"),
         {255, 0, 0}},
    };
    for (const Case& c : cases) {
        auto* target = row(*list, c.place);
        ASSERT_NE(target, nullptr) << c.place;
        EXPECT_EQ(target->field<engine::Sprite>("Partition")->pictureName(), c.frame);
        EXPECT_EQ(target->field("numSprite")->isVisible(), !c.number.empty());
        if (!c.number.empty()) {
            EXPECT_EQ(target->field<engine::Sprite>("numSprite")->pictureName(), c.number);
        }
        EXPECT_EQ(target->field("allianceNumLabel")->isVisible(), c.number.empty());
        // The label carries the place even on the first three rows, where it is hidden behind the
        // picture.
        EXPECT_EQ(label(*target, "allianceNumLabel"), std::to_string(c.place));
        EXPECT_EQ(label(*target, "allianecContryLabel"), c.country);
        EXPECT_EQ(target->field("allianecContryLabel")->color(), c.colour);
        EXPECT_EQ(label(*target, "allianceMbLabel"), "10/30");
    }
}

// The search rows differ from the join rows in two ways that are easy to mix up: the pictures of
// the first three places come from another folder, and the country stands in the title label
// beside a picture while the usual country label is hidden.
TEST_F(AllianceJoinTest, TheSearchRowsShowTheirOwnRankPicturesAndTheCountryPicture) {
    // The name contains colour markup, which must reach the label letter for letter and not be
    // read as a colour.
    const std::string name = "[color=ff0000]Red[/color] Reef";
    Alliance::instance().update(
        {{"alliance_list",
          json::array({alliance(1, {{"country", 2}, {"name", name}}), alliance(2, {{"country", 3}}),
                       alliance(3, {{"country", 7}}), alliance(4)})}});
    auto search = show<AllianceSearchCardUi>();
    runFor(0.3);
    struct Case {
        std::size_t place;
        std::string frame, number, countryPicture, country;
    };
    // The first number picture is named without a leading zero, unlike the second and third, so
    // the three paths do not follow one pattern. Place 4 uses the same frame as in the join list.
    const Case cases[] = {
        {1, "ccs/BigImages/challenge/battle_img_paihang01.webp",
         "ccs/BigImages/challenge/battle_img_shuzi1.webp", "ccs/UiImages/icon/legion_icon_02.webp",
         getlocal("country_empire_force")},
        {2, "ccs/BigImages/challenge/battle_img_paihang02.webp",
         "ccs/BigImages/challenge/battle_img_shuzi02.webp", "ccs/UiImages/icon/legion_icon_03.webp",
         getlocal("country_combined_force")},
        {3, "ccs/BigImages/challenge/battle_img_paihang03.webp",
         "ccs/BigImages/challenge/battle_img_shuzi03.webp", "ccs/UiImages/icon/legion_icon_01.webp",
         getlocal("country_allied_forces")},
        {4, "ccs/UiImages/commonBg/battle_img_paihang04.webp", "", "ccs/UiImages/icon/legion_icon_01.webp",
         getlocal("country_allied_forces")},
    };
    for (const Case& c : cases) {
        // The row type has to be named, since the helper's default is the join list's row and
        // would give null here.
        auto* target = row<AllianceSearchCardCellUi>(*search, c.place);
        ASSERT_NE(target, nullptr) << c.place;
        EXPECT_EQ(target->field<engine::ImageView>("commonChildGreen")->pictureName(), c.frame);
        EXPECT_EQ(target->field("numSprite")->isVisible(), !c.number.empty());
        if (!c.number.empty()) {
            EXPECT_EQ(target->field<engine::Sprite>("numSprite")->pictureName(), c.number);
        }
        EXPECT_EQ(target->field("allianceNumLabel")->isVisible(), c.number.empty());
        EXPECT_EQ(target->field<engine::Sprite>("countrySprite")->pictureName(), c.countryPicture);
        EXPECT_EQ(label(*target, "allianecContryTitleLabel"), c.country);
        EXPECT_FALSE(target->field("allianecContryLabel")->isVisible());
        // The ids in this list equal the places, so the notice text also proves that the row took
        // its own record.
        EXPECT_EQ(label(*target, "allianceDescLabel"), "Notice " + std::to_string(c.place));
    }
    EXPECT_EQ(label(*row<AllianceSearchCardCellUi>(*search, 1), "allianceNameLabel"), name) << "as typed";
}

// Both cards go through the same steps: an empty text, a text that is too long, a text of spaces,
// then a reply with results, a refusal and an empty result.
TEST_F(AllianceJoinTest, BothCardsSearchAsTypedAndKeepTheirRowsOnARefusal) {
    // A failed ASSERT leaves only this function, so the second card is still checked when the
    // first one fails.
    auto check = [this](AllianceListCardUi& card) {
        runFor(0.3);
        ASSERT_EQ(card.listView()->cells().size(), 5u);
        engine::EditBox& field = *card.inputLabel();
        const std::size_t before = sent();
        ASSERT_TRUE(tap(card, "serchButton"));
        EXPECT_EQ(sent(), before) << "an empty text sends nothing";

        // The text is entered through the keyboard so that it passes the length limit: of nine
        // letters, the first eight remain.
        field.openKeyboard();
        field.insertText("abcdefghi");
        field.endEditing();
        EXPECT_EQ(field.text(), "abcdefgh") << "a ninth character is refused";
        // Two spaces are not an empty text, so the search is sent, and it is sent without
        // trimming.
        field.setText("  ");
        ASSERT_TRUE(tap(card, "serchButton"));
        ASSERT_EQ(sent(), before + 1);
        EXPECT_EQ(lastRequest()["cmd"], "alliance.search");
        EXPECT_EQ(lastRequest()["params"]["search"], "  ");
        // The reply replaces the whole list, so five rows become two.
        answer({{"alliance", {{"alliance_list", json::array({alliance(7201), alliance(7202)})}}}});
        runFrames(2);
        EXPECT_EQ(card.listView()->cells().size(), 2u);

        ASSERT_TRUE(tap(card, "serchButton"));
        answer(json::object(), 1);
        runFrames(2);
        EXPECT_EQ(card.listView()->cells().size(), 2u) << "a refused search keeps the rows";

        // Unlike the refusal before it, a successful reply with no alliances does clear the rows
        // and brings up the empty message.
        ASSERT_TRUE(tap(card, "serchButton"));
        answer({{"alliance", {{"alliance_list", json::array()}}}});
        runFrames(2);
        EXPECT_TRUE(card.listView()->cells().empty());
        ASSERT_NE(card.listView()->emptyMessageUi(), nullptr);
        EXPECT_EQ(card.listView()->emptyMessageUi()->string(), getlocal("empty_message_alliance"));
        EXPECT_TRUE(card.listView()->emptyMessageUi()->isVisible());
    };
    {
        SCOPED_TRACE("join");
        check(*show<AllianceJoinCardUi>());
    }
    // The first round ends with an empty list in the model, and the second card needs its five
    // rows again.
    Alliance::instance().update({{"alliance_list", fiveAlliances()}});
    {
        SCOPED_TRACE("search");
        check(*show<AllianceSearchCardUi>());
    }
}

// The rows are built from the model's list by place, so a list that shrinks before the next reload
// leaves rows without a record behind them. Such a row must keep what it shows and ignore a tap.
TEST_F(AllianceJoinTest, ARowPastTheModelsListShowsAndDoesNothing) {
    openDialog();
    runFor(0.3);
    auto* last = row(*card(), 2);
    ASSERT_NE(last, nullptr);
    const std::string name = label(*last, "allianceNameLabel");
    // One alliance remains, so place 2 no longer exists in the model while its row is still on
    // screen. No reload is asked for, which is why the row pointer stays usable.
    Alliance::instance().update({{"alliance_list", json::array({alliance(7101)})}});
    runFrames(2);
    EXPECT_EQ(label(*last, "allianceNameLabel"), name);
    const std::size_t before = sent();
    ASSERT_TRUE(tap(*last, "allianceApplyButton"));
    EXPECT_EQ(sent(), before);
    // The tap gives no message either, since there is no record whose rules could be checked.
    EXPECT_EQ(toasts(), std::vector<std::string>{});
}

}  // namespace
