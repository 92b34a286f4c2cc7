// The remould screen: its cards and requirement rows, the three effect timelines and the chain the screen
// plays after a successful remould.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/ui/painting/PaintingEffectUi.h"
#include "app/ui/painting/PaintingFixture.h"
#include "app/ui/painting/PaintingRemould.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Timeline.h"

namespace painting_test {
namespace {

using nlohmann::json;

// Checks the remould screen and the three effects it plays after a successful remould. Each effect
// is first played alone, to fix the frame on which it raises its "feEnd" event and the length of
// its pass. The screen starts the next effect on that event, not at the end of the pass, so the
// frames expected of the whole chain are sums of the same numbers. A change to an effect's
// timeline therefore has to be made in both places.
class PaintingRemouldTest : public PaintingTest {
  protected:
    // The default is the instance that ship 101 wears, of scheme 1010001, the row that the cost
    // test edits.
    std::shared_ptr<PaintingRemould> open(const std::string& pid = "61001") {
        auto dialog = BaseUi::make<PaintingRemould>(pid);
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    static BaseUi* effect(BaseUi& screen, const char* name) { return screen.field<BaseUi>(name); }
    // A screen without a timeline counts as not playing, so the helper can be asked about it too.
    static bool playing(BaseUi* effect) { return effect->animation() && effect->animation()->isPlaying(); }
};

// What one pass of an effect does. `eventFrame` may lie before `duration`: the burst raises its
// event on frame 32 of 60 and plays on, which is why it overlaps the streak in the chain.
struct EffectCase {
    const char* name;
    const char* sprite;
    int eventFrame;
    int duration;
    const char* lastImage;
};

class PaintingEffectTest : public PaintingRemouldTest, public ::testing::WithParamInterface<EffectCase> {};

// Builds the effect by its registered name and plays a single pass without looping, stepping one
// frame at a time.
TEST_P(PaintingEffectTest, OnePassRaisesFeEndAtItsFrameAndHoldsItsLastImageToTheEnd) {
    const EffectCase& c = GetParam();
    auto made = engine::ClassRegistry::instance().create<BaseUi>(c.name);
    auto effect = std::dynamic_pointer_cast<PaintingEffectUi>(made);
    ASSERT_NE(effect, nullptr);
    scene->addChild(effect);
    // The frame reached when each "feEnd" came: one frame a step of 1/60 s at speed 1.
    std::vector<int> events;
    // Declared outside the loop because the callback captures it by reference and reads the loop's
    // current step when the event comes.
    int frame = 0;
    effect->setEventCallback([&](const std::string& event) {
        if (event == PaintingEffectUi::kEndEvent) events.push_back(frame);
    });
    effect->playCCSAction(0, std::nullopt, false);
    EXPECT_EQ(effect->animation()->duration(), c.duration);
    // The five frames past the end show that the pass stops: a looping timeline would still be
    // playing by then.
    for (frame = 1; frame <= c.duration + 5; ++frame)
        runFrames(1);
    // Comparing whole lists demands exactly one event, on the right frame; none or two would fail
    // as well.
    EXPECT_EQ(events, std::vector<int>{c.eventFrame});
    EXPECT_FALSE(effect->animation()->isPlaying());
    EXPECT_EQ(picture(*effect, c.sprite), c.lastImage);
}

// The streak is the edge case: its event lies on its last frame, 40 of 40, and must not be lost as
// the pass ends.
INSTANTIATE_TEST_SUITE_P(Effects, PaintingEffectTest,
                         ::testing::Values(EffectCase{"paintingRemouldBao", "spBao", 32, 60,
                                                      "ccs/UiImages/paintingRemouldBao/Comp1_00009"},
                                           EffectCase{"paintingRemouldLine", "spLine", 40, 40,
                                                      "ccs/UiImages/paintingRemouldLine/Comp1_00010"},
                                           EffectCase{"paintingRemouldSheng", "spSheng", 42, 70,
                                                      "ccs/UiImages/paintingRemouldSheng/Comp1_00011_00017"}),
                         [](const ::testing::TestParamInfo<EffectCase>& info) {
                             // Names each case after its effect. GoogleTest takes only letters,
                             // digits and underscores here, and the names must differ.
                             return std::string(info.param.name);
                         });

TEST_F(PaintingRemouldTest, TheCardsShowTheValuesBeforeAndAfterAndTheRowsTheEntriesOfTheCost) {
    json row = GameConfigStore::instance().table("paintingCfg").get("1010001");
    // One attribute, type 9, goes from 100 to 300. The two cost entries are 20 of the scheme's own
    // pieces and 50 of material 1, so the third requirement row has to stay hidden.
    row.update({{"ifremould", 1},
                {"basicValueType", {9}},
                {"basicValue", {100}},
                {"remouldValue", {300}},
                {"remouldCostCount", {20, 50}}});
    GameConfigStore::instance().set("paintingCfg", "1010001", row);
    auto dialog = open();
    EXPECT_EQ(text(*dialog->field<BaseUi>("commonNewUi"), "dialogTitleLabel"),
              getlocal("painting_remould_title"));
    auto* before = dynamic_cast<BaseUi*>(find(*dialog, "paintingCellPre.paintingUnitCell"));
    auto* after = dynamic_cast<BaseUi*>(find(*dialog, "paintingCellAft.paintingUnitCell"));
    ASSERT_TRUE(before && after);
    const std::string hp = getlocal("tank_add_type_9") + "+";
    EXPECT_EQ(text(*before, "txtProperty"), hp + gameCfg::attributeValueText(9, 100));
    EXPECT_EQ(text(*after, "txtProperty"), hp + gameCfg::attributeValueText(9, 300));
    // The fleet holds no pieces of 1010001 but 100 units of material 1, hence one row short of its
    // need and one met.
    EXPECT_EQ(text(*dialog, "txtCostItemNum1"), "0/20") << "the scheme's pieces";
    EXPECT_EQ(text(*dialog, "txtCostItemNum2"), "100/50") << "material 1";
    EXPECT_FALSE(shown(*dialog, "txtCostItemNum3"));
    EXPECT_FALSE(shown(*dialog, "spCostBg3"));
    // New pieces arrive while the screen is open, and the row must follow without a reopening.
    fill({{"paintingpieces", {{"info", {{"1010001", 25}}}}}});
    runFrames(1);
    EXPECT_EQ(text(*dialog, "txtCostItemNum1"), "25/20");

    ASSERT_TRUE(tap(*dialog, "btnRemould"));
    EXPECT_EQ(sent().back(), (json{{"cmd", "painting.change"}, {"params", {{"pid", "61001"}}}}));
    answer(json::object(), 1);
    runFrames(1);
    EXPECT_FALSE(shown(*dialog, PaintingRemould::kBurst)) << "a refused remould plays nothing";
}

// The expected starts are 0 for the burst, 32 for the streak, 32 + 40 = 72 for the rise and 72 +
// 42 = 114 for the outline.
TEST_F(PaintingRemouldTest, ASuccessPlaysTheBurstThenTheStreakThenTheRiseThenShowsTheOutline) {
    auto dialog = open();
    for (const char* name : {PaintingRemould::kBurst, PaintingRemould::kStreak, PaintingRemould::kRise}) {
        EXPECT_FALSE(shown(*dialog, name)) << name;
        EXPECT_FALSE(playing(effect(*dialog, name))) << name;
    }
    EXPECT_FALSE(shown(*dialog, PaintingRemould::kOutline));

    ASSERT_TRUE(tap(*dialog, "btnRemould"));
    // The instances come back as they were; the chain needs only a reply with ret 0.
    answer({{"painting", fleet()["painting"]}});
    // The frame on which each node was first shown and first hidden again.
    struct Seen {
        std::optional<int> shownAt, hiddenAt;
    };
    std::vector<const char*> names = {PaintingRemould::kBurst, PaintingRemould::kStreak,
                                      PaintingRemould::kRise, PaintingRemould::kOutline};
    std::vector<Seen> seen(names.size());
    // Each round looks before it runs a frame, so 0 means visible straight after the reply. The
    // last change expected, the rise hiding, comes near frame 142, well inside the 200.
    for (int frame = 0; frame < 200; ++frame) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const bool visible = shown(*dialog, names[i]);
            if (visible && !seen[i].shownAt) seen[i].shownAt = frame;
            // All four nodes start hidden, so a hidden node counts only after it has been seen.
            if (!visible && seen[i].shownAt && !seen[i].hiddenAt) seen[i].hiddenAt = frame;
        }
        runFrames(1);
    }
    // Stops here if a node never appeared, since the checks below read these optionals directly.
    for (std::size_t i = 0; i < names.size(); ++i)
        ASSERT_TRUE(seen[i].shownAt) << names[i];
    EXPECT_EQ(*seen[0].shownAt, 0);
    // The tolerance widens along the chain, from 2 to 4 frames, as each hand-over may add a little
    // delay.
    EXPECT_NEAR(*seen[1].shownAt, 32, 2) << "the burst's feEnd";
    EXPECT_NEAR(*seen[2].shownAt, 32 + 40, 3) << "the streak's";
    EXPECT_NEAR(*seen[3].shownAt, 32 + 40 + 42, 4) << "the rise's";
    // An effect hides at the end of its own pass, not on its event: the burst stays up to frame
    // 60, 28 frames into the streak. The rise goes at 72 + 70 = 142.
    EXPECT_NEAR(*seen[0].hiddenAt, 60, 2);
    EXPECT_NEAR(*seen[1].hiddenAt, 32 + 40, 3);
    EXPECT_NEAR(*seen[2].hiddenAt, 32 + 40 + 70, 4);
    EXPECT_FALSE(seen[3].hiddenAt) << "the outline stays";
}

TEST_F(PaintingRemouldTest, AnEffectBuiltAsAPlainScreenStillPlaysButStartsNothing) {
    // Has to come before open(), as the screen gets its effects from the registry while it is
    // built. The replacement uses the same layout but is a plain BaseUi.
    engine::ClassRegistry::instance().add<BaseUi>(
        "paintingRemouldBao", [](const json&) -> std::shared_ptr<BaseUi> {
            return BaseUi::make<BaseUi>(BaseUi::uiPath("painting", "paintingRemouldBao"));
        });
    auto dialog = open();
    BaseUi* burst = effect(*dialog, PaintingRemould::kBurst);
    // Makes sure the replacement took hold; otherwise the test would pass through the ordinary
    // path.
    ASSERT_EQ(dynamic_cast<PaintingEffectUi*>(burst), nullptr);
    dialog->playEffects();
    runFrames(1);
    EXPECT_TRUE(playing(burst));
    EXPECT_TRUE(burst->isVisible());
    // Longer than the burst's pass of 60 frames, so it must have ended and hidden itself even
    // without the effect class.
    runFrames(100);
    EXPECT_FALSE(burst->isVisible()) << "hidden once its pass ended";
    EXPECT_FALSE(shown(*dialog, PaintingRemould::kStreak));
}

}  // namespace
}  // namespace painting_test
