/*
 * Draws an officer's head in one of three states: an officer, the empty slot, or an id without a
 * table row. Setting the officer stores the id, the show type and the lineup choice, and drawing
 * reads all three, so a refresh repeats the last request with fresh model data. The bursts run
 * apart from drawing: the level-up starts at once, the promotion is only armed and then advanced
 * by timeline events.
 */
#include "app/ui/officer/OfficerBigHeadUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TextFit.h"
#include "app/models/Officer.h"
#include "app/models/OtherOfficer.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, OfficerBigHeadUi);

namespace {
constexpr const char* kEmptyScene = "ccs/UiImages/common/officer_scene_2.png";
constexpr const char* kEmptyPortrait = "ccs/UiImages/common/camp_img_jiangling03.png";
constexpr const char* kEmptyBorder = "ccs/UiImages/common/officer_border_2.png";
constexpr const char* kLevelUp[] = {"shengji01", "shengji02", "shengji03", "shengji04"};
// The order matters: the promotion step minus one is the index into this list.
constexpr const char* kPromotion[] = {"jinjie01", "jinjie02", "jinjie03", "jinjie04"};

// The name and the rank under the head keep to its width: the fleet screen shows the head at the
// display's edge.
void setUnderHead(BaseUi& head, const char* labelField, const std::string& text) {
    if (auto* label = head.field<engine::Label>(labelField))
        TextFit::setText(*label, text, head.contentSize().width);
}

}  // namespace

OfficerBigHeadUi::OfficerBigHeadUi() : BaseUi(uiPath("officer", "OfficerBigHeadUi")) {
    FLEET_HANDLERS(OfficerBigHeadUi, mainButtonClick);
}

void OfficerBigHeadUi::bindUiNode() {
    // The bursts wait for a level-up or a promotion.
    for (const char* name : kLevelUp)
        if (auto* emitter = field<engine::ParticleSystem>(name)) emitter->stopSystem();
    for (const char* name : kPromotion)
        if (auto* emitter = field<engine::ParticleSystem>(name)) emitter->stopSystem();
    setStringForLabel("nameLable", getlocal("officer_add"));
}

void OfficerBigHeadUi::setOfficerId(std::optional<std::string> officerId, int showType, bool isOtherLineup) {
    officerId_ = std::move(officerId);
    showType_ = showType;
    isOtherLineup_ = isOtherLineup;
    // It draws even when the same officer is set again, so callers should set it on a change and
    // not on each frame.
    draw();
}

void OfficerBigHeadUi::refreshOfficerInfo() {
    // Without an id the slot is already drawn as empty and has no officer data to renew.
    if (officerId_) draw();
}

void OfficerBigHeadUi::showEmpty() {
    loadTextureForSprite(field<engine::Sprite>("QualitySprite"), kEmptyScene);
    loadTextureForSprite(field<engine::Sprite>("MainSprite"), kEmptyPortrait);
    loadTextureForSprite(field<engine::Sprite>("officerBorder"), kEmptyBorder);
    // The label may still carry the quality colour of the officer shown before, so it goes back to
    // white.
    if (auto* name = field<engine::Label>("nameLable")) name->setTextColor({255, 255, 255, 255});
}

void OfficerBigHeadUi::draw() {
    // No id and an empty id are treated alike.
    if (!officerId_ || officerId_->empty()) {
        showEmpty();
        setStringForLabel("nameLable", getlocal("officer_add"));
        return;
    }
    const std::string& id = *officerId_;
    // An id without a row stops here, before the picture, name and quality lookups that follow.
    // Its level and rank texts are cleared so that those of an earlier officer do not remain.
    if (!officerText::known(id)) {
        engine::log("OfficerBigHeadUi: the officer ", id, " has no officerCfg row; the head shows none");
        showEmpty();
        setStringForLabel("nameLable", "**");
        setStringForLabel("levelLabel", "");
        setStringForLabel("militaryLabel", "");
        return;
    }
    loadTextureForSprite(field<engine::Sprite>("QualitySprite"), Officer::getOfficerScene(id));
    loadTextureForSprite(field<engine::Sprite>("MainSprite"), Officer::getOfficerIconById(id));
    loadTextureForSprite(field<engine::Sprite>("officerBorder"), Officer::getOfficerBorder(id));
    setUnderHead(*this, "nameLable", officerText::name(id));
    if (auto* name = field<engine::Label>("nameLable")) {
        const auto colour = officerText::qualityColour(officerText::quality(id));
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    // Other show types have no owned record to read, so the level and rank labels keep the text
    // they had.
    if (showType_ != 1) return;
    // The casts give both branches the common base type, so one call reads either the player's own
    // officer or the viewed player's.
    const OfficerRecord& model = isOtherLineup_ ? static_cast<const OfficerRecord&>(OtherOfficer::instance())
                                                : static_cast<const OfficerRecord&>(Officer::instance());
    const auto stats = model.getArt(id);
    setStringForLabel("levelLabel", std::to_string(stats.level));
    setUnderHead(*this, "militaryLabel", stats.military);
}

void OfficerBigHeadUi::playLevelUpEffect() {
    // All four emitters restart together, unlike the promotion's, which wait for their events.
    for (const char* name : kLevelUp)
        if (auto* emitter = field<engine::ParticleSystem>(name)) emitter->resetSystem();
}

void OfficerBigHeadUi::playPromotionEffect() {
    // Only the first step is armed; nothing starts until the timeline sends "player1". Calling
    // this during a burst begins the sequence again.
    promotionStep_ = 1;
}

void OfficerBigHeadUi::onFrameEvent(const engine::FrameEvent& event) {
    if (promotionStep_ == 0) return;
    // Only the event for the due step counts. At step 2, "player1" and "player3" are ignored and
    // "player2" starts "jinjie02".
    if (event.name != "player" + std::to_string(promotionStep_)) return;
    if (auto* emitter = field<engine::ParticleSystem>(kPromotion[promotionStep_ - 1])) emitter->resetSystem();
    // The step moves on even if the emitter is absent, so one missing node does not hold up the
    // rest: 1, 2, 3, 4, then 0, which ends the burst.
    promotionStep_ = promotionStep_ == 4 ? 0 : promotionStep_ + 1;
}

void OfficerBigHeadUi::mainButtonClick() {
    // Calling an empty std::function would throw, and a head need not have a callback.
    if (callback_) callback_();
}
