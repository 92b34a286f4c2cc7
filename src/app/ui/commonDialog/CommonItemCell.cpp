/*
 * Builds one square cell for the first reward of a reward string: quality frame, picture, marks,
 * selection frame and, by display type, a count and a name. Type 1 has both, type 2 only the
 * count, type 3 only the name and type 4 neither. Callers then adjust the finished cell through
 * the setters, which skip labels that its type lacks. A cell tied to a store count, a part or a
 * medal joins the refresh list while it is on stage and reads the models again at each tick.
 * Children belong to the node tree; the raw pointers only refer to them.
 */
#include "app/ui/commonDialog/CommonItemCell.h"

#include <charconv>
#include <cstdlib>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/models/Medal.h"
#include "app/models/OtherMedal.h"
#include "app/models/OtherTankPart.h"
#include "app/models/Storage.h"
#include "app/models/TankPart.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// The fallback serves when the colour table is not loaded yet or lacks the name.
engine::Color4B namedColour(const char* name, engine::Color4B fallback) {
    if (commonCfg::isLoaded())
        if (auto colour = commonCfg::instance().colour(name)) return {colour->r, colour->g, colour->b, 255};
    return fallback;
}

void colourLabel(engine::Label* label, bool enough) {
    if (!label) return;
    label->setTextColor(enough ? namedColour("colorWhite", {255, 255, 255, 255})
                               : namedColour("colorRed", {255, 0, 0, 255}));
}

std::shared_ptr<engine::Label> countLabel(const std::string& text) {
    auto label = engine::Label::create(text, getFont(), CommonItemCell::kCountFontSize);
    label->enableOutline({0, 0, 0, 255}, 3);
    // Anchored at the bottom right, so a longer number grows to the left and its right edge stays
    // put.
    label->setAnchorPoint({1, 0});
    return label;
}

// Succeeds only when the whole text is one integer that fits: "12" and "-3" pass, while "", "12a",
// "+5" and a number too large for the type give nothing.
std::optional<long long> wholeText(const std::string& text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A text read as a number; 0 when it is none.
double numberOfText(const std::string& text) {
    char* end = nullptr;
    // strtod stops at the first character that does not fit, so "12/30" reads as 12.
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0 : value;
}

// The ids whose store counts make a box's live count: every box that the box's key opens, or the item alone.
std::vector<std::string> countedIds(const std::string& itemId) {
    const nlohmann::json& row = itemCfg::get(itemId);
    // Only a row of type 1 that is not itself a key counts as a box; everything else is counted
    // alone.
    if (engine::wholeOr(engine::member(row, "type"), 0, "type") != 1 ||
        engine::wholeOr(engine::member(row, "iskey"), 0, "iskey") != 0)
        return {itemId};
    // The same field has two shapes: in a box's row it names the key, in the key's row it lists
    // the boxes. If box A names key K and K lists A and B, the count for A covers both.
    const std::string keyId = engine::valueText(engine::member(row, "keyId"));
    const nlohmann::json& boxes = engine::member(itemCfg::get(keyId), "keyId");
    if (!boxes.is_array() || boxes.empty()) return {itemId};
    std::vector<std::string> ids;
    for (const auto& box : boxes)
        ids.push_back(engine::valueText(box));
    return ids;
}

// Made by name from [display type, reward string].
const engine::ClassRegistrar<engine::Node> registrar{
    "CommonItemCell", [](const nlohmann::json& args) -> std::shared_ptr<engine::Node> {
        const bool listed = args.is_array() && args.size() >= 2;
        const long long cType = listed ? engine::wholeOr(args[0], 0, "cType") : 0;
        // Arguments of the wrong shape gave cType 0 above, so the first test ends the condition
        // before args[1] is touched.
        if (cType < 1 || cType > 4 || !args[1].is_string()) {
            engine::log("CommonItemCell: made by name with ", args.dump(),
                        ", not [display type 1-4, reward]");
            return nullptr;
        }
        return CommonItemCell::create(static_cast<int>(cType), args[1].get<std::string>());
    }};

}  // namespace

std::shared_ptr<CommonItemCell> CommonItemCell::create(int cType, const std::string& reward,
                                                       Callback callback, bool wrapText,
                                                       const std::optional<std::string>& storageItemId,
                                                       bool needTick) {
    // Building waits until a shared pointer owns the cell, because build may call the callback,
    // and shared_from_this works only on an owned object.
    auto cell = std::make_shared<CommonItemCell>(cType, needTick, std::move(callback));
    cell->build(reward, wrapText, storageItemId);
    return cell;
}

CommonItemCell::CommonItemCell(int cType, bool needTick, Callback callback)
    : cType_(cType), needTick_(needTick), callback_(std::move(callback)) {
    setName("CommonItemCell");
}

CommonItemCell::~CommonItemCell() = default;

// The scale depends on the reward type alone; a type without a case, 0 included, gets 0.6.
double CommonItemCell::pictureScale(int rewardType) {
    switch (rewardType) {
        case 2:
        case 10:
            return 0.7;
        case 6:
        case 7:
        case 17:
        case 18:
            return 1;
        case 21:
            return 0.5;
        default:
            return 0.6;
    }
}

// Children are added from back to front, so the order of the steps is also the drawing order. A
// string without a reward is logged and the cell is still built from the default record, so the
// frame, picture and selection pointers are set in either case.
void CommonItemCell::build(const std::string& reward, bool wrapText,
                           const std::optional<std::string>& storageItemId) {
    auto records = parseReward(reward);
    if (records.empty())
        engine::log("CommonItemCell: no reward in \"", reward, "\"");
    else
        record_ = records.front();
    // A quality out of range is only logged; the frame is still asked for with that value.
    if (record_.quality < 0 || record_.quality > 6)
        engine::log("CommonItemCell: quality ", record_.quality, " of \"", reward, "\" is none of 0-6");
    itemId_ = record_.rewardId.value_or("");
    setAnchorPoint({0.5, 0.5});
    setContentSize({kSide, kSide});

    auto& platform = PlatformManager::instance();
    auto frame = platform.createSprite("#" + getQualityBg(1, record_.quality));
    frame->setName("kuangBg");
    frame->setAnchorPoint({0, 0});
    kuangBg_ = frame.get();
    addChild(frame);

    auto picture = platform.createSprite("#" + record_.icon);
    picture->setName("picture");
    picture->setScale(pictureScale(record_.rewardType));
    picture->setPosition(kSide / 2, kSide / 2);
    picture_ = picture.get();
    addChild(picture);
    const int type = record_.rewardType;
    if (type == 7 || type == 10 || type == 20) {
        auto overlay = platform.createSprite(std::string(kPieceOverlay));
        overlay->setName("pieceOverlay");
        overlay->setPosition(kSide / 2, kSide / 2);
        // The overlay is shared by three types; for type 7 it is given a quarter turn.
        if (type == 7) overlay->setRotation(90);
        pieceOverlay_ = overlay.get();
        addChild(overlay);
    } else if (type == 18) {
        auto mark = platform.createSprite(std::string(kFragmentMark));
        mark->setName("fragmentMark");
        mark->setAnchorPoint({0, 1});
        mark->setPosition(2, kSide - 2);
        fragmentMark_ = mark.get();
        addChild(mark);
    }

    auto hold = platform.createSprite(std::string(kSelectFrame));
    hold->setName("holdKuang");
    hold->setAnchorPoint({0, 0});
    // Shifted outwards so that the selection frame surrounds the cell instead of covering its
    // edge.
    hold->setPosition(-5, -5);
    hold->setVisible(false);
    holdKuang_ = hold.get();
    addChild(hold);

    if (cType_ == 1 || cType_ == 2) buildCount();

    // A cell without a callback does not take touches at all.
    if (callback_) {
        setTouchEnabled(true);
        // Touches pass on to what lies beneath, so a list can still be dragged by its cells.
        setSwallowTouches(false);
        addClickEventListener([this](engine::Widget&) { tapped(); });
        // Preselects the cell whose reward matches the given id by acting as if it had been
        // tapped. This happens before the name label is made and before the cell has a parent, so
        // the callback must not depend on either.
        if (storageItemId && record_.rewardId && *storageItemId == *record_.rewardId) callback_(*this);
    }

    if (cType_ == 1 || cType_ == 3) buildName(wrapText);
}

// Lays out "have / needed" from right to left: the count ends at kCountRight, the slash ends where
// the count begins, and the player's own number ends where the slash begins. If the count is 30
// wide and the slash 8, they end 0, 30 and 38 to the left of that edge. Slash and own number show
// nothing until setPlayNumLabelText is called.
void CommonItemCell::buildCount() {
    auto& platform = PlatformManager::instance();
    auto plate = platform.createSprite(std::string(kCountPlate));
    plate->setName("bg");
    plate->setAnchorPoint({0, 0});
    bg_ = plate.get();
    addChild(plate);

    auto count = countLabel(record_.count ? std::to_string(*record_.count) : "");
    count->setName("numLabel");
    count->setPosition(kCountRight, 0);
    const double countWidth = count->contentSize().width;
    auto slash = countLabel("/");
    slash->setName("SlashLabel");
    slash->setPosition(kCountRight - countWidth, 0);
    slash->setVisible(false);
    auto have = countLabel("");
    have->setName("playNumLabel");
    have->setPosition(kCountRight - countWidth - slash->contentSize().width, 0);
    numLabel_ = count.get();
    slashLabel_ = slash.get();
    playNumLabel_ = have.get();
    addChild(count);
    addChild(slash);
    addChild(have);
    // A single item shows neither number nor plate. A record without a count is not equal to 1, so
    // its plate stays, with an empty text.
    if (record_.count == 1) {
        numLabel_->setVisible(false);
        bg_->setVisible(false);
    }
}

void CommonItemCell::buildName(bool wrapText) {
    // The "jp" edition sets names in the system font, and its wrapped names break inside words.
    const bool jp = getPlatLanguage() == "jp";
    auto name = engine::Label::create(record_.title, jp ? "" : getFont(), kNameFontSize);
    name->setName("nameLabel");
    if (wrapText) {
        name->setDimensions(jp ? kNameBoxJp : kNameBox);
        name->setLineBreakWithoutSpace(jp);
        name->enableShadow({0, 0, 0, 255});
    }
    name->setHorizontalAlignment(engine::TextAlignH::Center);
    name->setAnchorPoint({0.5, 1});
    // The top edge lies just under the cell, so the name hangs below it, outside the content size.
    name->setPosition(kSide / 2, -4);
    // Quality 0 keeps the label's own colour.
    if (record_.quality != 0) {
        const auto colour = getQualityColor(record_.quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    nameLabel_ = name.get();
    addChild(name);
}

void CommonItemCell::tapped() {
    if (buttonGlobalDisable) return;
    // Inside a list a tap counts only while the list's touch flag is set; a cell outside a list
    // skips this test.
    if (isListViewCell(*this) && !listViewGlobalTouchBegin) return;
    if (callback_) callback_(*this);
}

// The frame's visibility is the selected state itself; getSelect reads it back and there is no
// second flag to keep in step.
void CommonItemCell::setSelect(bool flag) {
    if (holdKuang_->isVisible() != flag) holdKuang_->setVisible(flag);
}

bool CommonItemCell::getSelect() const {
    return holdKuang_->isVisible();
}

void CommonItemCell::setNew(bool isNew, int redType) {
    isNew_ = isNew;
    redType_ = redType;
    // The old mark goes first, so repeated calls do not stack marks, and a call with false only
    // removes it.
    if (newIcon_) {
        newIcon_->removeFromParent();
        newIcon_ = nullptr;
    }
    if (!isNew) return;
    auto mark =
        redType == 2
            ? PlatformManager::instance().createSprite(std::string(kRedDot))
            : PlatformManager::instance().createSprite("languageRes/" + getPlatLanguage() + "/newA.png");
    mark->setName("newIcon");
    mark->setAnchorPoint({1, 1});
    mark->setPosition(kSide, kSide);
    newIcon_ = mark.get();
    addChild(mark);
}

void CommonItemCell::hideBg() {
    kuangBg_->setVisible(false);
}

void CommonItemCell::nameLableSeting() {
    // Display types 2 and 4 have no name label, so the call does nothing for them.
    if (!nameLabel_) return;
    nameLabel_->setDimensions({getPlatLanguage() == "jp" ? kNameWrapWidthJp : kNameWrapWidth, 0});
}

void CommonItemCell::setNameLeft() {
    if (!nameLabel_) return;
    nameLabel_->setAnchorPoint({0, 1});
    nameLabel_->setPosition(0, -4);
}

void CommonItemCell::setNumLabel(const std::string& text) {
    if (numLabel_) numLabel_->setString(text);
}

void CommonItemCell::setCountEnough(bool flag) {
    colourLabel(numLabel_, flag);
}

void CommonItemCell::setPlayCountEnough(bool flag) {
    colourLabel(playNumLabel_, flag);
}

// Turns the count into "have/needed" with text as the player's number. Mode 1 compares the leading
// numbers, mode 2 compares whole numbers, and any other mode leaves the colours alone. `which`
// picks the label to colour: 1 the player's number, 2 the needed one. With text "9" against a
// count of "10" in mode 2, the chosen label turns red.
void CommonItemCell::setPlayNumLabelText(const std::string& text, int which, int mode) {
    // buildCount makes the three labels together, so this one test covers the slash and the
    // player's number too.
    if (!numLabel_) return;
    slashLabel_->setVisible(true);
    // A count of 1 was hidden when the cell was built, but "have/1" needs it.
    numLabel_->setVisible(true);
    playNumLabel_->setString(text);
    const std::string& count = numLabel_->string();
    bool enough = false;
    if (mode == 1) {
        enough = numberOfText(text) >= numberOfText(count);
    } else if (mode == 2) {
        // Counts are compared as numbers whenever both texts are whole numbers, so "9" is less than "10".
        auto have = wholeText(text);
        auto need = wholeText(count);
        // If either text is not a whole number, the two are compared as text, character by
        // character.
        enough = have && need ? *have >= *need : text >= count;
    } else {
        return;
    }
    if (which == 1)
        setPlayCountEnough(enough);
    else if (which == 2)
        setCountEnough(enough);
}

// isOther_ chooses between the player's own store and that of the player being viewed, so it has
// to be set before any lookup.
const MedalRecord& CommonItemCell::medalSource() const {
    if (isOther_) return OtherMedal::instance();
    return Medal::instance();
}

// The record is looked up again at each call, so a refresh sees the store's present state.
const nlohmann::json& CommonItemCell::partRecord() const {
    return isOther_ ? OtherTankPart::instance().getPartByPartId(partsInstanceId_)
                    : TankPart::instance().getPartByPartId(partsInstanceId_);
}

const nlohmann::json& CommonItemCell::medalRecord() const {
    return medalSource().getMedalByMedalId(medalInstanceId_);
}

// A cell is live for one of three reasons: it follows a store count, which needs display type 2
// and its label, or it is tied to a part, or to a medal.
bool CommonItemCell::isLive() const {
    return (needTick_ && cType_ == 2 && numLabel_) || !partsInstanceId_.empty() || !medalInstanceId_.empty();
}

void CommonItemCell::joinRefresh() {
    // Called on entering the stage and after an id is set, so either order works: an id set before
    // the cell is on stage is picked up by onEnter.
    if (isRunning() && isLive())
        base().addNeedRefresh(std::dynamic_pointer_cast<CommonItemCell>(shared_from_this()));
}

void CommonItemCell::addRefitLabel(const nlohmann::json& text, const char* plateName, bool plateShown) {
    auto change = engine::Label::create(engine::valueText(text), getFont(), kBadgeFontSize);
    change->setName("partsChangeLabel");
    change->setPosition(10, 10);
    change->setVisible(false);
    auto plate = PlatformManager::instance().createSprite(std::string(plateName));
    plate->setName("changeBg");
    plate->setPosition(15, 10);
    const double plateWidth = plate->contentSize().width;
    // The plate is stretched to the text plus 20: a text 40 wide on a plate 30 wide gives a scale
    // of 2. A plate of width 0 is left alone, which avoids dividing by zero.
    if (plateWidth > 0) plate->setScaleX((change->contentSize().width + 20) / plateWidth);
    plate->setVisible(plateShown);
    changeLabel_ = change.get();
    changeBg_ = plate.get();
    // The plate goes in before the text so that the text is drawn over it.
    addChild(plate);
    addChild(change);
}

// Ties the cell to one part. showType 1 adds a badge for the refit value, 2 lets refreshPart put
// that value into the name, and other values show the level only.
void CommonItemCell::setPartsInstanceId(const std::string& partId, int showType, bool isOther) {
    partsInstanceId_ = partId;
    showType_ = showType;
    isOther_ = isOther;
    const nlohmann::json& part = partRecord();
    // The id is already stored, so a cell that enters the stage later still joins the refresh,
    // where a missing record is skipped.
    if (!part.is_object()) {
        engine::log("CommonItemCell: no part ", partId, isOther ? " of the viewed player" : "");
        return;
    }
    auto level =
        engine::Label::create(engine::valueText(engine::member(part, "level")), getFont(), kBadgeFontSize);
    level->setName("partsLevelLabel");
    level->setAnchorPoint({0, 0});
    level->setPosition(5, 5);
    levelLabel_ = level.get();
    addChild(level);
    if (showType == 1) addRefitLabel(engine::member(part, "change"), kCountPlate, true);
    joinRefresh();
}

void CommonItemCell::setMedalInstanceId(const std::string& medalId, int showType, bool isOther) {
    medalInstanceId_ = medalId;
    showType_ = showType;
    isOther_ = isOther;
    const nlohmann::json& medal = medalRecord();
    if (!medal.is_object()) {
        engine::log("CommonItemCell: no medal ", medalId, isOther ? " of the viewed player" : "");
        return;
    }
    auto badge = PlatformManager::instance().createSprite(std::string(kMedalLevelBadge));
    badge->setName("medalLevelBadge");
    badge->setScale(0.5);
    badge->setPosition(10, 70);
    auto level = engine::Label::create(engine::valueText(engine::member(medal, "lv")), getFont(), 40);
    level->setName("partsLevelLabel");
    // The label is a child of the badge, so its place is measured in the badge's own size and it
    // is drawn at the badge's half scale.
    level->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
    levelLabel_ = level.get();
    badge->addChild(level);
    addChild(badge);
    // Unlike a part's plate, this one starts hidden and appears only once a refresh finds a value
    // above 0.
    if (showType == 1) addRefitLabel(engine::member(medal, "clv"), kMedalRefitPlate, false);
    joinRefresh();
}

void CommonItemCell::refreshPart() {
    const nlohmann::json& part = partRecord();
    if (!part.is_object()) return;
    const long long change = engine::wholeOr(engine::member(part, "change"), 0, "change");
    // A part without refits leaves the badge and name as they are; only the level below is written
    // again.
    if (change > 0) {
        if (showType_ == 1 && changeLabel_) {
            changeLabel_->setString("+" + std::to_string(change));
            changeLabel_->setVisible(true);
            changeBg_->setVisible(true);
        } else if (showType_ == 2 && nameLabel_) {
            nameLabel_->setString(isOther_ ? OtherTankPart::instance().getPartNameWithChange(partsInstanceId_)
                                           : TankPart::instance().getPartNameWithChange(partsInstanceId_));
        }
    }
    if (levelLabel_) levelLabel_->setString(engine::valueText(engine::member(part, "level")));
}

void CommonItemCell::refreshMedal() {
    const nlohmann::json& medal = medalRecord();
    if (!medal.is_object()) return;
    const long long clv = engine::wholeOr(engine::member(medal, "clv"), 0, "clv");
    if (showType_ == 1 && changeLabel_) {
        changeLabel_->setString("+" + std::to_string(clv));
        // Shown or hidden at each refresh, so a medal whose value falls back to 0 loses its badge.
        changeLabel_->setVisible(clv > 0);
        changeBg_->setVisible(clv > 0);
    } else if (showType_ == 2 && clv > 0 && nameLabel_) {
        nameLabel_->setString(medalSource().getNameWithChangeById(medalInstanceId_));
    }
    if (levelLabel_) levelLabel_->setString(engine::valueText(engine::member(medal, "lv")));
}

void CommonItemCell::tick(double) {
    if (!partsInstanceId_.empty()) refreshPart();
    if (!medalInstanceId_.empty()) refreshMedal();
}

// Writes the live store count. A box adds up the boxes that share its key: 2 of one and 3 of
// another read "5".
void CommonItemCell::fastTick(double) {
    if (!needTick_ || cType_ != 2 || !numLabel_) return;
    long long total = 0;
    for (const auto& id : countedIds(itemId_))
        total += Storage::instance().getItemNumById(id);
    numLabel_->setString(std::to_string(total));
    // A count of 1 may have been hidden when the cell was built, so any other total brings number
    // and plate back; a total of 1 leaves their visibility as it is.
    if (total != 1) {
        numLabel_->setVisible(true);
        bg_->setVisible(true);
    }
}

void CommonItemCell::createOneAnimate(int kind) {
    if (kind != 1) return;
    // A second call during the effect replaces the running one instead of drawing two.
    if (effect_) effect_->removeFromParent();
    effect_ = PlatformManager::instance().createSprite("#ccs/UiImages/icon/keji_1.png");
    effect_->setName("oneAnimate");
    effect_->setScale(0.8);
    effect_->setPosition(kSide / 2, kSide / 2);
    addChild(effect_);
    effectFrames_ = std::make_unique<FrameAnimation>(effect_);
    // The callback holds the sprite weakly, so it does not keep the sprite alive and does nothing
    // if the sprite is already gone.
    std::weak_ptr<engine::Sprite> weak = effect_;
    effectFrames_->setCallBack([weak] {
        if (auto sprite = weak.lock()) sprite->removeFromParent();
    });
    effectFrames_->play(kEffectFrames, 1, kEffectFrameCount, kEffectFrameTime, 1);
}

// The argument makes no difference: the size is that of the equipment frame, measured at the first
// call and kept.
engine::Size CommonItemCell::getSizeForType(int) {
    if (!frameSize_)
        frameSize_ = PlatformManager::instance().createSprite(std::string(kEquipmentFrame))->contentSize();
    return *frameSize_;
}

void CommonItemCell::onEnter() {
    engine::Panel::onEnter();
    // Comes after the base call because joinRefresh tests isRunning.
    joinRefresh();
}

void CommonItemCell::onExit() {
    // Runs for each cell that leaves, whether or not it ever joined, so the refresh list does not
    // keep a cell that is off the stage.
    base().removeFromNeedRefresh(this);
    engine::Panel::onExit();
}
