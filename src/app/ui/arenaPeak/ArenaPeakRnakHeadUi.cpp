/*
 * Fills one head from a player record and switches its decorations. Binding brings the layout to a
 * blank state, with effects stopped, rank marks hidden and labels empty. setShow then turns on
 * what its rank needs; it builds on that blank state and does not hide what an earlier call for
 * another rank showed. setShowEffect deals only with animation and scale, so it also works without
 * a record.
 */
#include "app/ui/arenaPeak/ArenaPeakRnakHeadUi.h"

#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/FirstHonor.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ArenaPeakRnakHeadUi);

namespace {

constexpr const char* kParticles[] = {"particleLight", "particleNo"};
constexpr const char* kRankMarks[] = {"spriteNo", "spriteNo2", "spriteNo3"};

std::string numbered(const char* name, int rank) {
    return name + std::to_string(rank);
}

}  // namespace

ArenaPeakRnakHeadUi::ArenaPeakRnakHeadUi() : BaseUi(uiPath("arenaPeak", "ArenaPeakRnakHeadUi")) {}

void ArenaPeakRnakHeadUi::bindUiNode() {
    stopEffects();
    setFirstHonor(field("spriteNo"));
    for (int rank = 1; rank <= kRanks; ++rank) {
        setShown(field(numbered("spriteNum", rank)), false);
        setShown(field(numbered("spriteNumEffect", rank)), false);
    }
    setShown(field("spriteBox"), false);
    for (const char* mark : kRankMarks)
        setShown(field(mark), false);
    for (const char* label : {"label1", "label2", "label3"})
        setStringForLabel(label, "");
}

// Runs at binding and at the start of each setShowEffect, so a head switched to still does not
// keep an earlier loop or its particles going.
void ArenaPeakRnakHeadUi::stopEffects() {
    stopCCSAction();
    for (const char* name : kParticles)
        if (auto* particle = field<engine::ParticleSystem>(name)) particle->stopSystem();
}

void ArenaPeakRnakHeadUi::setShowEffect(bool animated, double scale) {
    stopEffects();
    if (animated) {
        playCCSAction(0, kLoopEnd, true);
        for (const char* name : kParticles)
            if (auto* particle = field<engine::ParticleSystem>(name)) particle->resetSystem();
    }
    if (auto* panel = field("headPanel")) panel->setScale(scale);
}

void ArenaPeakRnakHeadUi::setShow(bool animated, double scale, int rank, const nlohmann::json& player) {
    setShowEffect(animated, scale);
    // Effect and scale are already applied at this point, so a rank outside 1 to 3 changes only
    // those. The check also keeps kRankMarks[rank - 1] inside its array.
    if (rank < 1 || rank > kRanks) return;
    setShown(field(numbered("spriteNum", rank)), true);
    if (rank == 1) {
        setShown(field(numbered("spriteNumEffect", rank)), true);
        setShown(field("spriteBox"), true);
    }
    if (auto* head = field("spriteHead"))
        head->showPicture(Player::instance().getIcon(engine::member(player, "icon"), true));
    if (auto* backdrop = field("imageBg"))
        backdrop->showPicture("ccs/BigImages/userHead/PersonalInformationCharacter" +
                              engine::valueText(engine::member(player, "camp")) + ".png");
    setShown(field(kRankMarks[rank - 1]), true);
    setStringForLabel("label1", getlocal("arenaPeak_HeadTip1", {engine::member(player, "area")}));
    setStringForLabel("label2", engine::textOr(engine::member(player, "name")));
    setStringForLabel("label3", getlocal("arenaPeak_HeadTip4", {engine::member(player, "level")}));
    auto* server = field<engine::Label>("label1");
    auto* name = field<engine::Label>("label2");
    if (server && name) {
        // A position is that of the anchor, so the anchor offset is taken off to get the left
        // edge. With the name at x 100 and offset 30, its left edge is 70; a server label 50 wide
        // with offset 25 goes to 70 - 50 + 25 = 45 and spans 20 to 70, ending where the name
        // begins. This follows the text changes because the widths depend on them.
        const double nameLeft = name->position().x - name->anchorPointInPoints().x;
        server->setPosition(
            {nameLeft - server->contentSize().width + server->anchorPointInPoints().x, server->position().y});
    }
}
