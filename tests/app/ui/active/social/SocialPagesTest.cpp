/*
 * Checks the Facebook share page: how each entry's button follows its state, how the reward icons
 * are laid out, and the way from a share to a claimed reward. Tests load a share state, build the
 * page and read its rows. A tap on a shareable entry just notes its number in Misc; the phone's
 * callback then sends the report, and the server's new state turns the same button into the claim.
 */
#include <nlohmann/json.hpp>

#include "app/core/ui/lists/ListView.h"
#include "app/models/Misc.h"
#include "app/scenes/LoginScene.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/social/FaceBookShareCellUi.h"
#include "app/ui/active/social/FaceBookShareUi.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"

namespace active_test {
namespace {

class SocialPagesTest : public ActiveTest {
  protected:
    // Collects the cells of type T from the list's holders in list order. The list keeps
    // ownership.
    template <class T>
    static std::vector<T*> built(ListView& list) {
        std::vector<T*> found;
        for (const auto& holder : list.cells())
            for (const auto& child : holder->children())
                if (auto* cell = dynamic_cast<T*>(child.get())) found.push_back(cell);
        return found;
    }
    // Returns the last matching child of the scene, or null when there is none, so a test can also
    // use it to check for presence.
    template <class T>
    T* shown() const {
        T* found = nullptr;
        for (const auto& child : scene->children())
            if (auto* dialog = dynamic_cast<T*>(child.get())) found = dialog;
        return found;
    }
    // Entry 1 has three pieces so that the icon layout can be tested on it; the others have one.
    // hadget maps an entry's number to its state.
    static nlohmann::json shareState(const nlohmann::json& hadget) {
        return {{"facebookshare",
                 {{"rewards",
                   {{"1", {{"r", "4_100|1_2_1009|3_5000"}}},
                    {"2", {{"r", "3_20000"}}},
                    {"3", {{"r", "3_30000"}}},
                    {"4", {{"r", "3_40000"}}},
                    {"5", {{"r", "3_50000"}}}}},
                  {"hadget", hadget}}}};
    }
};

TEST_F(SocialPagesTest, EachShareEntryFollowsItsState) {
    // Entry 1 is left out of hadget and must look the same as entry 2 in state 1: first title,
    // button off. States 2 and 3 switch the button on, for sharing and for claiming, and state 4
    // switches it off for good.
    activity(shareState({{"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}}));
    auto page = std::static_pointer_cast<FaceBookShareUi>(this->page("FaceBookShareUi"));
    // Scrolled to the end before the rows are collected, because the count below expects the last
    // entries to be built too.
    page->list()->jumpToBottom();
    runFrames(3);
    auto rows = built<FaceBookShareCellUi>(*page->list());
    ASSERT_EQ(rows.size(), 5u);
    struct Case {
        const char* title;
        bool enabled;
    };
    const Case cases[] = {{"facebookcellbutton1", false},
                          {"facebookcellbutton1", false},
                          {"facebookcellbutton2", true},
                          {"facebookcellbutton3", true},
                          {"facebookcellbutton4", false}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(title(*rows[i], "GetButton"), getlocal(cases[i].title)) << "entry " << i + 1;
        EXPECT_EQ(enabled(*rows[i], "GetButton"), cases[i].enabled) << "entry " << i + 1;
    }
    EXPECT_EQ(text(*page, "alltimeLable"), getlocal("lastforver"));
}

TEST_F(SocialPagesTest, AShareEntrysIconsStandAThirdApartWithThePrizedOnesHighlighted) {
    activity(shareState(nlohmann::json::object()));
    auto page = std::static_pointer_cast<FaceBookShareUi>(this->page("FaceBookShareUi"));
    runFrames(3);
    auto& row = *built<FaceBookShareCellUi>(*page->list()).front();
    auto* panel = row.field("rewardPanel");
    ASSERT_NE(panel, nullptr);
    std::vector<engine::Node*> icons;
    for (const auto& child : panel->children())
        icons.push_back(child.get());
    ASSERT_EQ(icons.size(), 3u);
    // The step is a third of the panel's width, so the icons start at 0, one third and two thirds.
    for (std::size_t k = 0; k < icons.size(); ++k)
        EXPECT_DOUBLE_EQ(icons[k]->position().x, k * panel->contentSize().width / 3);
    EXPECT_NE(icons[0]->getChildByName("preciousHighlight"), nullptr);
    EXPECT_NE(icons[1]->getChildByName("preciousHighlight"), nullptr);
    EXPECT_EQ(icons[2]->getChildByName("preciousHighlight"), nullptr);
    // The 5000 in the text is the count of the third piece, 3_5000, the one icon without a
    // highlight.
    EXPECT_EQ(text(row, "cellinfo"), getlocal("facebookCellinfo1", {5000}));
}

TEST_F(SocialPagesTest, AShareIsReportedByThePhonesCallbackAndThenClaimed) {
    activity(shareState({{"1", 2}}));
    auto page = std::static_pointer_cast<FaceBookShareUi>(this->page("FaceBookShareUi"));
    runFrames(3);
    auto* row = built<FaceBookShareCellUi>(*page->list()).front();
    // The tap must send nothing yet. It leaves entry number 1 in Misc, which is all the later
    // callback has to tell which entry was shared.
    ASSERT_TRUE(tap(*row, "GetButton"));
    EXPECT_TRUE(sent("limactive.getfacebooksharerewards").empty());
    EXPECT_EQ(Misc::instance().getShareType(), 1);

    // The report carries mark as the number 1 with stu 2, whereas the claim further down sends
    // mark as the text "1" with stu 3. The comparison tells the two types apart.
    fbshareCallBack("");
    ASSERT_EQ(sent("limactive.getfacebooksharerewards").size(), 1u);
    EXPECT_EQ(sent("limactive.getfacebooksharerewards")[0]["params"],
              (nlohmann::json{{"mark", 1}, {"stu", 2}}));
    // The reply moves the entry from state 2 to 3. The row fetched before is read again, so the
    // test counts on the cell being redrawn in place.
    answer({{"activity", shareState({{"1", 3}})}});
    runFrames(1);
    EXPECT_EQ(title(*row, "GetButton"), getlocal("facebookcellbutton3"));

    ASSERT_TRUE(tap(*row, "GetButton"));
    ASSERT_EQ(sent("limactive.getfacebooksharerewards").size(), 2u);
    EXPECT_EQ(sent("limactive.getfacebooksharerewards")[1]["params"],
              (nlohmann::json{{"mark", "1"}, {"stu", 3}}));
    answer({{"activity", shareState({{"1", 4}})}});
    runFrames(2);
    EXPECT_NE(shown<CommonGetRewardDialog>(), nullptr);
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
    EXPECT_EQ(title(*row, "GetButton"), getlocal("facebookcellbutton4"));
}

TEST_F(SocialPagesTest, AFinishedShareWithoutAStartedOneIsNotReported) {
    // Set by hand because Misc is a singleton and may still hold the entry of an earlier test.
    // Zero stands for no share under way, and the callback must then send nothing.
    Misc::instance().setShareType(0);
    fbshareCallBack("");
    EXPECT_TRUE(sent("limactive.getfacebooksharerewards").empty());
}

}  // namespace
}  // namespace active_test
