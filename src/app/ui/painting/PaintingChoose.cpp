/*
 * Shows the paint schemes made for one ship's type as a ring of portraits and lets the player
 * equip, reset or remould the one in front. The constructor fixes the list of schemes and the
 * starting position; after that a tap changes only `front_`, and the pictures, the state line and
 * the buttons are derived from it and the models. `fastTick` runs the three show methods, so they
 * keep no result of their own. The button handlers read the models again instead of relying on
 * what was last drawn.
 */
#include "app/ui/painting/PaintingChoose.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Painting.h"
#include "app/models/Tank.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingRemould.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/ImageView.h"

REGISTER_CLASS(BaseUi, PaintingChoose, std::string);
static const DevOpener devOpener{"PaintingChoose",
                                 {.arguments = {{"tankId", DevOpener::Kind::Text}}, .sample = "2001"}};

PaintingChoose::PaintingChoose(std::string tankId)
    : BaseUi(uiPath("painting", "PaintingChoose")), tankId_(std::move(tankId)) {
    FLEET_HANDLERS(PaintingChoose, btnResetClick, btnEquipClick, btnRemouldClick);
    // Place 1 gets no handler because it is already in front. `place` is captured by value, so
    // each handler keeps its own number after the loop ends.
    for (int place = 2; place <= kPictures; ++place)
        setHandler("btnPainting" + std::to_string(place) + "Click", [this, place] { choosePicture(place); });
    const nlohmann::json* ship = Tank::instance().getTankById(tankId_);
    // An unknown ship gives an empty type, for which `schemesFor` returns no schemes.
    schemes_ = paintingData::schemesFor(ship ? engine::valueText(engine::member(*ship, "tanktype")) : "");
    const std::string worn = paintingData::schemeOf(paintingData::wornBy(tankId_));
    // Without a match `front_` keeps its default 0, the first scheme.
    for (std::size_t i = 0; i < schemes_.size(); ++i)
        if (schemes_[i] == worn) front_ = i;
}

std::string PaintingChoose::frontScheme() const {
    // The empty check has to come before the modulo, which would otherwise divide by zero.
    return schemes_.empty() ? std::string() : schemes_[front_ % schemes_.size()];
}

void PaintingChoose::choosePicture(int place) {
    if (place < 1 || static_cast<std::size_t>(place) > schemes_.size()) return;
    // Place 1 adds nothing. With 3 schemes and `front_` 2, tapping place 2 gives (2 + 2 - 1) % 3 =
    // 0, so the ring wraps to the first scheme.
    front_ = (front_ + static_cast<std::size_t>(place) - 1) % schemes_.size();
    fastTick(0);
}

void PaintingChoose::bindUiNode() {
    fastTick(0);
}

void PaintingChoose::fastTick(double) {
    showPictures();
    showState();
    showButtons();
}

void PaintingChoose::showPictures() {
    for (int place = 1; place <= kPictures; ++place) {
        const std::string name = "imgPainting" + std::to_string(place);
        auto* picture = field<engine::ImageView>(name);
        const bool shown = static_cast<std::size_t>(place) <= schemes_.size();
        // Places past the number of schemes are hidden, so none is drawn twice. With 3 schemes and
        // `front_` 1, places 1 to 3 show indexes 1, 2 and 0, and place 4 is empty.
        const std::string scheme = shown ? schemes_[(front_ + place - 1) % schemes_.size()] : std::string();
        onValueChange(name, scheme, [&] {
            setShown(picture, shown);
            if (place > 1) setShown(findField("btnPainting" + std::to_string(place)), shown);
            if (shown) loadTextureForImage(picture, Painting::getPaintingIconById(scheme).first);
        });
    }
}

void PaintingChoose::showState() {
    const std::string scheme = frontScheme();
    const std::string pid = paintingData::ownedInstance(scheme, tankId_);
    const std::string wearer = paintingData::wearerOf(pid);
    // The wearer's id is part of the text, so a move of the paint from one ship to another counts
    // as a new state even when the scheme in front stays the same.
    const std::string state = scheme.empty()   ? ""
                              : pid.empty()    ? "locked"
                              : wearer.empty() ? "owned"
                                               : "worn " + wearer;
    onValueChange("state", nlohmann::json::array({scheme, state}), [&] {
        setShown(findField("imgTextBg"), pid.empty() ? !scheme.empty() : !wearer.empty());
        setShown(findField("spLock"), pid.empty());
        setShown(findField("txtState"), pid.empty());
        setShown(findField("txtEquipTo"), !wearer.empty());
        setShown(findField("txtTankName"), !wearer.empty());
        if (!wearer.empty()) setStringForLabel("txtTankName", Tank::instance().getTankNameWithChange(wearer));
        setStringForLabel("txtProperty", paintingData::joined(paintingData::attributes(scheme), " "));
    });
}

void PaintingChoose::showButtons() {
    const std::string pid = paintingData::ownedInstance(frontScheme(), tankId_);
    const std::string worn = paintingData::wornBy(tankId_);
    const bool remouldable =
        engine::wholeOr(engine::member(paintingData::row(frontScheme()), "ifremould"), 0, "ifremould") != 0;
    // An instance worn by another ship still offers the button: `ownedInstance` returns this
    // ship's own instance first, so a different pid means this ship does not wear the scheme.
    setShown(findField("btnEquip"), !pid.empty() && pid != worn);
    setShown(findField("btnReset"), !worn.empty());
    setShown(findField("btnRemould"), !pid.empty() && remouldable);
}

void PaintingChoose::btnEquipClick() {
    const std::string pid = paintingData::ownedInstance(frontScheme(), tankId_);
    // Repeats the rule that shows the button, since the models may have changed after it was
    // drawn.
    if (pid.empty() || pid == paintingData::wornBy(tankId_)) return;
    requests().paintingSwitch(tankId_, pid,
                              [](const engine::Reply& reply) { base().checkServerData(reply); });
}

void PaintingChoose::btnResetClick() {
    if (paintingData::wornBy(tankId_).empty()) return;
    requests().paintingSwitch(tankId_, 0, [](const engine::Reply& reply) { base().checkServerData(reply); });
}

void PaintingChoose::btnRemouldClick() {
    const std::string pid = paintingData::ownedInstance(frontScheme(), tankId_);
    if (pid.empty()) return;
    BaseUi::make<PaintingRemould>(pid)->show();
}

void PaintingChoose::bindLocalString() {
    setLocalStringForLabel("txtEquipTo", "painting_equippedOn");
    setLocalStringForButton("btnReset", "painting_reset");
}
