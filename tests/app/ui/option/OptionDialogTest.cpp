/*
 * Taps the options dialog's named buttons and reads the effect where it lands: the key-value store
 * for reminders, the recorded requests and the audio fake for sound, the phone log for account
 * actions and the URL opener for feedback. Reminders are local and flip at once, while the sound
 * switches wait for the server's reply before they redraw. Stored texts and server switches are
 * put in place before the dialog opens.
 */
#include "app/ui/option/OptionDialog.h"

#include "app/config/AccountUtils.h"
#include "app/config/ServerCfg.h"
#include "app/models/Misc.h"
#include "app/models/Setting.h"
#include "app/ui/activationCode/ActivationCodeDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/option/OptionFixture.h"
#include "engine/storage/KeyValueStore.h"

namespace option_test {
namespace {

class OptionDialogTest : public OptionTest {
  protected:
    std::shared_ptr<OptionDialog> open() {
        auto dialog = show<OptionDialog>();
        runFrames(1);
        return dialog;
    }
    // A switch's state is read from its normal picture; anything other than kOnImage counts as
    // off.
    static bool drawnOn(OptionDialog& dialog, const std::string& name) {
        return button(dialog, name)->picture(engine::Button::Look::Normal).pictureName() ==
               OptionDialog::kOnImage;
    }
    // The default text tells a key that is missing from one that holds an empty string.
    static std::string stored(const std::string& key) {
        return engine::KeyValueStore::current().getString(key, "<none>");
    }
    template <class T>
    T* topmost() const {
        T* found = nullptr;
        for (const auto& child : scene->children())
            if (auto* dialog = dynamic_cast<T*>(child.get())) found = dialog;
        return found;
    }
};

TEST_F(OptionDialogTest, RemindersReadTheirStoredTextsAndStoreTheFlipAtOnce) {
    struct Case {
        const char* oil;  // nullptr: never stored
        const char* arena;
        bool oilOn, arenaOn;
        const char *oilAfterTap, *arenaAfterTap;
    };
    // With nothing stored, oil starts on and arena off. Once a text is stored, only "1" means on:
    // "", "yes" and "2" all read as off, and the next tap replaces them with "1". So a missing oil
    // key and an empty one give opposite states.
    const Case cases[] = {
        {nullptr, nullptr, true, false, "0", "1"},
        {"0", "1", false, true, "1", "0"},
        {"", "", false, false, "1", "1"},
        {"yes", "2", false, false, "1", "1"},
    };
    for (const auto& c : cases) {
        auto& store = engine::KeyValueStore::current();
        // The taps of the previous round left values behind, and a nullptr case needs the key to
        // be absent.
        store.remove(OptionDialog::kOilKey);
        store.remove(OptionDialog::kArenaKey);
        if (c.oil) store.setString(OptionDialog::kOilKey, c.oil);
        if (c.arena) store.setString(OptionDialog::kArenaKey, c.arena);
        auto dialog = open();
        EXPECT_EQ(drawnOn(*dialog, "pushOilButton"), c.oilOn) << (c.oil ? c.oil : "none");
        EXPECT_EQ(drawnOn(*dialog, "pushArenaButton"), c.arenaOn) << (c.arena ? c.arena : "none");
        ASSERT_TRUE(tap(*dialog, "pushOilButton"));
        ASSERT_TRUE(tap(*dialog, "pushArenaButton"));
        EXPECT_EQ(stored(OptionDialog::kOilKey), c.oilAfterTap);
        EXPECT_EQ(stored(OptionDialog::kArenaKey), c.arenaAfterTap);
        EXPECT_EQ(drawnOn(*dialog, "pushOilButton"), !c.oilOn);
        EXPECT_TRUE(sent("setting.setmusic").empty());
        // Closed before the next round, so that each case reads the store through a new dialog.
        dialog->close();
        runFrames(1);
    }
}

TEST_F(OptionDialogTest, AudioSwitchesAskTheServerAndRedrawFromTheSettings) {
    auto dialog = open();
    // The fixture fills no setting data, and without it both switches are drawn off.
    EXPECT_FALSE(drawnOn(*dialog, "musicBgButton"));
    EXPECT_FALSE(drawnOn(*dialog, "musicEffectButton"));

    ASSERT_TRUE(tap(*dialog, "musicBgButton"));
    ASSERT_EQ(sent("setting.setmusic").size(), 1u);
    // The request carries the state wanted, not the present one: off asks for 1.
    EXPECT_EQ(sent("setting.setmusic")[0]["params"]["on"], 1);
    answer({}, 1);  // refused
    EXPECT_FALSE(drawnOn(*dialog, "musicBgButton"));

    ASSERT_TRUE(tap(*dialog, "musicEffectButton"));
    ASSERT_EQ(sent("setting.setsoundeffect").size(), 1u);
    EXPECT_EQ(sent("setting.setsoundeffect")[0]["params"]["on"], 1);
    // The reply's soundeffect value is merged into the settings, and the switch is drawn from
    // there. That is why the next tap asks for 0.
    answer({{"setting", {{"info", {{"soundeffect", 1}}}}}});
    EXPECT_TRUE(drawnOn(*dialog, "musicEffectButton"));

    ASSERT_TRUE(tap(*dialog, "musicEffectButton"));
    EXPECT_EQ(sent("setting.setsoundeffect").back()["params"]["on"], 0);
}

TEST_F(OptionDialogTest, TheMusicSwitchStartsAndStopsTheMusicOnceTheServerAgrees) {
    auto dialog = open();
    ASSERT_TRUE(tap(*dialog, "musicBgButton"));
    answer({{"setting", {{"info", {{"music", 1}}}}}});
    EXPECT_TRUE(drawnOn(*dialog, "musicBgButton"));
    EXPECT_FALSE(audio->music.empty());

    ASSERT_TRUE(tap(*dialog, "musicBgButton"));
    EXPECT_EQ(sent("setting.setmusic").back()["params"]["on"], 0);
    // The request to switch off is already sent here, yet the music plays on until the reply
    // brings music 0.
    EXPECT_FALSE(audio->music.empty()) << "nothing stops before the reply";
    answer({{"setting", {{"info", {{"music", 0}}}}}});
    EXPECT_FALSE(drawnOn(*dialog, "musicBgButton"));
    EXPECT_TRUE(audio->music.empty());
}

TEST_F(OptionDialogTest, ServiceButtonsFollowTheirServerSwitches) {
    // A switch of -1 hides its button and 1 leaves it visible. The bind button has no entry here
    // and stays hidden, because it depends on the stored login plug-in and the edition.
    fill({{"switch", {{"changeAccount", -1}, {"gifts", 1}, {"notice", -1}, {"opinion", 1}}}});
    auto dialog = open();
    EXPECT_FALSE(button(*dialog, "changeAccountButton")->isVisible());
    EXPECT_FALSE(button(*dialog, "noticeButton")->isVisible());
    EXPECT_TRUE(button(*dialog, "opinionButton")->isVisible());
    EXPECT_TRUE(button(*dialog, "giftsButton")->isVisible());
    EXPECT_FALSE(button(*dialog, "bindUserButton")->isVisible());
}

TEST_F(OptionDialogTest, AGuestBindsWithTheEditionsPluginInPlaceOfTheGiftCode) {
    // Stored before the dialog opens; under this edition it swaps the gift button for the bind
    // button.
    UserDefaultXML("login_pluginId", "300002", "set");
    auto dialog = open();
    EXPECT_FALSE(button(*dialog, "giftsButton")->isVisible());
    ASSERT_TRUE(tap(*dialog, "bindUserButton"));
    // The tap both marks the login as a binding in Misc and asks the phone for a login with the
    // same plug-in, 500000.
    EXPECT_TRUE(Misc::instance().getIsBindLogin());
    EXPECT_EQ(Misc::instance().getBindLoginType(), "500000");
    EXPECT_EQ(phone.logins, std::vector<std::string>{"500000"});

    // The stored plug-in is unchanged, so the different buttons come from the edition alone.
    useEdition("pOptionNoService");
    auto plain = open();
    EXPECT_TRUE(button(*plain, "giftsButton")->isVisible());
    EXPECT_FALSE(button(*plain, "bindUserButton")->isVisible());
}

TEST_F(OptionDialogTest, ChangeOfAccountAsksFirst) {
    auto dialog = open();
    ASSERT_TRUE(tap(*dialog, "changeAccountButton"));
    runFrames(1);
    EXPECT_EQ(phone.logouts, 0);
    auto* box = topmost<CommonMsgBoxDialog>();
    ASSERT_NE(box, nullptr);
    // Button 2 confirms; until it is tapped the logout count stays 0.
    ASSERT_TRUE(touch.tap(box->getButtonByIndex(2)));
    EXPECT_EQ(phone.logouts, 1);
}

TEST_F(OptionDialogTest, FeedbackOpensTheSupportPageOrSaysItIsNotOpen) {
    auto dialog = open();
    ASSERT_TRUE(tap(*dialog, "opinionButton"));
    EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://support.example/list?"});

    // The dialog opened under the first edition is used again, so the support address is looked up
    // at the tap and not when the dialog opens.
    useEdition("pOptionNoService");
    serverCfg().reset();
    ASSERT_TRUE(tap(*dialog, "opinionButton"));
    // Still the one page from the first tap.
    EXPECT_EQ(opener->opened().size(), 1u);
    EXPECT_EQ(newestToast(), getlocal("unopened"));
}

TEST_F(OptionDialogTest, GiftCodeOpensTheCodeDialog) {
    auto dialog = open();
    ASSERT_TRUE(tap(*dialog, "giftsButton"));
    runFrames(1);
    EXPECT_NE(topmost<ActivationCodeDialog>(), nullptr);
}

}  // namespace
}  // namespace option_test
