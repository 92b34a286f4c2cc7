/*
 * Shows a scheme before and after a remould with what it costs, sends the request and plays the
 * effects that follow it. `init` places the two cards, hides the effects and links their events. A
 * successful reply starts the first effect; from there each end event starts the next one, until
 * the outline appears. Meanwhile the tick handler refreshes the costs and hides effects that have
 * stopped, with `playing_` as the list of those to watch.
 */
#include "app/ui/painting/PaintingRemould.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Painting.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingEffectUi.h"
#include "app/ui/painting/PaintingUnitCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"

REGISTER_CLASS(BaseUi, PaintingRemould, std::string);
// Without an argument: the first owned scheme (no row of the tables allows a remould).
static const DevOpener devOpener{
    "PaintingRemould",
    {.arguments = {{"pid", DevOpener::Kind::Text, true}}, .make = [](const nlohmann::json& args) {
         std::string pid = args.is_array() && !args.empty() ? engine::valueText(args[0]) : "";
         if (pid.empty()) {
             const std::vector<std::string> owned = paintingData::ownedOrder();
             // With no owned scheme either, the id stays empty and the dialog is built with it.
             if (!owned.empty()) pid = owned.front();
         }
         return std::static_pointer_cast<BaseUi>(BaseUi::make<PaintingRemould>(pid));
     }}};

// The argument names an owned instance; the scheme is looked up from `pid_`, which must be
// initialised before `schemeId_`.
PaintingRemould::PaintingRemould(std::string pid)
    : BaseDialog(uiPath("painting", "PaintingRemould")),
      pid_(std::move(pid)),
      schemeId_(paintingData::schemeOf(pid_)) {
    FLEET_HANDLERS(PaintingRemould, btnRemouldClick);
}

void PaintingRemould::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("painting_remould_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    for (const auto& [holder, remoulded] :
         {std::pair{"paintingCellPre", false}, std::pair{"paintingCellAft", true}})
        if (auto* node = field(holder)) {
            // Both cards show the same scheme and instance; the last argument alone tells the
            // "after" card from the "before" card.
            auto card = BaseUi::make<PaintingUnitCell>(schemeId_, pid_, remoulded);
            card->setName("paintingUnitCell");
            node->addChild(card, -1);
            setUserField(std::string(holder) + "Card", std::weak_ptr<engine::Node>(card));
        }
    for (const char* name : {kBurst, kStreak, kRise}) {
        auto* effect = dynamic_cast<BaseUi*>(field(name));
        if (!effect) continue;
        // The effects start out stopped and hidden; `playOnce` shows one when its turn comes.
        effect->stopCCSAction();
        effect->setVisible(false);
        // An effect of another class gets no callback, so it cannot start the one after it.
        if (auto* own = dynamic_cast<PaintingEffectUi*>(effect))
            own->setEventCallback(
                guarded([this, name](const std::string& event) { effectEvent(name, event); }));
    }
    setShown(field(kOutline), false);
    showRequirements();
}

// Runs from `init` and again on each tick, so the held amounts follow the models while the dialog
// is open.
void PaintingRemould::showRequirements() {
    const nlohmann::json& costs = engine::member(paintingData::row(schemeId_), "remouldCostCount");
    const int quality = paintingData::quality(schemeId_);
    for (int place = 1; place <= kRequirements; ++place) {
        const std::string n = std::to_string(place);
        const nlohmann::json& need = listAt(costs, place);
        // A place without a number in the cost list has its background, icon, count and name
        // hidden, so a scheme with fewer costs shows fewer places.
        const bool shown = need.is_number();
        for (const std::string& name :
             {"spCostBg" + n, "spCostItem" + n, "txtCostItemNum" + n, "txtName" + n})
            setShown(findField(name), shown);
        if (!shown) continue;
        // Place 1 is paid in the scheme's own pieces, later places in materials numbered one
        // lower: place 3 reads material 2, its icon and the text "painting_material_2".
        const long long owned = place == 1 ? paintingData::piecesOfScheme(schemeId_).owned
                                           : paintingData::materialHeld(place - 1);
        const std::string count =
            std::to_string(owned) + "/" + std::to_string(engine::wholeOr(need, 0, "remouldCostCount"));
        // The key holds the place number, so each place is watched on its own.
        onValueChange("cost" + n, count, [&] {
            setStringForLabel("txtCostItemNum" + n, count);
            setSpriteByQuality(findField("spCostBg" + n), quality);
            auto* icon = field<engine::Sprite>("spCostItem" + n);
            const double scale = icon ? icon->scaleX() : 1;
            loadTextureForSprite(icon, place == 1 ? Painting::getPaintingIconById(schemeId_).first
                                                  : paintingData::materialIcon(place - 1));
            if (icon) icon->setScale(scale);
            setStringForLabel("txtName" + n,
                              place == 1 ? getlocal("painting_piece_name", {paintingData::name(schemeId_)})
                                         : getlocal("painting_material_" + std::to_string(place - 1)));
        });
    }
}

void PaintingRemould::fastTick(double) {
    showRequirements();
    // An effect stays listed while its timeline plays. Once that has stopped, or if there is no
    // timeline, the effect is hidden and taken off the list.
    std::erase_if(playing_, [this](const char* name) {
        auto* effect = dynamic_cast<BaseUi*>(findField(name));
        engine::Timeline* timeline = effect ? effect->animation() : nullptr;
        if (timeline && timeline->isPlaying()) return false;
        setShown(effect, false);
        return true;
    });
}

void PaintingRemould::btnRemouldClick() {
    requests().paintingChange(pid_, onSuccess([this](const nlohmann::json&) { playEffects(); }));
}

void PaintingRemould::playEffects() {
    // The outline may still be showing from an earlier remould; it comes back when the last effect
    // ends.
    setShown(findField(kOutline), false);
    playOnce(kBurst);
}

void PaintingRemould::playOnce(const char* name) {
    auto* effect = dynamic_cast<BaseUi*>(findField(name));
    if (!effect) return;
    effect->setVisible(true);
    effect->playCCSAction(0, std::nullopt, false);
    // A name is listed once even if its effect is started again while playing. The search compares
    // pointers, which works because the calls here pass the constants themselves.
    if (std::find(playing_.begin(), playing_.end(), name) == playing_.end()) playing_.push_back(name);
}

void PaintingRemould::effectEvent(const char* name, const std::string& event) {
    if (event != PaintingEffectUi::kEndEvent) return;
    // As a std::string the name is compared by its text, not by its address.
    const std::string effect = name;
    // The order is burst, streak, rise, outline. If the node of one effect is missing, `playOnce`
    // returns early, no end event follows and the chain stops there.
    if (effect == kBurst)
        playOnce(kStreak);
    else if (effect == kStreak)
        playOnce(kRise);
    else if (effect == kRise)
        setShown(findField(kOutline), true);
}

void PaintingRemould::bindLocalString() {
    setLocalStringForButton("btnRemould", "painting_remould");
    setLocalStringForLabel("txtRemould", "painting_remouldNeeds");
}
