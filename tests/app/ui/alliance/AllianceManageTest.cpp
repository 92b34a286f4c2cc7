// The management dialog and the rename dialog: the upgrade checks, the join-mode arrows, saving the notice
// and the mode, the unsaved-change question, the badge's picture and glow, a badge change through the
// chooser, and the rename's checks and its late verdict.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceCfg.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceManageDialog.h"
#include "app/ui/alliance/AllianceRenameDialog.h"
#include "app/ui/alliance/AllianceSelectBadgeDialog.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace {

// Builds a complete alliance record and lays the given changes over it key by key, so a test names
// only the values it cares about. The defaults matter: level 12 with 120000 construction is enough
// for an upgrade, the join mode is 1 and the badge is 7.
json allianceMe(json changes = json::object()) {
    json me = {{"id", 7001},    {"name", "Loopback Fleet"}, {"level", 12}, {"mn", 6},   {"maxmn", 40},
               {"ctv", 120000}, {"intr", "Sail at dawn."},  {"pic", 7},    {"atype", 1}};
    me.update(changes);
    return me;
}

class AllianceManageTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        // The base set-up has to run first, so that the registration below is the later one and
        // wins when the dialog is opened by name.
        AllianceScreenTest::SetUp();
        // The information tab opens it by name; the fixture's double would stand in for it.
        engine::ClassRegistry::instance().add<BaseUi>("AllianceManageDialog", [](const json&) {
            return std::static_pointer_cast<BaseUi>(BaseUi::make<AllianceManageDialog>());
        });
        setAlliance(allianceMe());
        // 500 gems cover the 150 that a rename costs, so a test meets the price check only when it
        // lowers the balance itself.
        Player::instance().set("gem", 500);
    }
    // Goes through the model's own update, as a server reply would, and sends the player's rank 2
    // along with the record.
    static void setAlliance(const json& me) {
        Alliance::instance().update({{"alliance_me", me}, {"myguild", {{"po", 2}}}});
    }
    // The frame after showing lets the dialog settle before a test reads it. The returned pointer
    // keeps the object alive after it closes, which lets a test still ask for its parent.
    std::shared_ptr<AllianceManageDialog> openDialog() {
        auto dialog = BaseUi::make<AllianceManageDialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
    static bool isOpen(const char* name = "AllianceManageDialog") {
        return BaseDialog::getDialogForName(name) != nullptr;
    }
    std::string label(const BaseUi& dialog, const char* name) const {
        auto* node = dialog.field<engine::Label>(name);
        return node ? node->string() : "";
    }
    // Looks only at the scene's direct children and returns the first box found, or null when none
    // is open. The pointer belongs to the scene, so it must be fetched anew after a box has
    // closed.
    CommonDialog* box() const {
        for (const auto& child : scene->children())
            if (auto* found = dynamic_cast<CommonDialog*>(child.get())) return found;
        return nullptr;
    }
    // The close button belongs to the nested frame, not to the dialog's own fields, hence the two
    // steps. A failed assertion here leaves only this helper; the calling test carries on.
    void closeByFrame(AllianceManageDialog& dialog) {
        auto* frame = dynamic_cast<BaseUi*>(dialog.findField("commonNewUi"));
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(tap(*frame, "closeButton"));
    }
    // The glow is a particle system hung under the badge sprite. An empty string means that the
    // sprite has none.
    static std::string glowOf(const AllianceManageDialog& dialog) {
        for (const auto& child : dialog.field("legionSprite")->children())
            if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child.get()))
                return particles->file();
        return "";
    }
    static std::string pictureOf(const AllianceManageDialog& dialog) {
        return dialog.field<engine::Sprite>("legionSprite")->pictureName();
    }
    std::size_t sent() const { return socket->requests().size(); }
};

// Each case sits right at a limit. At level 30 the construction far exceeds the 440000 shown, so
// only the level can cause the refusal. At level 12 exactly 100000 is enough and 99999 is one
// short.
TEST_F(AllianceManageTest, TheUpgradeIsRefusedAtTheTopLevelAndShortOfConstruction) {
    struct Case {
        int level;
        double ctv;
        std::string construction;
        const char* toast;  // nullptr: the upgrade is sent
    };
    const Case cases[] = {
        {30, 999999, "999999/440000", "alliance_level_limit"},
        {12, 100000, "100000/100000", nullptr},
        {12, 99999, "99999/100000", "alliance_lessConstruction"},
    };
    // The cases are built around this cost. If the configuration changes, the test stops here
    // instead of failing with misleading toasts further down.
    ASSERT_EQ(engine::numberOr(allianceCfg::row(12)["exp"], 0), 100000);
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: level 12 with 99999 gives
        // 12099999.
        SCOPED_TRACE(c.level * 1e6 + c.ctv);
        // The previous dialog and its toasts must be gone before the next case, because the toast
        // check compares the whole list.
        BaseDialog::closeAllDialog();
        runFrames(1);
        CommonDialogTool::removeAllTips();
        setAlliance(allianceMe({{"level", c.level}, {"ctv", c.ctv}}));
        auto dialog = openDialog();
        EXPECT_EQ(label(*dialog, "constructionLabel"), c.construction);
        EXPECT_EQ(label(*dialog, "levelLabel"), std::to_string(c.level));
        const std::size_t before = sent();
        ASSERT_TRUE(tap(*dialog, "upgradeButton"));
        if (c.toast) {
            EXPECT_EQ(sent(), before);
            EXPECT_EQ(toasts(), std::vector<std::string>{getlocal(c.toast)});
        } else {
            ASSERT_EQ(sent(), before + 1);
            EXPECT_EQ(lastRequest()["cmd"], "alliance.upgrade");
            // The request is answered within its own case, so it is not still waiting when a later
            // case counts requests.
            answer(json::object());
            runFrames(1);
        }
    }
}

TEST_F(AllianceManageTest, TheArrowsShowByModeAndTwoStepsReachTheLastMode) {
    auto dialog = openDialog();
    // Runs a frame before reading, so the arrows are seen after the dialog has had a chance to
    // refresh them. The pair is left, then right.
    const auto arrows = [&] {
        runFrames(1);
        return std::pair{dialog->field("leftButton")->isVisible(), dialog->field("rightButton")->isVisible()};
    };
    // The record starts at mode 1, the lowest, so there is nothing to the left. Two steps lead
    // over 2 to 3, where the right arrow goes, and one step back gives 2.
    EXPECT_EQ(arrows(), std::pair(false, true));
    EXPECT_EQ(label(*dialog, "stateLabel"), getlocal("alliance_join_state_1"));
    ASSERT_TRUE(tap(*dialog, "rightButton"));
    EXPECT_EQ(arrows(), std::pair(true, true));
    ASSERT_TRUE(tap(*dialog, "rightButton"));
    EXPECT_EQ(arrows(), std::pair(true, false));
    EXPECT_EQ(label(*dialog, "stateLabel"), getlocal("alliance_join_state_3"));
    ASSERT_TRUE(tap(*dialog, "leftButton"));
    EXPECT_EQ(dialog->stateIndex(), 2);
}

TEST_F(AllianceManageTest, AChangedModeAsksOnCloseAndConfirmingSavesItWithTheNoticeUnchanged) {
    auto dialog = openDialog();
    ASSERT_TRUE(tap(*dialog, "rightButton"));
    closeByFrame(*dialog);
    runFrames(1);
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(box()->content(), getlocal("alliance_confirm", {100}));
    // In this box the first button cancels and the third confirms. Cancelling drops the question
    // but not the changed mode, so the next close asks again.
    ASSERT_TRUE(tap(*box(), "bottomButton1"));
    runFrames(1);
    EXPECT_TRUE(isOpen()) << "cancel keeps the dialog";

    closeByFrame(*dialog);
    runFrames(1);
    ASSERT_TRUE(tap(*box(), "bottomButton3"));
    runFrames(1);
    ASSERT_EQ(lastRequest()["cmd"], "alliance.modify");
    // The notice is sent although only the mode changed. The badge goes as 0, not as the stored 7,
    // because this request does not change it.
    EXPECT_EQ(lastRequest()["params"], json({{"intr", "Sail at dawn."}, {"pic", 0}, {"atype", 2}}));
    EXPECT_TRUE(isOpen());
    // This reply reports that the alliance changed in the meantime, so the dialog stays open and
    // the player has to confirm a second time. Only the plain reply after that closes it.
    answer({{"alliance_update", 1}});
    runFrames(1);
    EXPECT_TRUE(isOpen()) << "a changed alliance keeps the dialog";
    ASSERT_TRUE(tap(*dialog, "modifyOkButton"));
    answer(json::object());
    runFrames(1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(toasts().back(), getlocal("alliance_modify_sendSuccess"));
}

TEST_F(AllianceManageTest, AnEmptyNoticeIsNeverSaved) {
    auto dialog = openDialog();
    dialog->inputLabel()->setText("");
    closeByFrame(*dialog);
    runFrames(1);
    ASSERT_NE(box(), nullptr);
    const std::size_t before = sent();
    ASSERT_TRUE(tap(*box(), "bottomButton3"));
    runFrames(1);
    EXPECT_EQ(sent(), before);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("alliance_notchar")});
    EXPECT_TRUE(isOpen());

    // Typing the stored text again counts as no change: the comparison is with the alliance's
    // notice, not with whether the field was touched.
    dialog->inputLabel()->setText("Sail at dawn.");
    ASSERT_TRUE(tap(*dialog, "modifyOkButton"));
    runFrames(1);
    EXPECT_FALSE(isOpen()) << "nothing changed: confirm simply closes";
    EXPECT_EQ(sent(), before);

    // With an empty notice already stored, confirming is refused although nothing differs, so the
    // check for an empty text comes before the one for changes. Closing by the frame asks only
    // about changes and goes through.
    setAlliance(allianceMe({{"intr", ""}}));
    dialog = openDialog();
    ASSERT_TRUE(tap(*dialog, "modifyOkButton"));
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(toasts().back(), getlocal("alliance_notchar"));
    closeByFrame(*dialog);
    runFrames(1);
    EXPECT_FALSE(isOpen()) << "the frame's close finds nothing unsaved";
    EXPECT_EQ(box(), nullptr);
}

// Numbers above 15 start again from 1: 16 shows picture 1, 29 shows 14 and 30 shows 15. The glow
// follows the stored number, not the picture, so 15 glows while 30 does not. Zero and a number
// stored as text fall back to picture 1 without a glow.
TEST_F(AllianceManageTest, StoredBadgesCountRoundAndOnlyBadgesOneToFifteenGlow) {
    struct Case {
        json pic;
        std::string picture, glow;
    };
    const Case cases[] = {
        {16, "ccs/UiImages/icon/legion_01.webp", ""},
        {29, "ccs/UiImages/icon/legion_14.webp", ""},
        {30, "ccs/UiImages/icon/legion_15.webp", ""},
        {15, "ccs/UiImages/icon/legion_15.webp", "ccs/Particle/blue.plist"},
        {11, "ccs/UiImages/icon/legion_11.webp", "ccs/Particle/blue.plist"},
        {0, "ccs/UiImages/icon/legion_01.webp", ""},
        {"12", "ccs/UiImages/icon/legion_01.webp", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pic.dump());
        BaseDialog::closeAllDialog();
        runFrames(1);
        setAlliance(allianceMe({{"pic", c.pic}}));
        auto dialog = openDialog();
        EXPECT_EQ(pictureOf(*dialog), c.picture);
        EXPECT_EQ(glowOf(*dialog), c.glow);
    }
    // A number far too large for an integer and a negative one both give 0 and do not wrap round
    // to some badge.
    EXPECT_EQ(AllianceManageDialog::shownBadge(1e300), 0);
    EXPECT_EQ(AllianceManageDialog::shownBadge(-3), 0);
}

TEST_F(AllianceManageTest, AnAppliedBadgeShowsAtOnceAndIsNeitherPaidNorSentAgain) {
    auto dialog = openDialog();
    ASSERT_TRUE(tap(*dialog, "modifyButton"));
    runFrames(1);
    auto chooser = std::dynamic_pointer_cast<AllianceSelectBadgeDialog>(
        BaseDialog::getDialogForName("AllianceSelectBadgeDialog"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->selectedId(), 7);
    // Picks badge 2 in place of the stored 7. Because it differs, the chooser asks first and sends
    // its own request once the box is confirmed.
    chooser->touchSelectBannerCell(2);
    chooser->okButtonClick();
    runFrames(1);
    ASSERT_TRUE(tap(*box(), "bottomButton3"));
    runFrames(1);
    ASSERT_EQ(lastRequest()["cmd"], "alliance.modifyPic");
    answer(json::object());
    runFrames(1);
    EXPECT_EQ(dialog->bannerId(), 2);
    EXPECT_EQ(pictureOf(*dialog), "ccs/UiImages/icon/legion_02.webp");
    EXPECT_EQ(glowOf(*dialog), "ccs/Particle/green.plist") << "the glow of the badge at opening";

    ASSERT_TRUE(tap(*dialog, "modifyButton"));
    runFrames(1);
    chooser = std::dynamic_pointer_cast<AllianceSelectBadgeDialog>(
        BaseDialog::getDialogForName("AllianceSelectBadgeDialog"));
    ASSERT_NE(chooser, nullptr);
    // The chooser now starts from the applied badge, so confirming it unchanged opens no box and
    // sends nothing.
    EXPECT_EQ(chooser->selectedId(), 2);
    const std::size_t before = sent();
    chooser->okButtonClick();
    runFrames(1);
    EXPECT_EQ(box(), nullptr) << "the applied badge costs nothing";
    EXPECT_EQ(sent(), before);

    // The mode is changed first because confirming without any change would just close the dialog,
    // and there would be no request whose badge value could be checked.
    ASSERT_TRUE(tap(*dialog, "rightButton"));
    ASSERT_TRUE(tap(*dialog, "modifyOkButton"));
    ASSERT_EQ(lastRequest()["cmd"], "alliance.modify");
    EXPECT_EQ(lastRequest()["params"]["pic"], 0);
}

TEST_F(AllianceManageTest, TheUpgradeReplyOfAChangedAllianceRedrawsTheLevel) {
    auto dialog = openDialog();
    // With the tick stopped, the new numbers have to come from handling the reply and not from a
    // regular refresh.
    dialog->stopTick();
    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    // The model gets the new level before the reply arrives, so the redraw has level 13 and its
    // cost to read.
    setAlliance(allianceMe({{"level", 13}, {"ctv", 5}}));
    answer({{"alliance_update", 1}});
    runFrames(1);
    EXPECT_EQ(label(*dialog, "levelLabel"), "13");
    EXPECT_EQ(label(*dialog, "constructionLabel"), "5/" + engine::valueText(allianceCfg::row(13)["exp"]));
    EXPECT_EQ(toasts().back(), getlocal("alliance_data_changed"));
}

// Builds on the management test to reuse its alliance record, its 500 gems and its helpers.
class AllianceRenameTest : public AllianceManageTest {
  protected:
    std::shared_ptr<AllianceRenameDialog> openRename() {
        auto dialog = BaseUi::make<AllianceRenameDialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
};

TEST_F(AllianceRenameTest, TheFieldHoldsTheNameAndThePriceIsShownEveryFrame) {
    auto dialog = openRename();
    ASSERT_NE(dialog->editInput(), nullptr);
    EXPECT_EQ(dialog->editInput()->text(), "Loopback Fleet");
    EXPECT_EQ(dialog->editInput()->maxLength(), 16);
    EXPECT_EQ(dialog->editInput()->contentSize().width, 320);
    EXPECT_EQ(label(*dialog, "desc2goldLabel"), "150");
}

TEST_F(AllianceRenameTest, TheGemsDecideAndTheNameGoesAsTyped) {
    struct Case {
        double gems;
        std::string typed;
        bool sent;
    };
    // 149 gems are one short of the price and 150 are exactly enough. The empty name with 500 gems
    // is sent as well: only the balance is checked before sending, and the name is left to the
    // server's verdict.
    const Case cases[] = {{149, "Loopback Fleet", false}, {150, "Loopback Fleet", true}, {500, "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        BaseDialog::closeAllDialog();
        runFrames(1);
        CommonDialogTool::removeAllTips();
        Player::instance().set("gem", c.gems);
        auto dialog = openRename();
        dialog->editInput()->setText(c.typed);
        const std::size_t before = sent();
        ASSERT_TRUE(tap(*dialog, "okButton"));
        runFrames(1);
        EXPECT_EQ(isOpen("AllianceRenameDialog"), !c.sent) << "closed at once when sent";
        if (!c.sent) {
            EXPECT_EQ(sent(), before);
            EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("error_gemNotEnough")});
            continue;
        }
        ASSERT_EQ(sent(), before + 1);
        EXPECT_EQ(lastRequest()["cmd"], "alliance.changename");
        EXPECT_EQ(lastRequest()["params"]["name"], c.typed);
        // Flag 0 is the success verdict. Answering here finishes the request before the next case
        // clears the toasts.
        answer({{"nameflag", 0}});
        runFrames(1);
    }
}

TEST_F(AllianceRenameTest, TheVerdictToastsAfterTheDialogClosed) {
    struct Case {
        json data;
        int ret;
        const char* toast;
    };
    // The first three replies succeed as calls and carry the verdict in the flag, which selects
    // the toast. The last one fails as a call and carries no flag, so it gets the general failure
    // text.
    const Case cases[] = {{{{"nameflag", 0}}, 0, "player_renameSuccess"},
                          {{{"nameflag", 2}}, 0, "alliance_longNot"},
                          {{{"nameflag", 4}}, 0, "checkNameError_4"},
                          {json::object(), 1, "player_renameFail"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        CommonDialogTool::removeAllTips();
        auto dialog = openRename();
        ASSERT_TRUE(tap(*dialog, "okButton"));
        runFrames(1);
        ASSERT_FALSE(isOpen("AllianceRenameDialog"));
        // Gives up the test's own reference before the answer, so the toast cannot depend on the
        // test keeping the dialog alive.
        dialog.reset();
        answer(c.data, c.ret);
        runFrames(1);
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), getlocal(c.toast));
    }
}

}  // namespace
