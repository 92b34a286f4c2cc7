// The crew head cell: what each display type draws, its red point, which types follow the models, and taps
// inside and outside a list.

#include <gtest/gtest.h>

#include "app/core/ui/lists/ListView.h"
#include "app/ui/crew/CrewFixture.h"
#include "app/ui/crew/CrewIconHeadCell.h"
#include "engine/scene/Sprite.h"

namespace crew_test {
namespace {

// Tests the head cell that draws a crew member in one of several display types. A cell is built
// from a type, an id, a slot or post number and a quality, put on the scene and given a frame,
// after which its parts are read; a part that a type does not draw is a null pointer. Types 1, 2
// and 3 are checked against model data filled beforehand, and changes filled later must reach a
// cell that already exists. Type 4 keeps what it was built with. The last test covers taps, where
// a list must keep a drag from counting as one.
class CrewIconHeadCellTest : public CrewTest {
  protected:
    std::shared_ptr<CrewIconHeadCell> cell(int type, const std::string& id, int pos = 0, int quality = 0,
                                           CrewIconHeadCell::Callback callback = {}) {
        CrewIconHeadCell::Params params;
        params.type = type;
        params.id = id;
        params.pos = pos;
        params.quality = quality;
        auto made = CrewIconHeadCell::create(params, std::move(callback));
        made->setPosition(320, 480);
        scene->addChild(made);
        runFrames(1);
        return made;
    }
    // A cell without a frame gives an empty name instead of a null dereference.
    static std::string frameOf(const CrewIconHeadCell& head) {
        return head.frame() ? head.frame()->pictureName() : std::string();
    }
};

// One cell and what it should draw. The four flags say whether the level badge, post badge,
// line-up mark and piece mark exist.
struct TypeCase {
    int type;
    const char* id;
    int pos;
    int quality;
    const char* frame;  // "" for none
    bool level, post, lineup, piece;
    const char* name;  // "" for no name line
};

// The rows separate where each part comes from. The two type 2 rows for c1 and c101 differ in the
// line-up mark because only c1 is seated. Type 4 takes its frame from the quality passed in, 4
// giving qualityBg4_4. Members that are not owned, c102 and c3, get frame 1 in types 3 and 2, even
// though c102's table quality is 3.
TEST_F(CrewIconHeadCellTest, EachDisplayTypeDrawsItsFrameBadgesAndNameLine) {
    // "c1" is owned at quality 1 level 1 and seated; "c101" owned at quality 2 and free; "c102" is pieces
    // only (table quality 3); "c3" is neither.
    const TypeCase cases[] = {
        {0, "", 2, 0, "", false, false, false, false, "Gunnery"},
        {1, "c1", 1, 0, "qualityBg4_1", true, true, false, false, "Captain Test"},
        {2, "c1", 5, 0, "qualityBg4_1", true, true, true, false, "Captain Test"},
        {2, "c101", 5, 0, "qualityBg4_2", true, true, false, false, "Ada Quill"},
        {3, "c102", 0, 0, "qualityBg4_1", false, true, false, true, ""},
        {3, "c101", 0, 0, "qualityBg4_2", false, true, false, true, ""},
        {4, "c3", 0, 4, "qualityBg4_4", false, true, false, false, ""},
        {2, "c3", 5, 0, "qualityBg4_1", true, true, false, false, "Captain Test"},
    };
    for (const auto& c : cases) {
        auto head = cell(c.type, c.id, c.pos, c.quality);
        const std::string label = std::string("type ") + std::to_string(c.type) + " " + c.id;
        EXPECT_NE(frameOf(*head).find(c.frame), std::string::npos) << label << ": " << frameOf(*head);
        // Searching for an empty name succeeds in any string, so the check above proves nothing
        // for a row without a frame; this one requires that there is none.
        if (!*c.frame) {
            EXPECT_EQ(head->frame(), nullptr) << label;
        }
        EXPECT_EQ(head->levelBadge() != nullptr, c.level) << label;
        EXPECT_EQ(head->postBadge() != nullptr, c.post) << label;
        EXPECT_EQ(head->lineupMark() != nullptr, c.lineup) << label;
        EXPECT_EQ(head->pieceMark() != nullptr, c.piece) << label;
        EXPECT_EQ(head->nameLabel() ? head->nameLabel()->string() : "", c.name) << label;
        // The cell is taller or shorter by its name line alone, so the expected size follows from
        // whether the row has a name.
        EXPECT_EQ(head->contentSize(), *c.name ? CrewIconHeadCell::kSizeWithName : CrewIconHeadCell::kSize)
            << label;
        head->removeFromParent();
    }
    EXPECT_EQ(cell(3, "c102")->countLabel()->string(), "10");
    EXPECT_EQ(cell(1, "c101")->head()->pictureName().find("crewHead_c101") != std::string::npos, true);
}

TEST_F(CrewIconHeadCellTest, AMemberOutsideTheMajorRangeGoesByItsOwnName) {
    json data = crewFleet();
    data["crew"]["info"]["c101"] = {{"quality", 2}, {"level", 1}, {"rank", 1}};
    fill(data);
    EXPECT_EQ(cell(2, "c101", 5)->nameLabel()->string(), "Ada Quill");
    // c3 has no record in the data and still goes by the nickname, so the choice of name depends
    // on the id and not on ownership.
    EXPECT_EQ(cell(1, "c3", 1)->nameLabel()->string(), "Captain Test");
}

TEST_F(CrewIconHeadCellTest, RedPointsFollowTheNextStepsMaterialAndNeverAtTheHighestQuality) {
    json data = crewFleet();
    // c1 (major) needs 20 promotion items for quality 2; c104 stands at quality 5, its upNeed has five
    // entries.
    data["storage"]["info"]["1235"] = 20;
    data["crew"]["info"]["c104"] = {{"quality", 5}, {"level", 1}, {"rank", 1}};
    // c104 has far more pieces than needed but stands at the highest quality, c102 is one short of
    // 10, and c103 has exactly 10, which is enough.
    data["crew"]["pinfo"] = {{"c104", 999}, {"c102", 9}, {"c103", 10}};
    fill(data);
    EXPECT_TRUE(cell(1, "c1", 1)->redPoint()->isVisible());
    EXPECT_TRUE(cell(2, "c1")->redPoint()->isVisible());
    EXPECT_FALSE(cell(1, "c104", 4)->redPoint()->isVisible());
    EXPECT_FALSE(cell(2, "c104")->redPoint()->isVisible());
    // Pieces: only a member not owned whose pieces reach its comNeed (10).
    EXPECT_FALSE(cell(3, "c104")->redPoint()->isVisible());
    EXPECT_FALSE(cell(3, "c102")->redPoint()->isVisible());
    // Kept, unlike the cells above, to see it react when the pieces change.
    auto ready = cell(3, "c103");
    EXPECT_TRUE(ready->redPoint()->isVisible());

    // Dropping from 10 to 4 must update both the count and the red point on the existing cell
    // after one frame.
    data["crew"]["pinfo"]["c103"] = 4;
    fill(data);
    runFrames(1);
    EXPECT_EQ(ready->countLabel()->string(), "4");
    EXPECT_FALSE(ready->redPoint()->isVisible());
}

TEST_F(CrewIconHeadCellTest, OwnedTypesFollowTheModelWhileTypeFourStaysAsBuilt) {
    auto slot = cell(1, "c101", 1);
    // Built with quality 2 passed in, the same as the quality c101 has now, so the two cells
    // differ only after the fill below.
    auto fixed = cell(4, "c101", 0, 2);
    json data = crewFleet();
    // Quality 3 and level 7 reach the type 1 cell, while the type 4 cell keeps frame 2 and has no
    // level badge.
    data["crew"]["info"]["c101"] = {{"quality", 3}, {"level", 7}, {"rank", 1}};
    fill(data);
    runFrames(1);
    EXPECT_NE(frameOf(*slot).find("qualityBg4_3"), std::string::npos);
    EXPECT_EQ(slot->levelLabel()->string(), "7");
    EXPECT_NE(frameOf(*fixed).find("qualityBg4_2"), std::string::npos);
    EXPECT_EQ(fixed->levelBadge(), nullptr);
    EXPECT_FALSE(fixed->isSelected());
}

TEST_F(CrewIconHeadCellTest, ATapCallsBackButADragOfTheListTapsNothing) {
    int taps = 0;
    auto alone = cell(0, "", 1, 0, [&taps] { ++taps; });
    touch.tap(alone.get());
    EXPECT_EQ(taps, 1);
    // Taken off the scene so that it cannot receive the touches meant for the list; the counter is
    // shared and stays at 1.
    alone->removeFromParent();

    auto panel = std::make_shared<engine::Node>();
    panel->setContentSize({600, 200});
    panel->setPosition(20, 400);
    scene->addChild(panel);
    auto list = ListView::create(*panel, 105, 105, 2);
    for (int i = 0; i < 8; ++i)
        list->addCell([&taps]() -> std::shared_ptr<engine::Node> {
            CrewIconHeadCell::Params params;
            params.type = 2;
            params.id = "c101";
            return CrewIconHeadCell::create(params, [&taps] { ++taps; });
        });
    runFrames(20);
    ASSERT_FALSE(list->cells().empty());
    ASSERT_FALSE(list->cells()[0]->children().empty());
    engine::Node* first = list->cells()[0]->children().front().get();
    const engine::Vec2 at = testing_support::TouchDriver::centreOf(*first);
    // Moves 40 units sideways and 2 up in 5 steps, well past the 10 units at which a touch stops
    // being a tap, so the counter must stay at 1.
    touch.drag(at, {at.x + 40, at.y + 2}, 5);
    EXPECT_EQ(taps, 1) << "a drag over 10 units";
    // Lets the list come to rest first; the tap then shows that the earlier drag did not leave the
    // cell deaf to touches.
    runFrames(30);
    touch.tap(first);
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace crew_test
