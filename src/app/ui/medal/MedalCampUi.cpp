/*
 * Shows the medal slots of one line-up position, in the player's own or another line-up, and opens
 * the dialog that fits a tapped slot. bindUiNode puts an icon into each slot panel, and
 * setPositionIndex picks the position. fastTick then works out the title and the slots from the
 * models and redraws only what changed. Drawing and tapping both judge a slot through slotState,
 * so they apply the same rules. Without a valid position no ship or medal is shown and slot taps
 * do nothing.
 */
#include "app/ui/medal/MedalCampUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Formation.h"
#include "app/models/Medal.h"
#include "app/models/Tank.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/medal/MedalDetailDialog.h"
#include "app/ui/medal/MedalSelectDialog.h"
#include "app/ui/medal/MedalSmallIconUi.h"
#include "app/ui/medal/MedalText.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, MedalCampUi, std::optional<bool>);

namespace {

// The development driver shows the own leader's position.
const DevOpener devOpener{"MedalCampUi", {.make = [](const nlohmann::json&) -> std::shared_ptr<BaseUi> {
                              auto panel = BaseUi::make<MedalCampUi>(false);
                              panel->setPositionIndex(Formation::instance().getLeaderIndex());
                              return panel;
                          }}};

// Builds the layout's field names: "medal", 3 and "IconPanel" give "medal3IconPanel".
std::string slotName(const char* prefix, int slot, const char* suffix) {
    return prefix + std::to_string(slot) + suffix;
}

}  // namespace

MedalCampUi::MedalCampUi(std::optional<bool> isOtherLineup)
    : BaseUi(uiPath("medal", "MedalCampUi")), models_(isOtherLineup.value_or(false)) {
    FLEET_HANDLERS(MedalCampUi, getMedalButtonClick);
}

void MedalCampUi::bindUiNode() {
    for (int slot = 1; slot <= MedalText::kSlots; ++slot) {
        auto* place = field(slotName("medal", slot, "IconPanel"));
        // A slot without a panel keeps a null icon, which is why drawSlot checks the icon before
        // using it.
        if (!place) continue;
        auto icon = BaseUi::make<MedalSmallIconUi>();
        const engine::Size size = place->contentSize();
        // One factor, taken from the width, keeps the icon's proportions: an icon 120 wide in a
        // panel 60 wide is scaled by 0.5.
        icon->setScale(size.width / icon->contentSize().width);
        icon->setAnchorPoint({0.5, 0.5});
        icon->setPosition(size.width / 2, size.height / 2);
        icon->setCallback(guarded([this, slot] { medalButtonClick(slot); }));
        place->addChild(icon);
        icons_[static_cast<std::size_t>(slot - 1)] = icon;
    }
}

void MedalCampUi::bindLocalString() {
    setLocalStringForButton("getMedalButton", "medal_get_more");
}

void MedalCampUi::setPositionIndex(int position) {
    // Every invalid position becomes -1, which the tests against 1 in the other methods treat as
    // no position.
    position_ = MedalText::validPosition(position) ? position : -1;
}

MedalSmallIconUi* MedalCampUi::slotIcon(int slot) const {
    if (!MedalText::validSlot(slot)) return nullptr;
    // Slots count from 1 and the array from 0; the check above keeps the subtraction from leaving
    // the array.
    return icons_[static_cast<std::size_t>(slot - 1)].get();
}

std::string MedalCampUi::medalAt(int slot) const {
    if (position_ < 1 || !MedalText::validSlot(slot)) return {};
    const std::string id = MedalText::medalIdAt(models_.entry(position_), slot);
    // An id the line-up names but the medal model has no record of counts as no medal, so an open
    // slot then shows as empty.
    if (id.empty() || !MedalText::medals(isOtherLineup()).getMedalByMedalId(id).is_object()) return {};
    return id;
}

MedalCampUi::SlotState MedalCampUi::slotState(int slot) const {
    const auto opens = MedalText::slotOpenLevel(slot);
    // The lock is judged before the medal. If a slot opens at level 30, a level 29 player sees it
    // locked whatever it holds, and at 30 it is open. A slot with no opening level stays locked.
    if (!opens || MedalText::playerLevel(isOtherLineup()) < *opens) return SlotState::Locked;
    return medalAt(slot).empty() ? SlotState::Empty : SlotState::Filled;
}

void MedalCampUi::fastTick(double) {
    drawTitle();
    for (int slot = 1; slot <= MedalText::kSlots; ++slot)
        drawSlot(slot);
}

void MedalCampUi::drawTitle() {
    const std::string ship = position_ >= 1 ? models_.shipAt(position_) : std::string();
    const nlohmann::json* record = ship.empty() ? nullptr : models_.getTankById(ship);
    const std::string type = record ? engine::valueText(engine::member(*record, "tanktype")) : std::string();
    const std::string name = record ? models_.getTankNameWithChange(ship) : std::string();
    // Name and type together form the key, so a renamed ship is redrawn too. The callback captures
    // locals by reference and must not be kept beyond this call.
    onValueChange("title", nlohmann::json::array({name, type}), [&] {
        setStringForLabel("shipNameLabel", name);
        auto* sprite = field<engine::Sprite>("shipTypeSprite");
        setShown(sprite, record != nullptr);
        if (record) loadTextureForSprite(sprite, Tank::getTankTypeImage(type));
    });
}

void MedalCampUi::drawSlot(int slot) {
    const SlotState state = slotState(slot);
    const std::string id = state == SlotState::Filled ? medalAt(slot) : std::string();
    const nlohmann::json& medal = MedalText::medals(isOtherLineup()).getMedalByMedalId(id);
    const std::string type = MedalText::typeOf(MedalText::medals(isOtherLineup()), id);
    // The key holds each value the drawing below depends on. Anything further that is drawn from
    // the models must be added here, or the slot would keep showing its old value.
    const nlohmann::json key = {static_cast<int>(state),
                                id,
                                type,
                                MedalText::level(medal),
                                MedalText::remould(medal),
                                MedalText::slotOpenLevel(slot).value_or(0)};
    onValueChange(slotName("slot", slot, ""), key, [&] {
        MedalSmallIconUi* icon = slotIcon(slot);
        // Both texts start empty, so a slot that loses its medal also loses the level and remould
        // lines.
        std::string upper, lower;
        switch (state) {
            case SlotState::Locked:
                if (icon) icon->showLocked();
                // An opening level of 30 reads "Lv.30"; a slot without one reads "Lv.0".
                upper = "Lv." + std::to_string(MedalText::slotOpenLevel(slot).value_or(0));
                break;
            case SlotState::Empty:
                if (icon) icon->showEmpty();
                break;
            case SlotState::Filled:
                if (icon) icon->showMedal(type);
                upper = MedalText::levelTitle(type) + Medal::getLevelValue(type, MedalText::level(medal));
                lower = MedalText::remouldTitle(type) + Medal::getClvValue(type, MedalText::remould(medal));
                break;
        }
        setStringForLabel(slotName("att", slot, "NewLabel"), upper);
        setStringForLabel(slotName("att", slot, "Label"), lower);
    });
}

void MedalCampUi::medalButtonClick(int slot) {
    if (position_ < 1 || !MedalText::validSlot(slot)) return;
    // The state is worked out anew at the tap, so it can be newer than the icon on screen.
    switch (slotState(slot)) {
        case SlotState::Locked:
            CommonDialogTool::tips(
                getlocal("buildingOpenlevelUnlock", {MedalText::slotOpenLevel(slot).value_or(0)}));
            return;
        case SlotState::Empty:
            // An empty slot in another line-up ignores the tap, since medals are chosen only for
            // the player's own.
            if (!isOtherLineup()) BaseUi::make<MedalSelectDialog>(position_, slot)->show();
            return;
        case SlotState::Filled:
            // Filled guarantees that medalAt returns a known medal's id here, as slotState has
            // just asked it.
            BaseUi::make<MedalDetailDialog>(medalAt(slot), position_, slot, isOtherLineup(), 0)->show();
            return;
    }
}

void MedalCampUi::getMedalButtonClick() {
    MedalText::openStore();
}
