/*
 * Fills the parts that rows for an officer kind have in common, working on a row passed in by the
 * caller. placeHead adds the portrait and fill writes the texts and flag; neither calls the other,
 * and both cope with an id the tables lack.
 */
#include "app/ui/officer/OfficerKindRow.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace officerKindRow {

// Adds a new head on every call, so a row should ask for it once. The anchor keeps the head alive
// and the returned pointer is only borrowed; it is null when the row has no nodePartIcon.
OfficerBigHeadUi* placeHead(BaseUi& row, const std::string& id, int showType) {
    auto* anchor = row.findField("nodePartIcon");
    if (!anchor) return nullptr;
    auto head = BaseUi::make<OfficerBigHeadUi>();
    anchor->addChild(head);
    // An unknown id is passed on as no officer at all.
    head->setOfficerId(officerText::known(id) ? std::optional<std::string>(id) : std::nullopt, showType);
    setShown(head->findField("nameLable"), false);
    setShown(head->findField("militaryLabel"), false);
    // The level plate and number appear only for showType 1.
    setShown(head->findField("levelImage"), showType == 1);
    setShown(head->findField("levelLabel"), showType == 1);
    return head.get();
}

void fill(BaseUi& row, const std::string& id) {
    // Only the name label is touched here; the row's other parts keep what they had.
    if (!officerText::known(id)) {
        row.setStringForLabel("nameLabel", "**");
        return;
    }
    const long long quality = officerText::quality(id);
    loadTextureForSprite(row.field<engine::Sprite>("spriteFlagIcon"),
                         officerText::flagImage(officerText::country(id)));
    row.setStringForLabel("nameLabel", officerText::name(id));
    if (auto* name = row.field<engine::Label>("nameLabel")) {
        // Name and quality tag are painted in the same colour, taken from the officer's quality.
        const auto colour = officerText::qualityColour(quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    row.setStringForLabel("qualityNameLabel", getlocal("officer_stars"));
    row.setStringForLabel("qualityNumLabel", std::to_string(quality));
    row.setStringForLabel("colorNameLabel", officerText::qualityTag(quality));
    if (auto* tag = row.field<engine::Label>("colorNameLabel")) {
        const auto colour = officerText::qualityColour(quality);
        tag->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    row.setStringForLabel("expertNameLabel", getlocal("officer_good_at"));
    row.setStringForLabel("expertLabel", officerText::goodAtText(id));
}

}  // namespace officerKindRow
