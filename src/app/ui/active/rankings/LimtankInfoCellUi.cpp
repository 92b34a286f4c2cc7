/*
 * Shows one reward band as a medal or caption together with its reward icons. The presence of
 * `params_` selects the source: without it the row number picks an entry of the "limtank"
 * configuration, with it the row shows the values it was given. `bindUiNode` places the rewards
 * once, while the medal and caption go through `showBand`, which `fastTick` may repeat.
 * `placeRewardSlots` is static and keeps no row state, so it can fill any reward area it is given.
 */
#include "app/ui/active/rankings/LimtankInfoCellUi.h"

#include <memory>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/rankings/LimtankCellUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/contest/ContestRewardCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LimtankInfoCellUi, int, std::optional<nlohmann::json>);
static const DevOpener devOpener{
    "LimtankInfoCellUi",
    {.arguments = {{"row", DevOpener::Kind::Number}, {"params", DevOpener::Kind::Json, true}},
     .sample = "1"}};

namespace {

constexpr int kLimtankBands = 4;
// The participation row directly follows the four bands, so a change in the number of bands has to
// move this value too.
constexpr int kJoinRow = 5;

const nlohmann::json& limtankCfg() {
    return ActivityCfg::instance().getCfgByKey("limtank");
}

const nlohmann::json& limtankBand(int row) {
    return engine::member(engine::member(limtankCfg(), "rankRewards"), std::to_string(row));
}

// Band limits fall back to 0 when the record holds no usable whole number.
long long whole(const nlohmann::json& record, const char* key) {
    return engine::wholeOr(engine::member(record, key), 0, key);
}

}  // namespace

std::string LimtankInfoCellUi::filePath() {
    return uiPath("active", "LimtankInfoCellUi");
}

engine::Size LimtankInfoCellUi::staticSize() {
    return BaseUi::getStaticSize("LimtankInfoCellUi", filePath());
}

LimtankInfoCellUi::LimtankInfoCellUi(int row, std::optional<nlohmann::json> params)
    : BaseListViewCellUi(filePath()), row_(row), params_(std::move(params)) {}

int LimtankInfoCellUi::showType() const {
    // Params that lack a `showType` give 0, not 1, so such a row is not taken for a limited-ship
    // row and is not refreshed by `fastTick`.
    return params_ ? static_cast<int>(engine::wholeOr(engine::member(*params_, "showType"), 0)) : 1;
}

std::string LimtankInfoCellUi::caption() const {
    if (params_)
        return ContestRewardCellUi::bandCaption(whole(*params_, "rankUp"), whole(*params_, "rankDown"),
                                                showType() == 2);
    // Rows 1 and 2 get no caption because `showBand` gives them a medal. A band "3" with `rankUp`
    // 3 and `rankDown` 5 passes 3 and 5 to the text.
    if (row_ == 3 || row_ == 4) {
        const nlohmann::json& band = limtankBand(row_);
        return getlocal("limtankrankingnums", {whole(band, "rankUp"), whole(band, "rankDown")});
    }
    if (row_ == kJoinRow) return getlocal("limtankreward");
    return {};
}

std::string LimtankInfoCellUi::rewards() const {
    // Params win over the row number, which then has no effect on the rewards. Without params, a
    // row outside 1 to 5 pays nothing and yields an empty string.
    if (params_) return engine::textOr(engine::member(*params_, "gift"));
    if (row_ >= 1 && row_ <= kLimtankBands) return engine::textOr(engine::member(limtankBand(row_), "gift"));
    if (row_ == kJoinRow) return engine::textOr(engine::member(limtankCfg(), "joinRewards"));
    return {};
}

void LimtankInfoCellUi::bindUiNode() {
    if (params_)
        if (auto* label = field<engine::Label>("rankingLable")) label->setFontSize(kCaptionSize);
    // Needed here even though `fastTick` calls it again: a row of type 3 is never refreshed there,
    // so this is its only drawing.
    showBand();
    // The slots are added as new child nodes, so this belongs in the one-time binding; repeating
    // it each frame would pile up duplicates.
    if (auto* area = field("rewardView")) placeRewardSlots(*area, rewards(), !params_);
}

// The limited-ship and country-battle rows follow the configuration every frame; the parade rows keep
// the text they were built with.
void LimtankInfoCellUi::fastTick(double dt) {
    BaseListViewCellUi::fastTick(dt);
    if (showType() == 1 || showType() == 2) showBand();
}

void LimtankInfoCellUi::showBand() {
    // Rows with params never take a medal, even when their row number is 1 or 2.
    const std::string medal = params_ ? std::string() : LimtankCellUi::medalOf(std::to_string(row_));
    // `medalOf` also has a picture for place 3, but row 3 stands for a band of places here, so the
    // limit of 2 makes it show its caption.
    const bool withMedal = !medal.empty() && row_ <= 2;
    if (auto* sprite = field<engine::Sprite>("rankingSprite")) {
        sprite->setVisible(withMedal);
        // This may run every frame, so the texture is loaded only when the path differs from the
        // last one. `withMedal` is tested first, which keeps an empty path out of the change
        // tracking.
        if (withMedal && onValueChange("medal", medal)) loadTextureForSprite(sprite, medal);
    }
    setShown(findField("rankingLable"), !withMedal);
    if (!withMedal) {
        const std::string text = caption();
        if (onValueChange("caption", text)) setStringForLabel("rankingLable", text);
    }
}

void LimtankInfoCellUi::placeRewardSlots(engine::Node& area, const std::string& rewards, bool limtankRow) {
    // Four equal shares of the area, each narrowed by the overlap. An area 428 wide gives 428 / 4
    // - 7 = 100, so the slot centres lie at 50, 150, 250 and 350.
    const double pitch = area.contentSize().width / kSlots - kSlotOverlap;
    const engine::Size cellSize =
        BaseUi::getStaticSize("CommonItemCellUi", uiPath("commonDialog", "CommonItemCellUi"));
    // Lines the cell's top up with the top of the area. With an area 160 high and a cell 120 high
    // the cell starts at 40, and its frame is centred at 40 + 120 * 0.6 = 112.
    const double cellBottom = area.contentSize().height - cellSize.height;
    const auto slotCentre = [pitch](int slot) { return slot * pitch + pitch / 2; };
    // Slots count from 0 but node names from 1, so slot 0 holds "frame1" and "item1".
    const auto addFrame = [&](int slot) {
        auto frame = engine::Sprite::create(getQualityBg(4, 1));
        loadTextureForSprite(frame.get(), getQualityBg(4, 1));
        frame->setName("frame" + std::to_string(slot + 1));
        frame->setPosition({slotCentre(slot), cellBottom + cellSize.height * kFrameHeightShare});
        area.addChild(frame);
    };
    // The limited-ship form gets all its frames up front, whatever the number of rewards; the
    // other form adds a frame in the loop below, just ahead of each item.
    if (limtankRow)
        for (int slot = 0; slot < kSlots; ++slot)
            addFrame(slot);
    int slot = 0;
    for (const std::string& item : Split(rewards, "|")) {
        // An empty piece is skipped without using up a slot: "a||b" fills slots 0 and 1 and leaves
        // no gap.
        if (item.empty()) continue;
        if (!limtankRow) addFrame(slot);
        auto cell = BaseUi::make<CommonItemCellUi>(item, true, std::nullopt, true);
        cell->setName("item" + std::to_string(slot + 1));
        // The cell is placed by its left edge, so half its width is taken off the slot centre; the
        // frame above is placed by its centre.
        cell->setPosition({slotCentre(slot) - cellSize.width / 2, cellBottom});
        area.addChild(cell);
        engine::Node* quality = cell->field("qualityImage");
        // The mark needs the item's quality image, as the parent of the glow or the centre of the
        // sparks; an item without one stays unmarked.
        if (activityPage::isPreciousReward(item) && quality) {
            if (limtankRow)
                activityPage::addPreciousHighlight(*quality, {kIconSide, kIconSide});
            else
                addSparks(*cell, quality->position());
        }
        ++slot;
    }
}

void LimtankInfoCellUi::addSparks(engine::Node& cell, engine::Vec2 iconCentre) {
    const double half = kIconSide / 2;
    // Seconds per side: 80 / 200 = 0.4, so a full lap takes 1.6 seconds.
    const double edge = kIconSide / kSparkSpeed;
    // The four moves add up to zero, so each lap ends where it began and endless repetition does
    // not drift. Each call builds a new action, giving each spark its own.
    const auto lap = [edge](double dx, double dy) {
        return std::make_shared<engine::RepeatForever>(std::make_shared<engine::Sequence>(
            engine::FiniteActions{std::make_shared<engine::MoveBy>(edge, engine::Vec2{dx, 0}),
                                  std::make_shared<engine::MoveBy>(edge, engine::Vec2{0, dy}),
                                  std::make_shared<engine::MoveBy>(edge, engine::Vec2{-dx, 0}),
                                  std::make_shared<engine::MoveBy>(edge, engine::Vec2{0, -dy})}));
    };
    // From the bottom-left corner right, up, left and down; from the top-right corner the other way.
    auto first = engine::ParticleSystem::create(kSpark);
    first->setName("neonSpark1");
    first->setPosition({iconCentre.x - half, iconCentre.y - half});
    cell.addChild(first);
    first->runAction(lap(kIconSide, kIconSide));
    auto second = engine::ParticleSystem::create(kSpark);
    second->setName("neonSpark2");
    second->setPosition({iconCentre.x + half, iconCentre.y + half});
    cell.addChild(second);
    // Negated distances start this spark leftwards, then down, right and up. While the first goes
    // from (-40, -40) to (40, -40) around the centre, this one goes from (40, 40) to (-40, 40), so
    // they stay opposite each other.
    second->runAction(lap(-kIconSide, -kIconSide));
}
