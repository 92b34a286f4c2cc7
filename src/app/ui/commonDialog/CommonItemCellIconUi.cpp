/*
 * Fills the icon cell's layout nodes from a reward or from single values, looking each node up by
 * name when it is needed. The usual path is setFromRewardData into setInfo, which runs the
 * picture, level, count and name setters and then corrects the result for ships, blueprint pieces
 * and currencies. The part-slot mode and the outside name label are only stored, so an owner sets
 * both before the fill that should use them. The ship clipping at the top is a free function,
 * usable without a cell.
 */
#include "app/ui/commonDialog/CommonItemCellIconUi.h"

#include <charconv>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TextFit.h"
#include "app/models/Storage.h"
#include "app/models/Tank.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CommonItemCellIconUi);

namespace {

void setColour(engine::Label* label, int quality) {
    const engine::Color3B colour = getQualityColor(quality);
    label->setTextColor({colour.r, colour.g, colour.b, 255});
}

// Parses the leading digits: "12a" gives 12. An empty, non-numeric or overflowing text leaves the
// initial 0, as from_chars then writes nothing.
long long idNumber(const std::string& id) {
    long long value = 0;
    std::from_chars(id.data(), id.data() + id.size(), value);
    return value;
}

}  // namespace

// With the anchor at the bottom left corner, shifting by the negated reference point puts that
// point at (10, 35). For a reference point of (60, 50) the picture goes to (-50, -15), and -50 +
// 60 = 10, -15 + 50 = 35. Without both numbers the picture keeps its anchor and position.
void clipShipPicture(engine::Node* picture, const std::string& shipId) {
    if (!picture) return;
    const nlohmann::json& x = tankCfg::listEntry(shipId, "posList", 5);
    const nlohmann::json& y = tankCfg::listEntry(shipId, "posList", 6);
    if (!x.is_number() || !y.is_number()) {
        engine::log("clipShipPicture: no posList for ship ", shipId);
        return;
    }
    picture->setAnchorPoint({0, 0});
    picture->setPosition(10 - x.get<double>(), 35 - y.get<double>());
}

CommonItemCellIconUi::CommonItemCellIconUi()
    : BaseListViewCellUi(uiPath("commonDialog", "CommonItemCellIconUi")) {
    FLEET_HANDLERS(CommonItemCellIconUi, ItemButtonClick);
}

void CommonItemCellIconUi::init() {
    BaseListViewCellUi::init();
    specialData_ = 0;
    specialType_ = E_Normal;
    for (const char* name : {"redPoint", "jiaoBiao10", "jiaoBiao11", "tankTypeSprite", "nationalFlag"})
        setShown(field(name), false);
    for (const char* name : {"lbNumber", "lbLevel", "lbChange"})
        setStringForLabel(name, "");
}

// Slots count from 1 and the table from 0, so slot 4 reads entry 3. The 0 that init leaves is no
// slot and gives null, so callers must check the result.
const CommonItemCellIconUi::Shadow* CommonItemCellIconUi::slotShadow() const {
    if (specialData_ < 1 || specialData_ > 4) {
        engine::log("CommonItemCellIconUi: no part slot ", specialData_);
        return nullptr;
    }
    return &imgShadow[specialData_ - 1];
}

void CommonItemCellIconUi::setInfo(const std::string& icon, std::optional<int> quality,
                                   const std::optional<RewardRecord>& reward, std::optional<long long> level,
                                   std::optional<long long> count, const std::string& name) {
    setIcon(icon, quality, reward);
    setLevel(level);
    setCount(count);
    setNameText(name, quality, reward);
    if (!reward) return;
    const std::string id = reward->rewardId.value_or("");
    // Clipping has to follow setIcon, which centres the picture and would undo the anchor and
    // position set here.
    if (reward->rewardType == RewardType::Ship) setClipPic(id);
    // A blueprint piece is clipped by the ship its blueprint names, not by its own id.
    if (reward->rewardType == RewardType::BlueprintPiece)
        setClipPic(engine::valueText(engine::member(paperCfg::get(id), "tankId")));
    // Clears the count written above, so gold and gems show no number whatever the amount.
    if (reward->rewardType == RewardType::Gold || reward->rewardType == RewardType::Gems)
        setCount(std::nullopt);
}

void CommonItemCellIconUi::setFromRewardData(const RewardRecord& record, std::optional<long long> level) {
    setInfo(record.icon, record.quality, record, level, record.count, record.title);
}

void CommonItemCellIconUi::setIcon(const std::string& icon, std::optional<int> quality,
                                   const std::optional<RewardRecord>& reward) {
    auto* picture = field<engine::Sprite>("itemSprite");
    auto* frame = field("itembg");
    auto* panel = field("itemPanel");
    if (!picture || !frame || !panel) return;
    const int shown = quality.value_or(1);
    if (shown < 0 || shown > 6) engine::log("CommonItemCellIconUi: quality ", shown, " is none of 0-6");
    if (icon.empty()) {
        picture->setScale(1);
        loadTextureForSprite(picture, kClearPicture);
        // The placeholder replaces the clear picture just loaded; with an invalid slot the clear
        // picture stays.
        if (specialType_ == E_CampParts)
            if (const Shadow* shadow = slotShadow()) loadTextureForSprite(picture, shadow->image);
        setShown(field("nationalFlag"), false);
        // Uses the same "_quality" key as the filled case, so the remembered value always matches
        // the frame drawn: filling an empty slot with quality 1 redraws nothing, with quality 3 it
        // does.
        onValueChange("_quality", 1, [frame] { setSpriteByQuality(frame, 1); });
        return;
    }
    picture->setAnchorPoint({0.5, 0.5});
    picture->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
    loadTextureForSprite(picture, icon);
    setShown(field("nationalFlag"), false);
    if (reward) {
        const int type = reward->rewardType;
        const std::string id = reward->rewardId.value_or("");
        if (type == RewardType::Part || type == RewardType::PartPiece || type == RewardType::Painting)
            picture->setScale(kPartScale);
        // Fits the picture to the frame by its measured width, so the texture must already be
        // loaded.
        if (type == 20 || type == 21) setIconScale(std::nullopt);
        if (type == RewardType::Part) {
            if (auto* flag = field<engine::Sprite>("nationalFlag")) {
                loadTextureForSprite(flag, Storage::getCountryByType(idNumber(id)));
                flag->setVisible(true);
            }
        }
        if (type == RewardType::Ship) {
            if (auto* label = field<engine::Sprite>("tankTypeSprite")) {
                loadTextureForSprite(label, Tank::getTankTypeImage(id));
                label->setVisible(true);
            }
        }
        setShown(field("jiaoBiao10"), type == RewardType::PartPiece);
        setShown(field("jiaoBiao11"), type == RewardType::BlueprintPiece || type == RewardType::OfficerPiece);
    }
    onValueChange("_quality", shown, [frame, shown] { setSpriteByQuality(frame, shown); });
}

// A level of 0 still shows "0" with its badge; only a missing level hides the badge.
void CommonItemCellIconUi::setLevel(std::optional<long long> level) {
    setStringForLabel("lbLevel", level ? std::to_string(*level) : "");
    setShown(field("jiaoBiao"), level.has_value());
}

// Only counts above 1 are written: 2 shows "2", while 1, 0 and a missing count empty the label.
void CommonItemCellIconUi::setCount(std::optional<long long> count) {
    setStringForLabel("lbNumber", count && *count > 1 ? std::to_string(*count) : "");
}

void CommonItemCellIconUi::itemSetNumVisable(bool flag) {
    setShown(field("lbNumber"), flag);
}

// A level of 3 shows "+3"; zero or less empties the label.
void CommonItemCellIconUi::setChangeLevel(long long level) {
    setStringForLabel("lbChange", level > 0 ? "+" + std::to_string(level) : "");
}

// Draws nothing itself; the next setIcon or setNameText picks the values up. init puts the mode
// back to normal.
void CommonItemCellIconUi::setSpecialType(int type, int slot) {
    specialType_ = type;
    specialData_ = slot;
}

// Keeps a plain pointer to a label outside this cell's ownership, so the label must live as long
// as names are set. Null turns setNameText off.
void CommonItemCellIconUi::setNameLabel(engine::Label* label) {
    lbName_ = label;
}

void CommonItemCellIconUi::setNameText(const std::string& name, std::optional<int> quality,
                                       const std::optional<RewardRecord>&) {
    if (!lbName_) return;
    // The name under the icon keeps to the icon's width: the part column stands at the display's edge.
    const Shadow* shadow = specialType_ == E_CampParts ? slotShadow() : nullptr;
    // In part-slot mode the given name is ignored, even for a filled slot: slot 2 shows the text
    // of "parts_type_2", and an invalid slot shows nothing.
    const std::string shown = specialType_ != E_CampParts ? name : shadow ? getlocal(shadow->nameKey) : "";
    TextFit::setText(*lbName_, shown, contentSize().width);
    setColour(lbName_, quality.value_or(1));
}

void CommonItemCellIconUi::setItemClick(std::function<void()> callback) {
    call_ = std::move(callback);
}

void CommonItemCellIconUi::ItemButtonClick() {
    if (call_) call_();
}

void CommonItemCellIconUi::showRedPoint(bool flag) {
    setShown(field("redPoint"), flag);
}

void CommonItemCellIconUi::setClipPic(const std::optional<std::string>& shipId) {
    if (!shipId || shipId->empty()) return;
    clipShipPicture(field("itemSprite"), *shipId);
}

// Without a scale, the picture is scaled to the frame's width: a 200 wide picture in a 100 wide
// frame gets 0.5. The width check avoids dividing by zero for a picture without a size.
void CommonItemCellIconUi::setIconScale(std::optional<double> scale) {
    auto* picture = field("itemSprite");
    auto* frame = field("itembg");
    if (!picture || !frame) return;
    if (scale) {
        picture->setScale(*scale);
        return;
    }
    const double width = picture->contentSize().width;
    if (width > 0) picture->setScale(frame->contentSize().width / width);
}

// Writes the layout's own "nameLabel", independent of the label given to setNameLabel, and does
// not fit the text to a width.
void CommonItemCellIconUi::setItemName(const std::string& name, int quality) {
    auto* label = field<engine::Label>("nameLabel");
    if (!label) return;
    label->setString(name);
    setColour(label, quality);
}
