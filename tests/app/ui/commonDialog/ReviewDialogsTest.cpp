// The review request's two presses (the review page, then the claim), its address, and the new-comment
// prompt's rewards, claim and dismissal report.

#include <gtest/gtest.h>

#include "RewardDialogsFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/EventNewComment.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonCommentDialog.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/commonDialog/CommonWeChatDialog.h"
#include "engine/ui/Button.h"
#include "support/TempDir.h"

namespace shared_layouts_test {
namespace {

using nlohmann::json;

// The review dialog reads its address from the running edition's row, so useEdition writes that
// row into a temporary package folder. The page openings, requests and bridge calls are then read
// from test fakes.
class ReviewDialogsTest : public RewardDialogsTest {
  protected:
    // The running edition's row, written for the test.
    void useEdition(const std::string& row) {
        package.write("config/platCfg.json", R"({"pReview": )" + row + "}");
        // The folder is added and the edition chosen before the configuration is reset, so that
        // the next read finds the row just written. A test may call this several times with
        // different rows.
        addResourceFolder(package.path().string());
        platId = "pReview";
        platCfg().reset();
    }
    const std::vector<std::string>& opened() const { return testing_support::fakes().urls->opened(); }
    testing_support::TempDir package;
};

TEST_F(ReviewDialogsTest, TheFirstPressOpensTheReviewPageTheSecondClaims) {
    useEdition(R"({"language": "en", "commentUrl": "https://store.example/a", "commentUrlForIOS7": ""})");
    auto dialog = open<CommonCommentDialog>();
    // Collects the item ids in the order of the panel's children. Only the middle reward is an
    // item, 1013; the other two cells have an empty id, which matches the reward string at the end
    // of the test.
    std::vector<std::string> rewards;
    for (const auto& child : dialog->field("dialogPanel")->children())
        if (auto* cell = dynamic_cast<CommonItemCell*>(child.get())) rewards.push_back(cell->itemId());
    EXPECT_EQ(rewards, (std::vector<std::string>{"", "1013", ""}));
    ASSERT_TRUE(tap(*dialog, "commentButton"));
    // The first press sends nothing to the server. It opens the page and changes the button's
    // title, and the claim waits for the second press.
    EXPECT_TRUE(socket->requests().empty());
    EXPECT_EQ(opened(), std::vector<std::string>{"https://store.example/a"});
    auto* button = dialog->field<engine::Button>("commentButton");
    EXPECT_EQ(button->titleText(), getlocal("tomorrow_receiveButton"));

    ASSERT_TRUE(tap(*dialog, "commentButton"));
    // The button goes off as soon as the claim is sent, before a reply, so a further tap can't
    // send it twice.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(commands(), std::vector<std::string>{"event.eventcomment"});
    answer({}, 3);
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_FALSE(button->isEnabled()) << "a failed claim leaves the button off";
    dialog->close();

    // A new dialog starts from the first press again; the earlier dialog's state is not carried
    // over.
    auto again = open<CommonCommentDialog>();
    ASSERT_TRUE(tap(*again, "commentButton"));
    ASSERT_TRUE(tap(*again, "commentButton"));
    answer({});
    // A successful reply closes the dialog and leaves the reward dialog on top.
    EXPECT_FALSE(again->isRunning());
    auto reward = std::dynamic_pointer_cast<CommonGetRewardDialog>(BaseDialog::topDialog());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->type(), 1);
    EXPECT_EQ(reward->rewards(), "4_20|1_20_1013|3_20000");
}

TEST_F(ReviewDialogsTest, TheReviewAddressPrefersItsIos7FieldAndNoAddressOpensNothing) {
    struct Case {
        const char* row;
        std::vector<std::string> opened;
    };
    // The first row fills both fields and the iOS 7 one wins. The test before this leaves that
    // field empty and gets commentUrl instead.
    const Case cases[] = {
        {R"({"commentUrl": "https://a.example", "commentUrlForIOS7": "https://b.example"})",
         {"https://b.example"}},
        {R"({"commentUrl": "", "commentUrlForIOS7": ""})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        useEdition(c.row);
        // The list of opened addresses grows over all cases, so each case compares only what was
        // added after this point.
        const std::size_t before = opened().size();
        auto dialog = open<CommonCommentDialog>();
        ASSERT_TRUE(tap(*dialog, "commentButton"));
        EXPECT_EQ(std::vector<std::string>(opened().begin() + static_cast<long>(before), opened().end()),
                  c.opened);
        // The press counts as the comment step even when there was no address to open, so the
        // player can still go on to the claim.
        EXPECT_TRUE(dialog->isComment());
        dialog->close();
    }
}

TEST_F(ReviewDialogsTest, ThePromptShowsItsRewardsClaimsAtOnceAndReportsOnlyItsCloseButton) {
    // Four rewards give four cells; the two entries of type 3 are not added together.
    EventNewComment::instance().update({{"rewards", "4_50|1_5_1013|3_100|3_200"}});
    auto prompt = open<CommonWeChatDialog>(3);
    EXPECT_EQ(prompt->listView()->cells().size(), 4u);
    EXPECT_FALSE(prompt->field("infoLabel")->isVisible());
    // The debug flag and the platform are set before the tap, so that the press takes the way of a
    // released phone build.
    DEBUG = 0;
    PlatformManager::instance().init(engine::TargetPlatform::IPhone);
    ASSERT_TRUE(tap(*prompt, "weChatButton"));
    EXPECT_EQ(commands(), std::vector<std::string>{"event.getnewcommentreward"});
    ASSERT_FALSE(testing_support::fakes().bridge->calls().empty());
    EXPECT_EQ(testing_support::fakes().bridge->calls().back().method, "goAppStoreComment")
        << "the store review opens before the reply";
    answer({});
    EXPECT_TRUE(prompt->isRunning());

    // A tap beside closes the prompt without a report, so the count of commands stays at the one
    // claim.
    tapBeside();
    EXPECT_FALSE(prompt->isRunning());
    EXPECT_EQ(commands().size(), 1u);
    auto again = open<CommonWeChatDialog>(3);
    ASSERT_TRUE(tap(*again, "closeButton"));
    EXPECT_FALSE(again->isRunning());
    // Only the close button sends the report, with ctype 3, the same number the prompt was opened
    // with.
    EXPECT_EQ(sent().back(), (json{{"cmd", "event.addnewcommentnum"}, {"params", {{"ctype", 3}}}}));
}

TEST_F(ReviewDialogsTest, OnAPhoneTheReviewPageOpensThroughItsModule) {
    // The row has no iOS 7 field at all, and the dialog falls back to commentUrl as it does for an
    // empty one.
    useEdition(R"({"commentUrl": "https://store.example/a"})");
    PlatformManager::instance().init(engine::TargetPlatform::IPhone);
    auto dialog = open<CommonCommentDialog>();
    ASSERT_TRUE(tap(*dialog, "commentButton"));
    // On the phone the address goes through the platform bridge as an openURL call that carries it
    // as a named argument.
    const auto& call = testing_support::fakes().bridge->calls().back();
    EXPECT_EQ(call.method, "openURL");
    EXPECT_EQ(call.args, (json{{"url", "https://store.example/a"}}));
}

}  // namespace
}  // namespace shared_layouts_test
