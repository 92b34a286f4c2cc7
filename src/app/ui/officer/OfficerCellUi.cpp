/*
 * Fills one officer row from the models and keeps it current. Binding shows the action panel
 * chosen at construction, hangs a head under its anchor and ends in redraw, which writes the
 * shared texts and then the part that belongs to the panel. On each tick a small snapshot of model
 * state is compared, and redraw runs again when it differs. The buttons open the training dialog
 * or send a compose request without touching the row, so their results appear through a later
 * snapshot.
 */
#include "app/ui/officer/OfficerCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Officer.h"
#include "app/models/Tank.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "app/ui/officer/OfficerNurturanceDialog.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"

namespace {

// Made from [officerId, panel], either of which may be missing.
const engine::ClassRegistrar<BaseUi, OfficerCellUi> registrar{
    "OfficerCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // Arguments are counted from 1 here: [1001, 1] gives officer 1001 on the roster panel, and
        // a missing panel falls back to kRoster.
        return BaseUi::make<OfficerCellUi>(
            engine::valueText(listAt(args, 1)),
            static_cast<int>(engine::wholeOr(listAt(args, 2), OfficerCellUi::kRoster, "panel")));
    }};
// The officer the account's leader ship carries, in the roster's row.
const DevOpener devOpener{
    "OfficerCellUi",
    {.arguments = {{"officerId", DevOpener::Kind::Text, true}, {"panel", DevOpener::Kind::Number, true}},
     .sample = "1001,1"}};

}  // namespace

// A panel outside 1 to 4 becomes kRoster, so 0 and 5 both end as 1. bindUiNode relies on this: it
// shows the panel whose number equals panel_, and an unchecked value would leave the row with
// none.
OfficerCellUi::OfficerCellUi(std::string officerId, int panel)
    : BaseListViewCellUi(uiPath("officer", "OfficerCellUi")),
      officerId_(std::move(officerId)),
      panel_(panel >= kRoster && panel <= kRestore ? panel : kRoster) {
    FLEET_HANDLERS(OfficerCellUi, changeButtonClick, upgradeButtonClick, composeBtnClick, restoreBtnClick);
}

void OfficerCellUi::bindUiNode() {
    for (int i = kRoster; i <= kRestore; ++i)
        setShown(field("bntPanel" + std::to_string(i)), i == panel_);
    if (auto* anchor = field("nodePartIcon")) {
        auto head = BaseUi::make<OfficerBigHeadUi>();
        // head_ is a plain pointer that keeps nothing alive; the shared pointer goes to the
        // anchor. Without an anchor head_ stays null, which is why redraw tests it.
        head_ = head.get();
        anchor->addChild(head);
        setShown(head->findField("nameLable"), false);
        setShown(head->findField("militaryLabel"), false);
        setShown(head->findField("levelImage"), true);
        setShown(head->findField("levelLabel"), true);
    }
    if (auto* box = field<engine::CheckBox>("checkBoxPart")) {
        // Cleared before the listener is attached, so this first change cannot be told to the
        // owner as a choice of the player.
        box->setSelected(false);
        box->addEventListener(guarded([this](engine::CheckBox&, engine::CheckBox::EventType type) {
            if (onSelect_) onSelect_(officerId_, type == engine::CheckBox::EventType::Selected);
        }));
    }
    setButtonDisable(field<engine::Button>("restoreBtn"), true);
    setStringForLabel("labelDiamand", "--");
    redraw();
}

void OfficerCellUi::bindLocalString() {
    setLocalStringForLabel("belongToShip", "officer_serves_on");
    setLocalStringForButton("changeButton", "officer_promote");
    setLocalStringForButton("upgradeButton", "upgrade");
    setLocalStringForButton("composeBtn", "officer_compose");
    setLocalStringForButton("restoreBtn", "officer_restore");
}

// The array holds the model values that can change what the row shows; a null in the ship's place
// means no position, so gaining or losing one counts as a change. Anything new that redraw takes
// from the models belongs in here too, or the row goes stale.
void OfficerCellUi::fastTick(double) {
    auto& model = Officer::instance();
    const auto& record = model.getById(officerId_);
    const auto ship = model.getLoadForByOfficerId(officerId_);
    if (onValueChange(
            "state", nlohmann::json::array({engine::member(record, "level"), engine::member(record, "change"),
                                            officerText::piecesHeld(officerId_),
                                            ship ? nlohmann::json(*ship) : nlohmann::json(),
                                            model.getChanger(officerId_)})))
        redraw();
}

void OfficerCellUi::redraw() {
    // An id without a known officer gets a placeholder name and an empty head, and the return
    // keeps the lookups below from running for it.
    if (!officerText::known(officerId_)) {
        setStringForLabel("labelName", "**");
        if (head_) head_->setOfficerId(std::nullopt);
        return;
    }
    const auto stats = Officer::instance().getArt(officerId_);
    if (head_) head_->setOfficerId(officerId_, 1);
    loadTextureForSprite(field<engine::Sprite>("flagSprite"), officerText::flagImage(stats.country));
    setStringForLabel("labelName", officerText::name(officerId_));
    setStringForLabel("labelLevel", std::to_string(stats.level));
    setStringForLabel("labeStar", std::to_string(stats.Quality));
    setStringForLabel("weaponNameLabel", stats.military);
    fitRankToPlate();
    setStringForLabel("labelAttack",
                      officerText::bonusLine(officerId_, 1) + "\n" + officerText::bonusLine(officerId_, 2));
    if (panel_ == kRoster) drawRoster();
    if (panel_ == kCompose) drawCompose();
}

// Uses contentSize as the unscaled width, so the plate's own scale is multiplied in. A plate 120
// wide at scale 0.5 leaves 60; a rank 80 wide is then scaled to 0.75. A rank that fits goes back
// to 1, which undoes the shrinking left by a longer one, and a plate without width never scales
// the text to nothing.
void OfficerCellUi::fitRankToPlate() {
    auto* rank = field<engine::Label>("weaponNameLabel");
    engine::Node* plate = field("imageWeaponBg");
    if (!rank || !plate) return;
    const double width = rank->contentSize().width;
    const double room = plate->contentSize().width * plate->scaleX();
    rank->setScale(width > room && room > 0 ? room / width : 1);
}

void OfficerCellUi::drawRoster() {
    auto& model = Officer::instance();
    const auto ship = model.getLoadForByOfficerId(officerId_);
    setShown(field("belongSprite"), ship.has_value());
    if (ship)
        loadTextureForSprite(field<engine::Sprite>("belongSprite"),
                             "languageRes/" + getPlatLanguage() + "/common/common_img_yishangzhen.png");
    setStringForLabel("belongTo",
                      ship ? Tank::instance().getTankNameWithChange(*ship) : getlocal("officer_noShip"));
    setShown(field("redPoint"), model.getChanger(officerId_));
}

void OfficerCellUi::drawCompose() {
    const double need = engine::numberOr(engine::member(officerCfg::get(officerId_), "pieceNum"), 0);
    const double held = officerText::piecesHeld(officerId_);
    setStringForLabel("composeLabel", engine::numberText(held) + "/" + engine::numberText(need));
    // The dot needs a real price, enough pieces and no record of the officer: 50 of 50 lights it,
    // 49 does not. A missing pieceNum reads as 0, and need > 0 keeps that from passing as paid.
    const bool ready = need > 0 && held >= need && Officer::instance().getById(officerId_).is_null();
    setShown(field("redPoint2"), ready);
}

void OfficerCellUi::changeButtonClick() {
    BaseUi::make<OfficerNurturanceDialog>(officerId_, OfficerNurturanceDialog::kPromotionPage)->show();
}

void OfficerCellUi::upgradeButtonClick() {
    BaseUi::make<OfficerNurturanceDialog>(officerId_, OfficerNurturanceDialog::kLevelUpPage)->show();
}

void OfficerCellUi::composeBtnClick() {
    // The reply handler captures nothing of the row, so the row may be gone by the time the answer
    // arrives.
    requests().reqOfficerCompose(officerId_,
                                 [](const engine::Reply& reply) { base().checkServerData(reply); });
}
