/*
 * Checks the officer detail dialog, the training dialog opened from it and the small info panel.
 * The tests fill the player's data, open a dialog by officer id and compare its labels, colours
 * and buttons with that data. For actions they tap a button, look at the command or the toast, and
 * answer with a success or a refusal. A success changes the model, redraws the open dialogs and
 * runs the callback given by the opener; a refusal leaves all of that untouched.
 */
#include "OfficerFixture.h"
#include "app/models/Officer.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "app/ui/officer/OfficerDetailedDialog.h"
#include "app/ui/officer/OfficerDetailedTopUi.h"
#include "app/ui/officer/OfficerInfoUi.h"
#include "app/ui/officer/OfficerNurturanceDialog.h"
#include "engine/core/ClassRegistry.h"

namespace {

using nlohmann::json;
using officer_test::OfficerTest;

// Text colours of a line that is not active yet and, below, of one that is.
constexpr engine::Color4B kGrey{160, 160, 160, 255};
constexpr engine::Color4B kGreen{14, 182, 97, 255};

class DetailTest : public OfficerTest {
  protected:
    // Goes through OfficerDetailedDialog::create, which can refuse to make a dialog. The result is
    // then null and is handed back unshown, so a test that expects a refusal can check for it.
    std::shared_ptr<OfficerDetailedDialog> detail(const std::string& id, int mode, int position = 0,
                                                  std::function<void()> onChange = {}) {
        auto made = std::dynamic_pointer_cast<OfficerDetailedDialog>(
            OfficerDetailedDialog::create(id, mode, position, std::move(onChange)));
        if (made) made->show();
        runFrames(1);
        return made;
    }
    // Reads the numbered value labels from one index to another, both ends included: 6 to 10 gives
    // five values.
    static std::vector<std::string> values(BaseUi& body, int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i)
            out.push_back(text(body, "rightTopLabelV_" + std::to_string(i)));
        return out;
    }
    // Opens the training dialog directly on the given page, without a detail dialog beneath it.
    // onSuccess stands in for the opener and may be left empty.
    std::shared_ptr<OfficerNurturanceDialog> training(const std::string& id, int page,
                                                      std::function<void()> onSuccess = {}) {
        auto dialog = BaseUi::make<OfficerNurturanceDialog>(id, page, std::move(onSuccess));
        dialog->show();
        runFrames(1);
        return dialog;
    }
};

// The player owns nothing, so the figures are those of level 1 without promotions, and no action
// on the officer is offered.
TEST_F(DetailTest, AnUnownedOfficerShowsItsBaseDataWithoutShipAndOnlyTheOkButton) {
    player(55, 1e6, json::object());
    auto dialog = detail("1001", 1);
    ASSERT_NE(dialog, nullptr);
    auto& body = *dialog->body();
    EXPECT_EQ(values(body, 6, 10), (std::vector<std::string>{"610", "194", "84", "198", "77"}));
    // The 30 is the level cap at player level 55, twice the 15 levels above 40.
    EXPECT_EQ(text(body, "rightTopLabelV_2"), "1/30");
    EXPECT_EQ(text(body, "rightTopLabelV_3"), "1");
    EXPECT_EQ(text(body, "rightTopLabelV_4"), getlocal("tank_type_7") + ", " + getlocal("tank_type_8"));
    EXPECT_EQ(text(body, "rightTop5Percent"), "0/2");
    EXPECT_TRUE(shown(body, "rightBottomLabelTank"));
    EXPECT_FALSE(shown(body, "paperIconUi"));
    EXPECT_EQ(text(body, "specialtyRightTitle"), "0/2");
    EXPECT_EQ(text(body, "promotionInfoRightTitle"), "0/5");
    EXPECT_EQ(text(*body.field<OfficerBigHeadUi>("officerBigHeadUi"), "militaryLabel"),
              getlocal("officerMillitary0"));
    EXPECT_TRUE(shown(*dialog, "okButton"));
    for (const char* name : {"promoteButton", "upgradeButton"})
        EXPECT_FALSE(shown(*dialog, name)) << name;
    EXPECT_FALSE(shown(body, "changeButton"));
    ASSERT_TRUE(tap(*dialog, "okButton"));
    // Gives the dialog a second to go away before it is looked up by name.
    runFor(1);
    EXPECT_EQ(BaseDialog::getDialogForName("OfficerDetailedDialog"), nullptr);
}

TEST_F(DetailTest, AnOwnedOfficerShowsItsLevelPromotionsAndLitLines) {
    player(55, 1e6, {{"1001", {{"level", 10}, {"change", 2}}}}, {{"1001", 3}});
    auto dialog = detail("1001", 1);
    auto& body = *dialog->body();
    EXPECT_EQ(values(body, 6, 10), (std::vector<std::string>{"1356", "436", "205", "461", "176"}));
    EXPECT_EQ(text(body, "rightTop5Percent"), "3/6");
    const char* lines[] = {"4%", "8%", "12%", "6%", "6%"};
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "promotionLabel" + std::to_string(i);
        // The label holds more than the percentage, so only the figure is searched for, and the
        // whole text is printed on failure.
        EXPECT_NE(text(body, name).find(lines[i - 1]), std::string::npos) << text(body, name);
        EXPECT_EQ(colour(body, name), i <= 2 ? kGreen : kGrey) << i;
    }
    EXPECT_EQ(text(body, "promotionInfoRightTitle"), "2/5");

    player(55, 1e6, {{"1001", {{"level", 10}, {"change", 5}}}}, {{"1001", 0}});
    // The body is not rebuilt when a test changes the data here; fill() draws the same open dialog
    // again from the model.
    body.fill();
    EXPECT_EQ(text(body, "promotionInfoRightTitle"), "5/5");
    EXPECT_EQ(colour(body, "promotionLabel5"), kGreen);
    // Seven promotions are the limit, so the piece count gives way to the "max" text. The five
    // lines are already lit at the fifth promotion.
    player(55, 1e6, {{"1001", {{"level", 10}, {"change", 7}}}});
    body.fill();
    EXPECT_EQ(text(body, "rightTop5Percent"), getlocal("officer_max"));
}

// The first specialty needs level 40 and a ship of country 1, the second level 80 and a ship of
// country 3, class 8. Level 100 on a country 1 ship still lights just the first, and level 80 on
// the country 3 ship just the second, so level alone is never enough.
TEST_F(DetailTest, SpecialtiesOpenByLevelCountryAndClassOfTheServingShip) {
    struct Case {
        int level;
        const char* shipType;
        bool first, second;
    } cases[] = {
        {40, "10100", true, false},                                // country 1
        {39, "10100", false, false}, {100, "30400", true, false},  // country 1, class 3
        {80, "80100", false, true},                                // country 3, class 8
        {79, "80100", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " on " + c.shipType);
        // Player level 100 allows officers up to level 100, which covers the highest officer level
        // in the table.
        player(100, 1e6, {{"1001", {{"level", c.level}, {"change", 0}}}}, json::object(), "1001", c.shipType);
        auto dialog = detail("1001", 1);
        auto& body = *dialog->body();
        // The bonus texts are the same in every case; only the colours and the count on the right
        // change.
        EXPECT_EQ(text(body, "specialtyLabel_1"), getlocal("tank_add_type_8") + " +1.6%");
        EXPECT_EQ(text(body, "specialtyLabel_2"), getlocal("tank_add_type_4") + " +0.5%");
        EXPECT_EQ(colour(body, "specialtyLabel_1"), c.first ? kGreen : kGrey);
        EXPECT_EQ(colour(body, "specialtyLabel_2"), c.second ? kGreen : kGrey);
        EXPECT_EQ(text(body, "specialtyRightTitle"), std::to_string(int(c.first) + int(c.second)) + "/2");
        // The officer serves in the line-up, so the ship icon takes the place of the label shown
        // for an officer without a ship.
        EXPECT_TRUE(shown(body, "paperIconUi"));
        EXPECT_FALSE(shown(body, "rightBottomLabelTank"));
        dialog->closeNoLead();
        runFor(1);
    }
}

TEST_F(DetailTest, ModeZeroActsAndCallsOnChangeOnceAfterASuccessOnly) {
    // Six pieces are exactly what the third promotion costs, so the tap on the training page
    // passes the client's own check and the outcome depends on the reply.
    player(55, 1e6, {{"1001", {{"level", 10}, {"change", 2}}}}, {{"1001", 6}}, "1001");
    int changes = 0;
    auto dialog = detail("1001", 0, 1, [&] { ++changes; });
    EXPECT_TRUE(shown(*dialog, "promoteButton") && shown(*dialog, "upgradeButton"));
    EXPECT_FALSE(shown(*dialog, "okButton"));
    EXPECT_TRUE(shown(*dialog->body(), "changeButton"));

    ASSERT_TRUE(tap(*dialog, "promoteButton"));
    auto training = std::dynamic_pointer_cast<OfficerNurturanceDialog>(BaseDialog::topDialog());
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(training->page(), OfficerNurturanceDialog::kPromotionPage);
    ASSERT_TRUE(tap(*training, "changeButton"));
    // The second argument makes the reply a refusal. The callback must stay silent, and the button
    // must still work for the second try.
    answer(json::object(), 1);
    EXPECT_EQ(changes, 0) << "a refusal changes nothing";
    ASSERT_TRUE(tap(*training, "changeButton"));
    answer({{"officer", {{"info", {{"1001", {{"level", 10}, {"change", 3}}}}}, {"pinfo", {{"1001", 0}}}}}});
    // Exactly one call, although both the training dialog and the detail dialog beneath it react
    // to the same success.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(text(*dialog->body(), "promotionInfoRightTitle"), "3/5");
    EXPECT_EQ(toasts().back(), getlocal("promotetip"));

    training->closeNoLead();
    runFor(1);

    // The replace button hands the position to the line-up dialog, whose success closes this one.
    int position = 0;
    engine::ClassRegistry::instance().addWith<BaseUi, int, std::function<void()>>(
        "OfficerLineupDialog", [&](int at, std::function<void()> done) -> std::shared_ptr<BaseUi> {
            position = at;
            done();
            return nullptr;
        });
    ASSERT_TRUE(tap(*dialog->body(), "changeButton"));
    // The position given when the detail dialog was opened has to arrive unchanged.
    EXPECT_EQ(position, 1);
    runFor(1);
    EXPECT_EQ(BaseDialog::getDialogForName("OfficerDetailedDialog"), nullptr);
}

// An id without a configuration row gives no dialog and a log line. A bad position is milder: the
// dialog opens, but falls back to mode 1.
TEST_F(DetailTest, AnUnknownIdMakesNoDialogAndModeZeroWithoutAPositionOnlyInforms) {
    player(55, 1e6, json::object());
    EXPECT_EQ(OfficerDetailedDialog::create("../x", 1, 0, {}), nullptr);
    EXPECT_TRUE(loggedLineWith("the officer ../x has no officerCfg row; no dialog"));
    // Position 1 keeps mode 0 in the test above; 0 and 9 turn the requested mode 0 into 1.
    for (int position : {0, 9}) {
        auto dialog = detail("1001", 0, position);
        EXPECT_EQ(dialog->mode(), 1) << position;
        EXPECT_TRUE(shown(*dialog, "okButton"));
        dialog->closeNoLead();
    }
}

TEST_F(DetailTest, TheTrainingPagesShowTheirPanelsGainsAndCosts) {
    player(55, 1e7, {{"1001", {{"level", 10}, {"change", 0}}}}, {{"1001", 1}});
    auto level = training("1001", OfficerNurturanceDialog::kLevelUpPage);
    EXPECT_TRUE(shown(*level, "leveleUpPanel") && shown(*level, "autoUpButton") && shown(*level, "upButton"));
    EXPECT_FALSE(shown(*level, "leveleChangePanel") || shown(*level, "changeButton"));
    // 610 at level 1 plus nine levels of 28 gives 862 at level 10, and the gain beside it is that
    // same 28 for the next level.
    EXPECT_EQ(text(*level, "cont1"), "862");
    EXPECT_EQ(text(*level, "contAdd1"), "+28");
    EXPECT_EQ(text(*level, "glodCont"), "2500");
    EXPECT_EQ(text(*level, "levelLabel"), "10/30");
    EXPECT_EQ(text(*level, "levelNum1"), "0");
    // The second number belongs to the promotion page, where it shows the count after the
    // promotion, here 1.
    EXPECT_FALSE(shown(*level, "levelNum2"));
    EXPECT_EQ(text(*level, "title1"), getlocal("officerLive"));
    EXPECT_EQ(text(*level, "title3"), getlocal("tech_target_t3"));

    auto promote = training("1001", OfficerNurturanceDialog::kPromotionPage);
    EXPECT_TRUE(shown(*promote, "leveleChangePanel") && shown(*promote, "changeButton"));
    EXPECT_FALSE(shown(*promote, "upButton") || shown(*promote, "autoUpButton"));
    EXPECT_EQ(text(*promote, "contAdd1"), "+256");
    EXPECT_EQ(text(*promote, "cont7"), "100000");
    // The player's gold of 1e7 has to appear as plain digits without an exponent.
    EXPECT_EQ(text(*promote, "glodCont2"), "10000000");
    EXPECT_EQ(text(*promote, "levelNum2"), "1");
    EXPECT_NE(text(*promote, "nurturanceProAdd1").find("4%"), std::string::npos);
    // The piece count is not a field of the layout but a child added under "linPos", so it is
    // fetched by its node name.
    auto* figure = promote->field("linPos")->getChildByName<engine::Label>("piecesFigure");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->string(), "1/2");
    EXPECT_EQ(figure->textColor().r, 255);
    EXPECT_EQ(figure->textColor().g, 60) << "short of pieces";
}

TEST_F(DetailTest, TheLevelCapFollowsThePlayersLevel) {
    // From player level 41 to 80 the cap is twice the levels above 40: 41 gives 2, 51 gives 22, 79
    // gives 78. At 40 and below it is 0. At 100 the doubling would give 120, but the cap is 100,
    // the player's own level.
    const std::pair<int, int> cases[] = {{39, 0},  {40, 0},  {41, 2},  {50, 20},
                                         {51, 22}, {79, 78}, {80, 80}, {100, 100}};
    for (auto [playerLevel, cap] : cases) {
        player(playerLevel, 1e7, {{"1001", {{"level", 1}, {"change", 0}}}});
        auto dialog = training("1001", OfficerNurturanceDialog::kLevelUpPage);
        EXPECT_EQ(text(*dialog, "levelLabel"), "1/" + std::to_string(cap)) << playerLevel;
        dialog->closeNoLead();
    }
}

// Pairs each payable amount with the one just below it: 2500 gold passes and 2499 is refused, 2
// pieces pass and 1 is refused. The "pieces equal" case has no gold at all, which shows that a
// promotion is paid in pieces alone. Being at the cap or at seven promotions is refused however
// much the player owns.
TEST_F(DetailTest, TheTrainingRefusesWhatCannotBePaidOrDoesNotExistAndSendsTheRest) {
    struct Case {
        const char* name;
        int playerLevel;
        double gold;
        int level, change, pieces;
        int page;
        const char* toast;  // nullptr: the command goes out
    } cases[] = {
        {"gold equal", 55, 2500, 10, 0, 0, OfficerNurturanceDialog::kLevelUpPage, nullptr},
        {"one gold short", 55, 2499, 10, 0, 0, OfficerNurturanceDialog::kLevelUpPage, "error_goldNotEnough"},
        {"at the cap", 55, 1e9, 30, 0, 0, OfficerNurturanceDialog::kLevelUpPage, "error_already_max_level"},
        {"the cap at player level 50", 50, 1e9, 20, 0, 0, OfficerNurturanceDialog::kLevelUpPage,
         "error_already_max_level"},
        {"pieces equal", 55, 0, 10, 0, 2, OfficerNurturanceDialog::kPromotionPage, nullptr},
        {"one piece short", 55, 1e9, 10, 0, 1, OfficerNurturanceDialog::kPromotionPage, "officerPice"},
        {"seven promotions", 55, 1e9, 10, 7, 99, OfficerNurturanceDialog::kPromotionPage,
         "error_already_max_level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player(c.playerLevel, c.gold, {{"1001", {{"level", c.level}, {"change", c.change}}}},
               {{"1001", c.pieces}});
        // Toasts outlive a case, so they are cleared to make sure the last one belongs to this
        // tap.
        CommonDialogTool::tipsList().clear();
        // Requests also pile up over the cases, so each case compares with the count before its
        // own tap.
        const auto before = socket->requests().size();
        auto dialog = training("1001", c.page);
        ASSERT_TRUE(
            tap(*dialog, c.page == OfficerNurturanceDialog::kPromotionPage ? "changeButton" : "upButton"));
        if (c.toast) {
            EXPECT_EQ(socket->requests().size(), before);
            ASSERT_FALSE(toasts().empty());
            // The message for missing pieces is put together from two texts, while the other
            // refusals are a single one.
            const std::string expected = std::string(c.toast) == "officerPice"
                                             ? getlocal("officerPice") + getlocal("not_enough")
                                             : getlocal(c.toast);
            EXPECT_EQ(toasts().back(), expected);
        } else {
            ASSERT_EQ(socket->requests().size(), before + 1);
            EXPECT_EQ(sent().back()["params"]["officerId"], "1001");
            // A refusal settles the pending request without changing the model before the next
            // case begins.
            answer(json::object(), 1);
        }
        dialog->closeNoLead();
        runFor(1);
    }
}

TEST_F(DetailTest, ALevelUpRedrawsRefreshesTheHeadAndToastsByKind) {
    player(55, 1e7, {{"1001", {{"level", 10}, {"change", 0}}}});
    int successes = 0;
    auto dialog = training("1001", OfficerNurturanceDialog::kLevelUpPage, [&] { ++successes; });
    ASSERT_TRUE(tap(*dialog, "upButton"));
    EXPECT_EQ(sent().back(),
              (json{{"cmd", "officer.upgrade"}, {"params", {{"officerId", "1001"}, {"auto", false}}}}));
    // One reply has to reach three places: the success callback, the dialog's own level label and
    // the label inside the embedded head.
    answer({{"officer", {{"info", {{"1001", {{"level", 11}, {"change", 0}}}}}}}});
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(text(*dialog, "levelLabel"), "11/30");
    EXPECT_EQ(text(*dialog->field<OfficerBigHeadUi>("officerBigHeadUi"), "levelLabel"), "11");
    EXPECT_EQ(toasts().back(), getlocal("upgrade_success"));

    // The automatic upgrade uses the same command with "auto" set. One reply may raise several
    // levels, here 11 to 16, and it still counts as one success with its own toast.
    ASSERT_TRUE(tap(*dialog, "autoUpButton"));
    EXPECT_EQ(sent().back()["params"]["auto"], true);
    answer({{"officer", {{"info", {{"1001", {{"level", 16}, {"change", 0}}}}}}}});
    EXPECT_EQ(toasts().back(), getlocal("techCenter_autoupgrade_success"));
    EXPECT_EQ(successes, 2);

    // A reply after the close touches nothing.
    ASSERT_TRUE(tap(*dialog, "upButton"));
    dialog->closeNoLead();
    runFor(1);
    // Drops the test's own reference as well, so the late reply meets a dialog that the test no
    // longer keeps alive. The success count has to stay at 2.
    dialog.reset();
    answer({{"officer", {{"info", {{"1001", {{"level", 17}, {"change", 0}}}}}}}});
    EXPECT_EQ(successes, 2);
}

// Star count follows the officer's quality: one for 1001 and five for 5001. The badge needs both
// enough pieces and a promotion left. 1001 has exactly the 2 pieces its first promotion costs,
// while 5001 has 999 pieces but already seven promotions.
TEST_F(DetailTest, TheInfoPanelShowsStarsAttributesAndItsBadge) {
    player(55, 1e7, {{"1001", {{"level", 1}, {"change", 0}}}, {"5001", {{"level", 1}, {"change", 7}}}},
           {{"1001", 2}, {"5001", 999}});
    auto one = show<OfficerInfoUi>("1001");
    auto five = show<OfficerInfoUi>("5001");
    runFrames(1);
    EXPECT_TRUE(shown(*one, "star1"));
    EXPECT_FALSE(shown(*one, "star2"));
    EXPECT_TRUE(shown(*five, "star5"));
    EXPECT_EQ(text(*one, "cont1"), "610");
    EXPECT_EQ(text(*one, "title2"), getlocal("tech_target_t1"));
    EXPECT_TRUE(shown(*one, "ChangerRedPoint"));
    EXPECT_FALSE(shown(*five, "ChangerRedPoint")) << "no promotion after the seventh";
    // The info button opens the detail dialog on top of the panel.
    ASSERT_TRUE(tap(*one, "infoButton"));
    EXPECT_EQ(BaseDialog::topDialog()->className(), "OfficerDetailedDialog");
}

}  // namespace
