/*
 * Draws one catalogue card from a blueprint's config row and the ship it belongs to. The
 * constructor reads the ship id and both qualities, `loadInfo` sets the texts and pictures, and
 * then exactly one of the grey methods finishes the card. The two qualities have separate uses:
 * the ship's decides whether a quality-5 background is used, the blueprint's colours the name and
 * the ordinary frame.
 */
#include "app/ui/handBook/HandBookCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/handBook/HandBookText.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, HandBookCellUi, std::string, bool);
static const DevOpener devOpener{
    "HandBookCellUi",
    {.arguments = {{"paperId", DevOpener::Kind::Text}, {"collected", DevOpener::Kind::Flag}},
     .sample = "1,true"}};

HandBookCellUi::HandBookCellUi(std::string paperId, bool collected)
    : BaseListViewCellUi(uiPath("handBook", "HandBookCellUi")),
      paperId_(std::move(paperId)),
      collected_(collected) {
    FLEET_HANDLERS(HandBookCellUi, mainButtonClick);
    const nlohmann::json& paper = paperCfg::get(paperId_);
    // The ship id has to be known before its quality can be looked up. Either quality counts as 1
    // when the config gives none.
    tankId_ = engine::valueText(engine::member(paper, "tankId"));
    paperQuality_ = engine::wholeOr(engine::member(paper, "quality"), 1, "quality");
    shipQuality_ = tankCfg::quality(tankId_).value_or(1);
}

void HandBookCellUi::bindUiNode() {
    loadInfo();
}

void HandBookCellUi::loadInfo() {
    setShown(field("paintIconSprite"), false);
    setStringForLabel("tankNameLabel", getlocal("tank" + tankId_));
    const nlohmann::json& paper = paperCfg::get(paperId_);
    // A blueprint without an effect type leaves the bonus label blank, while one with a type but
    // no value is written with 0.
    const auto type = engine::wholeOf(engine::member(paper, "effectType"), "effectType");
    setStringForLabel("tankAddLabel", type ? HandBookText::bonusText(
                                                 static_cast<int>(*type),
                                                 engine::numberOr(engine::member(paper, "effectValue"), 0))
                                           : "");
    // Without a ship id there is no picture to look up, so the layout's sprites stay.
    if (!tankId_.empty()) {
        loadTextureForSprite(field<engine::Sprite>("tankIconSprite"), Tank::getTankMImage(tankId_));
        loadTextureForSprite(field<engine::Sprite>("tankTypeSprite"), Tank::getTankTypeImage(tankId_));
    }
    // The quality-5 background follows the ship; every other ship shows the neutral frame.
    const char* background = kQualityFrame;
    if (shipQuality_ == 5)
        background = tankCfg::number(tankId_, "ifspecial") == 1 ? kQuality5Special : kQuality5;
    // Has to come before the grey methods, since `grayOff` may replace this picture. A collected
    // card with ship quality 3 and blueprint quality 4 first gets the neutral frame and then the
    // frame of quality 4; loading it afterwards would undo that.
    loadTextureForSprite(field<engine::Sprite>("qualitySpirte"), background);
    if (collected_)
        grayOff();
    else
        grayOn();
}

void HandBookCellUi::grayOff() {
    auto* background = field("qualitySpirte");
    // A quality-5 ship keeps the background that `loadInfo` chose for it, whatever the quality of
    // its blueprint.
    if (shipQuality_ != 5) setSpriteByQuality(background, static_cast<int>(paperQuality_), 5);
    for (const char* name : {"tankIconSprite", "qualitySpirte", "paintIconSprite"})
        greyOff(field(name));
    HandBookText::setColour(field<engine::Label>("tankAddLabel"), HandBookText::colour("colorWhite"));
    HandBookText::setColour(field<engine::Label>("tankNameLabel"),
                            HandBookText::qualityColour(paperQuality_));
    setShown(field("lockSprite"), false);
}

// Leaves the background picture as `loadInfo` set it, so a card not collected does not show its
// blueprint's quality: the frame is neutral unless the ship is of quality 5, and the name is grey
// like the bonus.
void HandBookCellUi::grayOn() {
    for (const char* name : {"tankIconSprite", "qualitySpirte", "paintIconSprite"})
        greyOn(field(name));
    const engine::Color4B grey = HandBookText::colour("colorGray");
    HandBookText::setColour(field<engine::Label>("tankAddLabel"), grey);
    HandBookText::setColour(field<engine::Label>("tankNameLabel"), grey);
    setShown(field("lockSprite"), true);
}

void HandBookCellUi::mainButtonClick() {
    auto detail = BaseUi::make<CampTankDetailDialog>(false, "handbook");
    detail->setShowType(CampTankDetailDialog::kShipType);
    detail->setTankId(tankId_);
    detail->show();
}
