/*
 * Follows an announcement from the options button to the screen: the tap sends user.getnotice, the
 * scripted reply lands in the Notice singleton, and a dialog chosen by language and kind appears
 * among the scene's children. Tests that skip the request seed Notice through update() before they
 * show a dialog. The same payload builder supplies both the data put in and the value expected
 * back.
 */
#include <nlohmann/json.hpp>

#include "app/config/ServerCfg.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/models/Notice.h"
#include "app/ui/option/AfficheDialog.h"
#include "app/ui/option/Announcements.h"
#include "app/ui/option/NoticeDialog.h"
#include "app/ui/option/OptionDialog.h"
#include "app/ui/option/OptionFixture.h"

namespace option_test {
namespace {

class AnnouncementsTest : public OptionTest {
  protected:
    // Keeps the last match, or null when there is none. The cast also accepts classes derived from
    // T.
    template <class T>
    T* shown() const {
        T* found = nullptr;
        for (const auto& child : scene->children())
            if (auto* dialog = dynamic_cast<T*>(child.get())) found = dialog;
        return found;
    }
    static nlohmann::json notices(int kind) {
        return {{"kind", kind},
                {"list",
                 {{{"title", "[color=ff0000]Sale[/color]"}, {"content", "Half price today."}},
                  {{"title", "Maintenance"}, {"content", "Tuesday 02:00."}}}}};
    }
};

TEST_F(AnnouncementsTest, TheEditionsLanguageAndTheKindChooseTheDialog) {
    struct Case {
        const char* language;
        int kind;
        const char* dialog;
    };
    // Only jp together with kind 2 leaves the common dialog: jp with 1 shows that the language
    // alone is not enough, and cn, hk and en with 2 that the kind alone is not.
    const Case cases[] = {
        {"jp", 2, "AfficheDialogJp2"}, {"jp", 1, "AfficheDialog"}, {"cn", 1, "AfficheDialog"},
        {"cn", 2, "AfficheDialog"},    {"hk", 2, "AfficheDialog"}, {"en", 2, "AfficheDialog"},
        {"tw", 1, "AfficheDialog"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(announcements::dialogFor(c.language, {{"kind", c.kind}}), c.dialog) << c.language << c.kind;
}

TEST_F(AnnouncementsTest, TheOptionsButtonFetchesKeepsAndShowsThem) {
    useEdition("pOptionJp");
    auto options = show<OptionDialog>();
    runFrames(1);
    ASSERT_TRUE(tap(*options, "noticeButton"));
    ASSERT_EQ(sent("user.getnotice").size(), 1u);
    answer(notices(2));
    runFrames(2);
    EXPECT_EQ(Notice::instance().getNoticeData(), notices(2));
    auto* dialog = shown<AfficheDialogJp2>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(tap(*dialog, "jumpButton"));
    runFrames(2);
    EXPECT_NE(shown<NoticeDialog>(), nullptr);
}

TEST_F(AnnouncementsTest, ARefusalOpensNothingAndKeepsTheLastOnes) {
    // Seeded first, so that kept data can be told from data the refusal wiped.
    Notice::instance().update(notices(1));
    auto options = show<OptionDialog>();
    runFrames(1);
    ASSERT_TRUE(tap(*options, "noticeButton"));
    answer({}, 1);
    runFrames(2);
    EXPECT_EQ(shown<AfficheDialog>(), nullptr);
    EXPECT_EQ(Notice::instance().getNoticeData(), notices(1));
}

TEST_F(AnnouncementsTest, TitlesShowAsTypedAndOnlyOkCloses) {
    Notice::instance().update(notices(1));
    auto dialog = show<AfficheDialog>();
    runFrames(30);
    // The title's own tag must survive the split as plain characters; if it were read as markup,
    // the first run would be just "Sale".
    const auto runs =
        splitRichText(AfficheDialog::markedText(Notice::instance().getNoticeData()), RichMarkup::ColorTag);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].text, "[color=ff0000]Sale[/color]");
    touch.tapAt({4, 4});
    runFrames(30);
    // The test's shared_ptr keeps the dialog alive, so a null parent is the sign that it closed.
    EXPECT_NE(dialog->parent(), nullptr);
    ASSERT_TRUE(tap(*dialog, "okButton"));
    runFrames(30);
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(AnnouncementsTest, TheNoticePageRefusesAnHttpAddressUnderAnHttpsGate) {
    serverCfg().rebuildGateUrls("https://gate.example");
    // Host and gate agree and only the scheme differs, so the error comes from http alone.
    serverCfg().noticeUrl = "http://gate.example/zivozodazeraz/svrcfg/notice_model.html";
    auto dialog = show<NoticeDialog>();
    runFrames(1);
    ASSERT_NE(dialog->webView(), nullptr);
    EXPECT_FALSE(dialog->webView()->error().empty());
    // The port 8443 and the path are dropped from the host.
    EXPECT_EQ(NoticeDialog::policyOfGate("https://gate.example:8443/x").host, "gate.example");
    EXPECT_FALSE(NoticeDialog::policyOfGate("https://gate.example").allowHttp);
    EXPECT_TRUE(NoticeDialog::policyOfGate("http://127.0.0.1:8480").allowHttp);
}

TEST_F(AnnouncementsTest, TheLogoutForgetsThem) {
    EXPECT_TRUE(Notice::instance().getNoticeData().empty());
    Notice::instance().update(notices(1));
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(Notice::instance().getNoticeData().empty());
}

}  // namespace
}  // namespace option_test
