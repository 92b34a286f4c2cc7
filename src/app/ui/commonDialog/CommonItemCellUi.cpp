/*
 * Turns a reward string into one list cell. Every draw parses the string afresh, and its first
 * record supplies the picture, name, count and colour, while the reward type decides the frame,
 * the clipping, the class badge and the flag. The stored string is the state that links the
 * methods: drawing, restoring the count and the tap on the picture all read it again. Drawing
 * leaves the visibility of the two name labels alone, so binding and changing the reward each draw
 * first and then settle which name shows.
 */
#include "app/ui/commonDialog/CommonItemCellUi.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TextFit.h"
#include "app/dev/DevOpener.h"
#include "app/models/Storage.h"
#include "app/models/Tank.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CommonItemCellUi, std::string, std::optional<bool>, std::optional<bool>,
               std::optional<bool>);
static const DevOpener devOpener{"CommonItemCellUi",
                                 {.arguments = {{"reward", DevOpener::Kind::Text},
                                                {"isShow", DevOpener::Kind::Flag, true},
                                                {"tipsTrue", DevOpener::Kind::Flag, true},
                                                {"isLongName", DevOpener::Kind::Flag, true}},
                                  .sample = "1_2_1012"}};

namespace {
constexpr int kKind16 = 16;

// Parsing stops at the first character that is not part of the number and throws nothing: "1012"
// gives 1012, "12a" gives 12, and an empty, non-numeric or overflowing id leaves the starting 0.
long long idNumber(const std::string& id) {
    long long value = 0;
    std::from_chars(id.data(), id.data() + id.size(), value);
    return value;
}
}  // namespace

CommonItemCellUi::CommonItemCellUi(std::string reward, std::optional<bool> isShow,
                                   std::optional<bool> isShoLabel, std::optional<bool> tipsTrue)
    : BaseListViewCellUi(uiPath("commonDialog", "CommonItemCellUi")),
      rewardId_(std::move(reward)),
      isShow_(isShow.value_or(false)),
      isShoLabel_(isShoLabel.value_or(false)),
      tipsTrue_(tipsTrue.value_or(false)) {
    FLEET_HANDLERS(CommonItemCellUi, mainButtonClick);
}

void CommonItemCellUi::bindUiNode() {
    draw();
    // At most one name label shows. With both flags left out this one does, and `isShoLabel`
    // overrules `isShow` whatever its value.
    setShown(field("desLabel"), !isShoLabel_ && !isShow_);
    setShown(field("des2Label"), !isShoLabel_ && isShow_);
    setShown(field("mainButton"), tipsTrue_);
}

// The constructor's name flags are not consulted here, so a cell built with the wrapped name or
// with no name also switches to the one-line name. `tipsTrue` keeps its effect, and a later tap
// opens the new reward.
void CommonItemCellUi::setRewardId(const std::string& reward) {
    rewardId_ = reward;
    draw();
    setShown(field("desLabel"), true);
    setShown(field("des2Label"), false);
}

void CommonItemCellUi::draw() {
    auto* picture = field<engine::Sprite>("itemImage");
    auto* frame = field<engine::Sprite>("qualityImage");
    auto* panel = field("itemPanel");
    // The picture, frame and panel are used without further checks below, so this test must stay
    // ahead of them. The labels and badges are optional.
    if (!picture || !frame || !panel) return;
    const RewardList rewards = parseReward(rewardId_);
    // Nothing has been written yet at this point, so a cell given an unreadable string keeps the
    // look of its previous reward.
    if (rewards.empty()) {
        engine::log("CommonItemCellUi: no reward in \"", rewardId_, "\"");
        return;
    }
    // Further rewards in the string are ignored. The record is a reference into `rewards`, which
    // therefore has to live until the end of the method.
    const RewardRecord& record = rewards.front();
    // A quality out of range is only reported; drawing goes on with the same value.
    if (record.quality < 0 || record.quality > 6)
        engine::log("CommonItemCellUi: quality ", record.quality, " of \"", rewardId_, "\" is none of 0-6");
    const std::string id = record.rewardId.value_or("");
    picture->setAnchorPoint({0.5, 0.5});
    picture->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
    // A redrawn cell may still carry the scale of its last reward. The ship and blueprint branches
    // set no scale themselves, so without this reset the clipping would start from the old one.
    picture->setScale(1);
    loadTextureForSprite(picture, record.icon);
    // The one-line name keeps to the cell's width, clear of its neighbours and of the edge of the row (the
    // cell takes its size only once built).
    if (auto* name = field<engine::Label>("desLabel")) {
        const engine::Node* cell = field("rootPanel");
        TextFit::setText(*name, record.title, cell ? cell->contentSize().width : 0);
    }
    setStringForLabel("des2Label", record.title);
    // A record without a count gives an empty text, while a count of zero still shows as "0".
    setStringForLabel("numLabel", record.count ? std::to_string(*record.count) : "");
    // Hidden for each reward and shown again below for the piece types, so that a cell going from
    // a piece to a whole item loses the mark.
    setShown(field("partsprite"), false);

    const int type = record.rewardType;
    // Currency has its frame fixed at quality 5 and shows no count. The record's own quality still
    // colours the name at the end of the method.
    if (type == RewardType::Gold || type == RewardType::Gems) {
        setShown(field("numLabel"), false);
        setSpriteByQuality(frame, kGoldGemFrameQuality);
    } else if (type == kKind16) {
        setShown(field("numLabel"), false);
        loadTextureForSprite(frame, getQualityBg(1, record.quality));
    } else {
        setShown(field("numLabel"), true);
        setSpriteByQuality(frame, record.quality);
    }

    auto* classLabel = field<engine::Sprite>("tankTypeSprite");
    // The badge has to be made visible again each time, because drawing a type without a class
    // hides it.
    auto showClass = [classLabel](const std::string& ship) {
        if (!classLabel) return;
        loadTextureForSprite(classLabel, Tank::getTankTypeImage(ship));
        classLabel->setVisible(true);
    };
    if (type == RewardType::Ship) {
        clipShipPicture(picture, id);
        showClass(id);
    } else if (type == RewardType::BlueprintPiece) {
        setShown(field("partsprite"), true);
        // The id of a blueprint piece is a `paperCfg` key, not a ship. The ship whose picture and
        // class are shown comes from the `tankId` of that row.
        const std::string ship = engine::valueText(engine::member(paperCfg::get(id), "tankId"));
        clipShipPicture(picture, ship);
        showClass(ship);
    } else {
        // Other pictures are fitted to the frame's width, which is why the frame is chosen first:
        // a picture 240 wide in a frame 120 wide gets the scale 0.5. A picture of no width keeps
        // the scale 1 and avoids a division by zero.
        const double width = picture->contentSize().width;
        if (width > 0) picture->setScale(frame->contentSize().width / width);
        setShown(classLabel, false);
    }
    if (type == RewardType::PartPiece) setShown(field("partsprite"), true);
    // Replaces the width fit computed just above, so it must come after it.
    if (type == RewardType::Painting) picture->setScale(kPaintScale);

    auto* flag = field<engine::Sprite>("nationalFlag");
    if (flag) {
        // The country picture is looked up only for parts; for other types the flag is hidden,
        // which also clears one left by an earlier reward.
        if (type == RewardType::Part) loadTextureForSprite(flag, Storage::getCountryByType(idNumber(id)));
        flag->setVisible(type == RewardType::Part);
    }
    const engine::Color3B colour = getQualityColor(record.quality);
    // Both name labels are coloured, the hidden one too, so switching between them needs no new
    // draw.
    for (const char* name : {"desLabel", "des2Label"})
        if (auto* label = field<engine::Label>(name))
            label->setTextColor({colour.r, colour.g, colour.b, 255});
}

void CommonItemCellUi::setNumLabel(const std::string& text) {
    setStringForLabel("numLabel", text);
}

// An empty string counts as a given text and blanks the number; only a missing one restores the
// reward's count. The label is shown in either case, even for gold and gems, whose draw hides it.
void CommonItemCellUi::labelBumberClick(const std::optional<std::string>& text) {
    if (text) {
        setNumLabel(*text);
    } else {
        const RewardList rewards = parseReward(rewardId_);
        setNumLabel(!rewards.empty() && rewards.front().count ? std::to_string(*rewards.front().count) : "");
    }
    setShown(field("numLabel"), true);
}

void CommonItemCellUi::mainButtonClick() {
    if (!tipsTrue_) return;
    CommonMsgBoxDialog::showRewardDetail(rewardId_);
}

void CommonItemCellUi::createOneAnimate() {
    auto* panel = field("particlePanel");
    if (!panel) return;
    const engine::Size size = panel->contentSize();
    for (const char* file : {"ccs/Particle/xunzhang01.plist", "ccs/Particle/xunzhang02.plist"}) {
        auto centre = engine::ParticleSystem::create(file);
        centre->setPosition(size.width / 2, size.height / 2);
        panel->addChild(centre);
    }
    // With y pointing up this order runs clockwise, from the bottom left through the top left and
    // top right to the bottom right.
    const engine::Vec2 corners[] = {{0, 0}, {0, size.height}, {size.width, size.height}, {size.width, 0}};
    // Corners 0 and 2 lie opposite each other. The index wraps at four, so the spark starting at 2
    // visits 3, 0, 1 and 2 and ends where it began.
    for (int start : {0, 2}) {
        auto spark = std::make_shared<engine::Node>();
        spark->addChild(engine::ParticleSystem::create("ccs/Particle/xunzhang03.plist"));
        spark->setPosition(corners[start]);
        engine::FiniteActions steps{std::make_shared<engine::DelayTime>(kSparkStep)};
        for (int move = 1; move <= 4; ++move)
            steps.push_back(std::make_shared<engine::MoveTo>(kSparkStep, corners[(start + move) % 4]));
        spark->runAction(std::make_shared<engine::Sequence>(std::move(steps)));
        panel->addChild(spark);
    }
    // The panel owns this action, so a shared pointer in the callback would make the panel hold
    // itself alive for as long as the action exists.
    std::weak_ptr<engine::Node> weakPanel = panel->weak_from_this();
    // The time covers one wait and four moves, five steps of 0.5 s. Changing the number of moves
    // means changing `kSparkLength` too. All children are removed at the end, so nothing meant to
    // last may be put in this panel.
    panel->runAction(engine::sequence(std::make_shared<engine::DelayTime>(kSparkLength),
                                      std::make_shared<engine::CallFunc>([weakPanel] {
                                          if (auto owner = weakPanel.lock()) owner->removeAllChildren();
                                      })));
}
