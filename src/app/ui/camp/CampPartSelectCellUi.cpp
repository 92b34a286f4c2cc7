/*
 * Keeps one row of the selection list in step with the models. The binding methods set the fixed
 * texts and the starting look, then fastTick fetches the record anew and either passes it to
 * drawPart or falls back to the get-more look. Texts are written on every drawing, while textures
 * and the wearer's name go through onValueChange. A tap on the equip button hands the part id to
 * the callback and changes nothing in the row itself.
 */
#include "app/ui/camp/CampPartSelectCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/PartRecords.h"
#include "app/models/Storage.h"
#include "app/models/Tank.h"
#include "app/models/TankPart.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/camp/CampPartSelectDialog.h"
#include "app/ui/camp/CampPartText.h"
#include "app/ui/commonDialog/CommonGetMoreDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampPartSelectCellUi);

CampPartSelectCellUi::CampPartSelectCellUi(std::optional<std::string> partId, Callback callback)
    : BaseListViewCellUi(uiPath("camp", "CampPartSelectCellUi")),
      partId_(std::move(partId)),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(CampPartSelectCellUi, equipUseButtonClick, getMoreButtonClick);
}

void CampPartSelectCellUi::bindUiNode() {
    if (auto* stamp = field<engine::Sprite>("stateImage")) {
        loadTextureForSprite(stamp,
                             "languageRes/" + getPlatLanguage() + "/common/common_img_yizhuangbei.png");
        // The stamp starts hidden; the selection dialog shows it for a worn part after making the
        // row.
        stamp->setVisible(false);
    }
    // Gives a row without a part its final look at once, before the first tick.
    if (!partId_) {
        setShown(field("detailPanel"), false);
        setShown(field("getMoreButton"), true);
    }
    if (!CampPartSelectDialog::tutorialHolds()) return;
    // The guide's tap must count although the frozen list takes no touch and sets no list flag of its own.
    if (auto* button = field<engine::Button>("equipUseButton")) {
        // The click listener is emptied first, so that one tap cannot reach equipUseButtonClick
        // twice, once as a click and once as a touch end.
        button->addClickEventListener({});
        button->addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) {
            if (type == engine::TouchEventType::Ended) equipUseButtonClick();
        });
    }
}

void CampPartSelectCellUi::bindLocalString() {
    setLocalStringForButton("equipUseButton", "camp_add_part");
    setLocalStringForButton("getMoreButton", "getMoreParts");
    setLocalStringForLabel("levelTitleLabel", "level");
    setLocalStringForLabel("qualityTitleLabel", "class");
}

// Repeated calls are harmless: betterRedPoint_ records whether the dot is there, so a second
// enable adds no second dot. If the sprite could not be made the member stays empty, and a later
// call tries again.
void CampPartSelectCellUi::setRedPoint(bool enable) {
    auto* button = field("equipUseButton");
    if (!enable) {
        if (betterRedPoint_) betterRedPoint_->removeFromParent();
        betterRedPoint_.reset();
        return;
    }
    if (betterRedPoint_ || !button) return;
    betterRedPoint_ = PlatformManager::instance().createSprite(std::string("#") + kRedDot);
    if (!betterRedPoint_) return;
    const engine::Size size = button->contentSize();
    // Places the dot 10 points in from the upper right corner: on a button of 160 by 60 it sits at
    // (150, 50).
    betterRedPoint_->setPosition(size.width - kRedDotInset, size.height - kRedDotInset);
    button->addChild(betterRedPoint_);
}

void CampPartSelectCellUi::equipUseButtonClick() {
    if (partId_ && callback_) callback_(*partId_);
}

void CampPartSelectCellUi::getMoreButtonClick() {
    BaseUi::make<CommonGetMoreDialog>(kGetMoreParts)->show();
}

void CampPartSelectCellUi::fastTick(double) {
    // A JSON null stands in for the part of a row made without one, so that row and a row whose
    // part has left the model take the same branch below. It is static because this runs every
    // frame and the value never changes.
    static const nlohmann::json none;
    const nlohmann::json& part = partId_ ? TankPart::instance().getPartByPartId(*partId_) : none;
    if (!part.is_object()) {
        setShown(field("getMoreButton"), true);
        setShown(field("detailPanel"), false);
        setShown(field("flagSprite"), false);
        return;
    }
    drawPart(part);
}

// Needs partId_ to be set, as it is dereferenced without a test. fastTick ensures this, since it
// only gets here with a record that is an object.
void CampPartSelectCellUi::drawPart(const nlohmann::json& part) {
    setShown(field("getMoreButton"), false);
    const nlohmann::json& row = PartRecords::rowOf(part);
    const long long quality = static_cast<long long>(PartRecords::quality(part));
    const long long level = static_cast<long long>(PartRecords::level(part));
    const std::string type = engine::valueText(engine::member(part, "parttype"));
    setStringForLabel("equipLabel", TankPart::instance().getPartNameWithChange(*partId_));
    CampPartText::setColour(field<engine::Label>("equipLabel"), CampPartText::qualityColour(quality));
    setStringForLabel("levLabel", std::to_string(level));
    setStringForLabel("qualityLabel", std::to_string(quality));
    const std::string title = CampPartText::attributeTitle(row);
    setStringForLabel("add1TitleLabel", title);
    setStringForLabel("add2TitleLabel", title);
    setStringForLabel("add1Label", std::to_string(CampPartText::mainValue(row, level)));
    setStringForLabel("add2Label",
                      CampPartText::bonusText(row, static_cast<long long>(PartRecords::change(part))));
    // Going through onValueChange spares reloading the texture while the type stays the same. The
    // lambda holds the type by reference, so it has to run before drawPart returns; the flag below
    // is held the same way.
    if (auto* icon = field<engine::Sprite>("itemImage"))
        onValueChange("icon", type,
                      [icon, &type] { loadTextureForSprite(icon, TankPart::getPartIcon(type)); });
    if (auto* frame = field("qualityImage"))
        onValueChange("quality", quality,
                      [frame, quality] { setSpriteByQuality(frame, static_cast<int>(quality), 1); });
    const std::string flag = Storage::getCountryByType(static_cast<long long>(PartRecords::typeNumber(part)));
    if (auto* sprite = field<engine::Sprite>("flagSprite")) {
        // A type without a flag image hides the sprite and skips the load, so no empty path is
        // passed on.
        sprite->setVisible(!flag.empty());
        if (!flag.empty())
            onValueChange("flag", flag, [sprite, &flag] { loadTextureForSprite(sprite, flag); });
    }
    // The part id of a row does not change, so the wearer is looked up at the first drawing only.
    // If the part moves to another ship the list has to be loaded again for the new name to show.
    onValueChange("partId", *partId_, [this] {
        const std::optional<std::string> wearer = TankPart::instance().getLoadForByPartsId(*partId_);
        auto* label = field<engine::Label>("useToLabel");
        if (!label) return;
        if (!wearer) {
            label->setString("");
            return;
        }
        label->setString(Tank::instance().getTankNameWithChange(*wearer));
        // A wearer whose quality is not found gets the colour of quality 1.
        CampPartText::setColour(
            label, CampPartText::qualityColour(Tank::instance().getQualityByInstanceId(*wearer).value_or(1)));
    });
}
