// The login-type dialogs: the buttons of the known plug-in ids at their even spacing, the type rule and
// its check against the list, the change dialog's confirmation row, and the developer's iOS chooser.

#include "LoginScreenFixture.h"
#include "app/config/AccountUtils.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/login/ChooseLoginTypeDialog.h"
#include "app/ui/login/LoginChangeTypeDialog.h"
#include "app/ui/login/LoginSelectTypeDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace login_screen_test {
namespace {

// Opens the login-type dialogs with given plug-in ids and checks which buttons appear, at what
// height, and what a tap hands back. open() gives the dialog a callback that records the id and
// its flag in `chosen`, while buttons() lists the panel's direct button children by height. The
// expected heights share one rule: n rows stand at multiples of 400 / (n + 1). The iOS chooser
// takes no callback, so its test makes it directly and reads the call from the fake phone bridge.
class LoginTypeDialogsTest : public LoginScreenTest {
  public:
    void SetUp() override {
        LoginScreenTest::SetUp();
        // The login-type entries come from this store, so it is loaded before a test opens a
        // dialog or adds an entry of its own.
        GameConfigStore::instance().loadAll();
    }

    // The callback always goes first and the dialog's own arguments follow, so one helper serves
    // both dialogs although their last argument differs. The flag is kept as words, "of several"
    // or "alone", so that one string comparison covers it together with the id.
    template <class Dialog, class... Args>
    std::shared_ptr<Dialog> open(Args&&... args) {
        auto dialog = BaseUi::make<Dialog>(
            [this](const std::string& id, bool several) {
                chosen.push_back(id + (several ? " of several" : " alone"));
            },
            std::forward<Args>(args)...);
        dialog->show(1000);
        return dialog;
    }
    // The type buttons on the panel, lowest first, as "id at height".
    static std::vector<std::string> buttons(BaseUi& dialog) {
        // The height comes first in the pair because pairs sort by their first member, which puts
        // the lowest button first.
        std::vector<std::pair<double, std::string>> found;
        for (const auto& child : dialog.field("dialogPanel")->children())
            if (dynamic_cast<engine::Button*>(child.get()))
                found.emplace_back(child->position().y, child->name());
        std::ranges::sort(found);
        std::vector<std::string> out;
        for (const auto& [y, id] : found)
            out.push_back(id + " at " + engine::numberText(y));
        return out;
    }
    bool tapButton(BaseUi& dialog, const std::string& name) {
        return touch.tap(dialog.field("dialogPanel")->getChildByName(name));
    }

    std::vector<std::string> chosen;
};

TEST_F(LoginTypeDialogsTest, TheKnownIdsGetButtonsAtEvenHeightsAndAGuestTapCallsBackAndCloses) {
    auto dialog = open<LoginSelectTypeDialog>(std::vector<std::string>{"600001", "300002"}, false);
    // Two ids make three gaps of 400 / 3, so the buttons stand at about 133.3 and 266.7 in the
    // order of the list.
    EXPECT_EQ(buttons(*dialog), (std::vector<std::string>{"600001 at " + engine::numberText(400.0 / 3),
                                                          "300002 at " + engine::numberText(800.0 / 3)}));
    EXPECT_EQ(dialog->currentDim(), 0);
    auto* guest = dynamic_cast<engine::Button*>(dialog->field("dialogPanel")->getChildByName("300002"));
    EXPECT_EQ(guest->titleText(), "Guest" + getlocal("login_user_login"));
    EXPECT_EQ(guest->contentSize(), (engine::Size{366, 68}));
    ASSERT_TRUE(tapButton(*dialog, "300002"));
    EXPECT_EQ(chosen, std::vector<std::string>{"300002 of several"});
    EXPECT_EQ(BaseDialog::showingDialog().size(), 0u);
}

// The spacing counts every id given, known or not. Three ids make steps of 100, and the unknown
// second one leaves the height 200 empty.
TEST_F(LoginTypeDialogsTest, UnknownIdsKeepTheirSlotAndBindingLeavesTheGuestsOut) {
    auto dialog = open<LoginSelectTypeDialog>(std::vector<std::string>{"600001", "999999", "100104"}, false);
    EXPECT_EQ(buttons(*dialog), (std::vector<std::string>{"600001 at 100", "100104 at 300"}));
    dialog->close();
    dialog = open<LoginSelectTypeDialog>(std::vector<std::string>{"300002", "100106"}, true);
    EXPECT_TRUE(buttons(*dialog).empty());
    // With the binding flag set, both ids are dropped from the list itself, not just left without
    // a button.
    EXPECT_TRUE(dialog->pluginList().empty());
}

TEST_F(LoginTypeDialogsTest, AChoiceTheListDoesNotOfferIsToldAndTheDialogStays) {
    // A second Google id sends the Google plug-in's own id, which this list lacks.
    GameConfigStore::instance().set(
        "loginTypeCfg", "600009", {{"ltype", "google"}, {"limg", "login_btn_google.png"}, {"str", "Google"}});
    auto dialog = open<LoginSelectTypeDialog>(std::vector<std::string>{"600009", "020160"}, false);
    ASSERT_TRUE(tapButton(*dialog, "600009"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("login_can_not_find_plat")});
    EXPECT_TRUE(chosen.empty());
    // The refused choice left the dialog open, so the same one can take the next tap.
    EXPECT_EQ(BaseDialog::showingDialog().size(), 1u);
    // The single-login type sends its own id.
    ASSERT_TRUE(tapButton(*dialog, "020160"));
    EXPECT_EQ(chosen, std::vector<std::string>{"020160 of several"});
}

TEST_F(LoginTypeDialogsTest, ATapBesideThePanelChoosesNothing) {
    auto dialog = open<LoginSelectTypeDialog>(std::vector<std::string>{"600001", "300002"}, false);
    touch.tapAt({320, 900});
    EXPECT_EQ(BaseDialog::showingDialog().size(), 0u);
    EXPECT_TRUE(chosen.empty());
}

// The stored id is the login in use, so the other one is on offer. The two rows stand at 400 / 3
// and 800 / 3: the confirmation takes the lower, the button for 100106 the upper, and the stored
// 600001 gets no button.
TEST_F(LoginTypeDialogsTest, TheChangeDialogOffersTheOtherIdOnItsLowestRow) {
    fakes().store->setString("login_pluginId", "600001");
    auto dialog = open<LoginChangeTypeDialog>(std::vector<std::string>{"600001", "100106"}, 1);
    EXPECT_EQ(dialog->pluginList(), (std::vector<std::string>{"600001", "100106"}));
    EXPECT_EQ(dialog->loginType(), "100106");
    // The row is a plain child of the panel and its own buttons lie one level deeper, which is why
    // buttons() does not list them.
    auto* row = dialog->field("dialogPanel")->getChildByName("confirmRow");
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->position().y, 400.0 / 3);
    EXPECT_EQ(row->getChildByName<engine::Label>("promptLabel")->string(),
              getlocal("system_tochangeAccount", {"Guest"}));
    EXPECT_EQ(buttons(*dialog), std::vector<std::string>{"100106 at " + engine::numberText(800.0 / 3)});
    ASSERT_TRUE(touch.tap(row->getChildByName("confirmButton")));
    EXPECT_EQ(chosen, std::vector<std::string>{"100106 of several"});
    EXPECT_EQ(BaseDialog::showingDialog().size(), 0u);

    // Cancel closes without a choice.
    dialog = open<LoginChangeTypeDialog>(std::vector<std::string>{"600001", "100106"}, 1);
    ASSERT_TRUE(touch.tap(
        dialog->field("dialogPanel")->getChildByName("confirmRow")->getChildByName("cancelButton")));
    // Still the one entry from the confirmation before, so cancelling did not run the callback.
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_EQ(BaseDialog::showingDialog().size(), 0u);
}

// With no stored login the list gets "0" in front and grows to three, so the step is 400 / 4 =
// 100. The confirmation row takes the lowest place, which leaves 200 and 300 for the two ids.
TEST_F(LoginTypeDialogsTest, WithNothingStoredTheListStartsWithNoneAndAnUnknownOtherIdHasNoConfirm) {
    auto dialog = open<LoginChangeTypeDialog>(std::vector<std::string>{"600001", "500000"}, 1);
    EXPECT_EQ(dialog->pluginList(), (std::vector<std::string>{"0", "600001", "500000"}));
    EXPECT_EQ(dialog->loginType(), "500000");
    EXPECT_EQ(buttons(*dialog), (std::vector<std::string>{"600001 at 200", "500000 at 300"}));
    dialog->close();

    dialog = open<LoginChangeTypeDialog>(std::vector<std::string>{"600001", "777777"}, 1);
    auto* row = dialog->field("dialogPanel")->getChildByName("confirmRow");
    // An id without an entry has no name to show, so the prompt is filled with an empty one.
    // Cancel remains, so the row still offers a way out.
    EXPECT_EQ(row->getChildByName<engine::Label>("promptLabel")->string(),
              getlocal("system_tochangeAccount", {""}));
    EXPECT_EQ(row->getChildByName("confirmButton"), nullptr);
    EXPECT_NE(row->getChildByName("cancelButton"), nullptr);
}

TEST_F(LoginTypeDialogsTest, TheIosChooserHasButtonsForExactlyTwoTypesAndHandsTheTapToTheBridge) {
    // One type and three types stand on either side of the only number that gets buttons, two.
    for (const auto& types : {std::vector<std::string>{"600001"}, {"600001", "100104", "500000"}}) {
        auto chooser = BaseUi::make<ChooseLoginTypeDialog>(types);
        chooser->show();
        std::size_t count = 0;
        // The comparison adds 1 for a child that is a button and 0 for any other, so labels and
        // pictures on the floor do not count.
        for (const auto& child : chooser->field("landFloor")->children())
            count += dynamic_cast<engine::Button*>(child.get()) != nullptr;
        EXPECT_EQ(count, 0u) << types.size();
        chooser->close();
    }
    // Switched before the chooser is made, so that the tap reaches the phone bridge; the fixture
    // had set up a Linux desktop.
    PlatformManager::reload(engine::TargetPlatform::IPhone);
    auto chooser = BaseUi::make<ChooseLoginTypeDialog>(std::vector<std::string>{"600001", "500000"});
    chooser->show();
    EXPECT_EQ(chooser->localZOrder(), ChooseLoginTypeDialog::kOrder);
    EXPECT_TRUE(BaseDialog::showingDialog().empty()) << "not on the dialog stack";
    auto* second = chooser->field("landFloor")->getChildByName<engine::Button>("500000");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->position(), (engine::Vec2{200, 140}));
    ASSERT_TRUE(touch.tap(second));
    ASSERT_FALSE(fakes().bridge->calls().empty());
    // The last call is the one looked at, so earlier calls to the bridge do not disturb the check.
    const auto& call = fakes().bridge->calls().back();
    EXPECT_EQ(call.className, "platform");
    EXPECT_EQ(call.method, "loginWithType");
    EXPECT_EQ(call.args, (json{{"loginType", "500000"}}));
    EXPECT_EQ(chooser->parent(), nullptr) << "closed";
}

}  // namespace
}  // namespace login_screen_test
