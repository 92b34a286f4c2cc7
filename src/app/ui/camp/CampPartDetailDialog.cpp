/*
 * Shows one fitted part and sends its four buttons to the selection, the camp controller and the
 * growth dialogs. partId_ is the shared state: fastTick rereads the model with it each frame, so
 * the callbacks that change the part only store a new id and the next frame redraws.
 * positionIndex_ stays fixed and names the line-up position used to find the ship and to fit an
 * exchanged part.
 */
#include "app/ui/camp/CampPartDetailDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/CampModels.h"
#include "app/models/Formation.h"
#include "app/models/PartRecords.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/models/TankPart.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/camp/CampPartBigIconUi.h"
#include "app/ui/camp/CampPartChangeDialog.h"
#include "app/ui/camp/CampPartSelectDialog.h"
#include "app/ui/camp/CampPartText.h"
#include "app/ui/camp/CampPartUpgradeDialog.h"
#include "app/ui/camp/controller/CampController.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampPartDetailDialog, std::string, int);
static const DevOpener devOpener{
    "CampPartDetailDialog",
    {.arguments = {{"partId", DevOpener::Kind::Text}, {"positionIndex", DevOpener::Kind::Number}},
     .sample = "9001,1"}};

CampPartDetailDialog::CampPartDetailDialog(std::string partInstanceId, int positionIndex)
    : BaseDialog(uiPath("camp", "CampPartDetailDialog")),
      partId_(std::move(partInstanceId)),
      positionIndex_(positionIndex) {
    FLEET_HANDLERS(CampPartDetailDialog, changeButtonClick, unloadButtonClick, partChangeButtonClick,
                   upgradeButtonClick);
}

void CampPartDetailDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("camp_part_details_title"));
    setLocalStringForButton("changeButton", "exchange");
    setLocalStringForButton("unloadButton", "unload");
    setLocalStringForButton("partChangeButton", "change");
    setLocalStringForButton("upgradeButton", "upgrade");
    const std::string colon = getlocal("symbol_Colon");
    const std::pair<const char*, const char*> titles[] = {{"rankTitleLabel", "class"},
                                                          {"levelTitleLabel", "level"},
                                                          {"typeTitleLabel", "type_str"},
                                                          {"partsLoadTitleLabel", "use_for"}};
    for (const auto& [label, key] : titles)
        setStringForLabel(label, getlocal(key) + colon);
    setLocalStringForLabel("skillTitleLabel", "briefIntroduction");
}

void CampPartDetailDialog::fastTick(double) {
    const nlohmann::json& part = TankPart::instance().getPartByPartId(partId_);
    // While the model does not hold the part, the labels, the stars and the red dot stay as they
    // were last drawn.
    if (!part.is_object()) return;
    const nlohmann::json& row = PartRecords::rowOf(part);
    const long long level = static_cast<long long>(PartRecords::level(part));
    const long long quality = static_cast<long long>(PartRecords::quality(part));
    const std::string type = engine::valueText(engine::member(part, "parttype"));
    // Passing the id each frame costs little, as the icon returns at once when it has already
    // drawn that id.
    if (auto* icon = dynamic_cast<CampPartBigIconUi*>(findField("campPartBigIconUi")))
        icon->setPartId(partId_);
    const long long playerLevel = Player::instance().level();
    // The cap is three times the player's level: a level 12 part under a level 10 player reads
    // 12/30.
    setStringForLabel("levelLabel", std::to_string(level) + "/" + std::to_string(playerLevel * 3));
    // Both value rows share this title: the first shows the value at the part's level, the second
    // the bonus at its refit level.
    const std::string title = CampPartText::attributeTitle(row) + getlocal("symbol_Colon");
    setStringForLabel("attri1TitleLabel", title);
    setStringForLabel("attri2TitleLabel", title);
    setStringForLabel("attri1Label", std::to_string(CampPartText::mainValue(row, level)));
    setStringForLabel("attri2Label",
                      CampPartText::bonusText(row, static_cast<long long>(PartRecords::change(part))));
    // The type name comes from the config row's type, which is the slot, while the description
    // below uses the part's own parttype.
    setLocalStringForLabel("typeLabel", "parts_type_" + engine::valueText(engine::member(row, "type")));
    if (auto fit = CampPartText::fitText(row)) setStringForLabel("partsLoadLabel", *fit);
    // Quality 3 shows stars 1 to 3 and hides 4 and 5; a quality below 0 counts as 0 and one above
    // 5 as 5.
    const long long stars = std::clamp<long long>(quality, 0, kStars);
    for (int star = 1; star <= kStars; ++star)
        setShown(field("Star" + std::to_string(star)), star <= stars);
    setStringForLabel("partNameLabel", TankPart::instance().getPartNameWithChange(partId_));
    CampPartText::setColour(field<engine::Label>("partNameLabel"), CampPartText::qualityColour(quality));
    setLocalStringForLabel("skillDescriptionLabel", "parts_desc_" + type);
    drawBetterPoint();
}

void CampPartDetailDialog::drawBetterPoint() {
    // No answer from the model counts as no better part.
    const bool better = TankPart::instance().checkBetterPartForPartInstanceId(partId_).value_or(false);
    if (!better) {
        // The button holds the dot as a child, so it must be taken off there as well as dropped
        // here. The reset also lets a later frame make a new one.
        if (betterRedPoint_) betterRedPoint_->removeFromParent();
        betterRedPoint_.reset();
        return;
    }
    auto* button = field("changeButton");
    // This runs every frame, so an existing dot ends it here; otherwise dots would pile up on the
    // button.
    if (betterRedPoint_ || !button) return;
    betterRedPoint_ = PlatformManager::instance().createSprite(std::string(kRedDot));
    if (!betterRedPoint_) return;
    const engine::Size size = button->contentSize();
    // On a 100 by 40 button the dot sits at (90, 30), 10 in from the right and top edges.
    betterRedPoint_->setPosition(size.width - kRedDotInset, size.height - kRedDotInset);
    button->addChild(betterRedPoint_);
}

std::function<void(const std::string&)> CampPartDetailDialog::showPart() {
    return guarded([this](const std::string& shown) { partId_ = shown; });
}

void CampPartDetailDialog::changeButtonClick() {
    const CampModels own(false);
    const std::string ship = own.shipAt(positionIndex_);
    // A position whose ship has no record leaves atkType at 0, and the selection still opens.
    const nlohmann::json* record = Tank::instance().getTankById(ship);
    const int atkType = record ? static_cast<int>(tankCfg::number(
                                     engine::valueText(engine::member(*record, "tanktype")), "atkType"))
                               : 0;
    const nlohmann::json slotType = engine::member(CampPartText::rowOf(partId_), "type");
    const engine::Lifetime lifetime = engine::Lifetime::of(weak_from_this());
    // A pick only sends the request. partId_ changes in the callback of addParts, so until then
    // the dialog goes on showing the old part.
    auto pick = guarded([this, lifetime](const std::string& chosen) {
        CampController::instance().addParts(lifetime, positionIndex_, chosen,
                                            [this, chosen] { partId_ = chosen; });
    });
    BaseUi::make<CampPartSelectDialog>(slotType, atkType, partId_, pick)->show();
}

void CampPartDetailDialog::unloadButtonClick() {
    CampController::instance().lineupDownParts(engine::Lifetime::of(weak_from_this()), partId_,
                                               [this] { close(); });
}

void CampPartDetailDialog::partChangeButtonClick() {
    // The detail stays open beneath, and showPart lets the refit dialog switch it to the part
    // reported after a step.
    BaseUi::make<CampPartChangeDialog>(partId_, CampPartText::Paging::WearerSlots, showPart())->show();
}

void CampPartDetailDialog::upgradeButtonClick() {
    BaseUi::make<CampPartUpgradeDialog>(partId_, CampPartText::Paging::WearerSlots, showPart())->show();
    setNextUserLead();
}
