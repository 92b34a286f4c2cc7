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
#include "app/models/Storage.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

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
    label->setAnchorPoint({1, 0});
    return label;
}

std::optional<long long> wholeText(const std::string& text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A text read as a number; 0 when it is none.
double numberOfText(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0 : value;
}

// The ids whose store counts make a box's live count: every box that the box's key opens, or the item alone.
std::vector<std::string> countedIds(const std::string& itemId) {
    const nlohmann::json& row = itemCfg::get(itemId);
    if (engine::wholeOr(engine::member(row, "type"), 0, "type") != 1 ||
        engine::wholeOr(engine::member(row, "iskey"), 0, "iskey") != 0)
        return {itemId};
    const std::string keyId = engine::valueText(engine::member(row, "keyId"));
    const nlohmann::json& boxes = engine::member(itemCfg::get(keyId), "keyId");
    if (!boxes.is_array() || boxes.empty()) return {itemId};
    std::vector<std::string> ids;
    for (const auto& box : boxes)
        ids.push_back(engine::valueText(box));
    return ids;
}

}  // namespace

std::shared_ptr<CommonItemCell> CommonItemCell::create(int cType, const std::string& reward,
                                                       Callback callback, bool wrapText,
                                                       const std::optional<std::string>& storageItemId,
                                                       bool needTick) {
    auto cell = std::make_shared<CommonItemCell>(cType, needTick, std::move(callback));
    cell->build(reward, wrapText, storageItemId);
    return cell;
}

CommonItemCell::CommonItemCell(int cType, bool needTick, Callback callback)
    : cType_(cType), needTick_(needTick), callback_(std::move(callback)) {
    setName("CommonItemCell");
}

CommonItemCell::~CommonItemCell() = default;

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

void CommonItemCell::build(const std::string& reward, bool wrapText,
                           const std::optional<std::string>& storageItemId) {
    auto records = parseReward(reward);
    if (records.empty())
        engine::log("CommonItemCell: no reward in \"", reward, "\"");
    else
        record_ = records.front();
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
    hold->setPosition(-5, -5);
    hold->setVisible(false);
    holdKuang_ = hold.get();
    addChild(hold);

    if (cType_ == 1 || cType_ == 2) buildCount();

    if (callback_) {
        setTouchEnabled(true);
        setSwallowTouches(false);
        addClickEventListener([this](engine::Widget&) { tapped(); });
        if (storageItemId && record_.rewardId && *storageItemId == *record_.rewardId) callback_(*this);
    }

    if (cType_ == 1 || cType_ == 3) buildName(wrapText);
}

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
    if (record_.count == 1) {
        numLabel_->setVisible(false);
        bg_->setVisible(false);
    }
}

void CommonItemCell::buildName(bool wrapText) {
    const bool jp = getPlatLanguage() == "jp";
    auto name = engine::Label::create(record_.title, getFont(), kNameFontSize);
    name->setName("nameLabel");
    if (wrapText) {
        name->setDimensions(jp ? engine::Size{92, 100} : engine::Size{120, 100});
        name->enableShadow({0, 0, 0, 255});
    }
    name->setHorizontalAlignment(engine::TextAlignH::Center);
    name->setAnchorPoint({0.5, 1});
    name->setPosition(kSide / 2, -4);
    if (record_.quality != 0) {
        const auto colour = getQualityColor(record_.quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    nameLabel_ = name.get();
    addChild(name);
}

void CommonItemCell::tapped() {
    if (buttonGlobalDisable) return;
    if (isListViewCell(*this) && !listViewGlobalTouchBegin) return;
    if (callback_) callback_(*this);
}

void CommonItemCell::setSelect(bool flag) {
    if (holdKuang_->isVisible() != flag) holdKuang_->setVisible(flag);
}

bool CommonItemCell::getSelect() const {
    return holdKuang_->isVisible();
}

void CommonItemCell::setNew(bool isNew, int redType) {
    isNew_ = isNew;
    redType_ = redType;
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

void CommonItemCell::setPlayNumLabelText(const std::string& text, int which, int mode) {
    if (!numLabel_) return;
    slashLabel_->setVisible(true);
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
        enough = have && need ? *have >= *need : text >= count;
    } else {
        return;
    }
    if (which == 1)
        setPlayCountEnough(enough);
    else if (which == 2)
        setCountEnough(enough);
}

const MedalRecord* CommonItemCell::medalSource() const {
    if (!isOther_) return &Medal::instance();
    // No mirror of a viewed player's medals is kept yet; the badges of another player's medal stay empty.
    engine::log("CommonItemCell: no medal mirror for ", medalInstanceId_);
    return nullptr;
}

void CommonItemCell::setMedalInstanceId(const std::string& medalId, int showType, bool isOther) {
    medalInstanceId_ = medalId;
    medalShowType_ = showType;
    isOther_ = isOther;
    const MedalRecord* medals = medalSource();
    const nlohmann::json& medal = medals ? medals->getMedalByMedalId(medalId) : nlohmann::json::object();
    if (!medal.is_object()) {
        engine::log("CommonItemCell: no medal ", medalId);
        return;
    }
    auto& platform = PlatformManager::instance();
    auto badge = platform.createSprite(std::string(kMedalLevelBadge));
    badge->setName("medalLevelBadge");
    badge->setScale(0.5);
    badge->setPosition(10, 70);
    auto level = engine::Label::create(engine::valueText(engine::member(medal, "lv")), getFont(), 40);
    level->setName("partsLevelLabel");
    level->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
    levelLabel_ = level.get();
    badge->addChild(level);
    addChild(badge);
    if (showType != 1) return;
    auto change = engine::Label::create(engine::valueText(engine::member(medal, "clv")), getFont(), 20);
    change->setName("partsChangeLabel");
    change->setPosition(10, 10);
    change->setVisible(false);
    auto plate = platform.createSprite(std::string(kMedalRefitPlate));
    plate->setName("changeBg");
    plate->setPosition(15, 10);
    const double plateWidth = plate->contentSize().width;
    if (plateWidth > 0) plate->setScaleX((change->contentSize().width + 20) / plateWidth);
    plate->setVisible(false);
    changeLabel_ = change.get();
    changeBg_ = plate.get();
    addChild(plate);
    addChild(change);
}

void CommonItemCell::refreshMedal() {
    const MedalRecord* medals = medalSource();
    if (!medals) return;
    const nlohmann::json& medal = medals->getMedalByMedalId(medalInstanceId_);
    if (!medal.is_object()) return;
    const long long clv = engine::wholeOr(engine::member(medal, "clv"), 0, "clv");
    if (medalShowType_ == 1 && changeLabel_) {
        changeLabel_->setString("+" + std::to_string(clv));
        changeLabel_->setVisible(clv > 0);
        changeBg_->setVisible(clv > 0);
    } else if (medalShowType_ == 2 && clv > 0 && nameLabel_) {
        nameLabel_->setString(medals->getNameWithChangeById(medalInstanceId_));
    }
    if (levelLabel_) levelLabel_->setString(engine::valueText(engine::member(medal, "lv")));
}

void CommonItemCell::tick(double) {
    if (!medalInstanceId_.empty()) refreshMedal();
}

void CommonItemCell::fastTick(double) {
    if (!needTick_ || cType_ != 2 || !numLabel_) return;
    long long total = 0;
    for (const auto& id : countedIds(itemId_))
        total += Storage::instance().getItemNumById(id);
    numLabel_->setString(std::to_string(total));
    if (total != 1) {
        numLabel_->setVisible(true);
        bg_->setVisible(true);
    }
}

void CommonItemCell::createOneAnimate(int kind) {
    if (kind != 1) return;
    if (effect_) effect_->removeFromParent();
    effect_ = PlatformManager::instance().createSprite("#ccs/UiImages/icon/keji_1.png");
    effect_->setName("oneAnimate");
    effect_->setScale(0.8);
    effect_->setPosition(kSide / 2, kSide / 2);
    addChild(effect_);
    effectFrames_ = std::make_unique<FrameAnimation>(effect_);
    std::weak_ptr<engine::Sprite> weak = effect_;
    effectFrames_->setCallBack([weak] {
        if (auto sprite = weak.lock()) sprite->removeFromParent();
    });
    effectFrames_->play(kEffectFrames, 1, kEffectFrameCount, kEffectFrameTime, 1);
}

engine::Size CommonItemCell::getSizeForType(int) {
    if (!frameSize_)
        frameSize_ = PlatformManager::instance().createSprite(std::string(kEquipmentFrame))->contentSize();
    return *frameSize_;
}

void CommonItemCell::onEnter() {
    engine::Panel::onEnter();
    base().addNeedRefresh(std::dynamic_pointer_cast<CommonItemCell>(shared_from_this()));
}

void CommonItemCell::onExit() {
    base().removeFromNeedRefresh(this);
    engine::Panel::onExit();
}
