/*
 * Builds one row for an officer who could serve on a given ship and judges both of the officer's
 * specialties against that ship. The constructor keeps only the ids and the callback. bindUiNode
 * then reads the officer model, the tank model and the config tables, so the figures are those of
 * the moment of binding. It calls drawMatch once for each specialty, which turns ship fit and
 * officer level into one text and its colour. A press on the button goes back to the owner through
 * pick_.
 */
#include "app/ui/officer/OfficerLineupCellUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Officer.h"
#include "app/models/Tank.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

void colourLabel(engine::Label* label, engine::Color3B colour) {
    if (label) label->setTextColor({colour.r, colour.g, colour.b, 255});
}

}  // namespace

OfficerLineupCellUi::OfficerLineupCellUi(std::string officerId, std::string shipId, bool seated, Pick pick)
    : BaseListViewCellUi(uiPath("officer", "OfficerLineupCellUi")),
      officerId_(std::move(officerId)),
      shipId_(std::move(shipId)),
      seated_(seated),
      pick_(std::move(pick)) {
    FLEET_HANDLERS(OfficerLineupCellUi, mainButtonClick);
}

void OfficerLineupCellUi::bindUiNode() {
    setShown(field("selectedImage"), seated_);
    setButtonDisable(field<engine::Button>("mainButton"), seated_);
    if (auto* anchor = field("officerNode")) {
        auto head = BaseUi::make<OfficerBigHeadUi>();
        anchor->addChild(head);
        // An id the tables do not know reaches the head as nullopt rather than as an id to look
        // up.
        head->setOfficerId(
            officerText::known(officerId_) ? std::optional<std::string>(officerId_) : std::nullopt, 1);
        setShown(head->findField("nameLable"), false);
    }
    // An unknown officer ends here, because everything below reads its table row or its stats. The
    // specialty and rank labels then keep what the layout gave them.
    if (!officerText::known(officerId_)) {
        setStringForLabel("nameLabel", "**");
        return;
    }
    auto& model = Officer::instance();
    const auto stats = model.getArt(officerId_);
    const auto colour = officerText::qualityColour(stats.Quality);
    loadTextureForSprite(field<engine::Sprite>("spriteCountry"), officerText::flagImage(stats.country));
    setStringForLabel("nameLabel", officerText::name(officerId_));
    colourLabel(field<engine::Label>("nameLabel"), colour);
    setStringForLabel("militaryRanklabel", stats.military);
    setStringForLabel("gradeLabel", getlocal("officer_lv", {stats.level}));
    setStringForLabel("officialRankLabel", officerText::qualityTag(stats.Quality));
    colourLabel(field<engine::Label>("officialRankLabel"), colour);
    // This is the ship the officer serves on now, which can differ from shipId_, the ship the row
    // is judged against.
    const auto ship = model.getLoadForByOfficerId(officerId_);
    setStringForLabel("belongTo",
                      ship ? Tank::instance().getTankNameWithChange(*ship) : getlocal("officer_free"));
    setShown(field("battleImage"), ship.has_value());
    setStringForLabel("attributeAdditionOne", officerText::bonusLine(officerId_, 1));
    setStringForLabel("attributeAdditionTwo", officerText::bonusLine(officerId_, 2));
    drawMatch("matchingDegreeOne", 1);
    drawMatch("matchingDegreeTwo", 2);
}

void OfficerLineupCellUi::bindLocalString() {
    setLocalStringForButton("mainButton", "officer_lineup_assign");
}

// Specialty 1 needs the ship's country to equal the officer's; specialty 2 needs the ship's class
// in the officer's goodAt list. A misfit is told before a level that is too low. With a fitting
// ship and a limit of 20, level 19 gives the level text with 20, and level 20 gives the open text
// in the lit colour.
void OfficerLineupCellUi::drawMatch(const char* label, int specialty) {
    const auto& row = officerCfg::get(officerId_);
    static const nlohmann::json none;
    const nlohmann::json* ship = Tank::instance().getTankById(shipId_);
    const auto& shipRow = ship ? tankCfg::get(engine::valueText(engine::member(*ship, "tanktype"))) : none;
    bool fits = false;
    if (specialty == 1) {
        // The fallbacks -1 and -2 differ so that a country missing on both sides does not count as
        // a match.
        fits = engine::wholeOr(engine::member(shipRow, "country"), -1, "country") ==
               engine::wholeOr(engine::member(row, "country"), -2, "country");
    } else {
        const auto& classes = engine::arrayOr(engine::member(row, "goodAt"));
        const auto shipClass = engine::member(shipRow, "tankType");
        // A ship without a class, or one not found, must not match an entry by its text, so null
        // is ruled out first.
        fits = !shipClass.is_null() && std::any_of(classes.begin(), classes.end(), [&](const auto& c) {
            return engine::valueText(c) == engine::valueText(shipClass);
        });
    }
    // A missing limit reads as 0 and so holds back no officer of level 0 or above.
    const long long limit =
        engine::wholeOr(listAt(engine::member(row, "activeLvLimit"), specialty), 0, "activeLvLimit");
    const bool levelHolds = Officer::instance().getArt(officerId_).level >= limit;
    std::string text;
    if (!fits)
        text = getlocal(specialty == 1 ? "officer_match_country" : "officer_match_class");
    else if (!levelHolds)
        text = getlocal("officer_match_level", {limit});
    else
        text = getlocal("officer_match_open");
    setStringForLabel(label, text);
    colourLabel(field<engine::Label>(label),
                fits && levelHolds ? officerText::litColour() : officerText::kUnlitColour);
}

void OfficerLineupCellUi::mainButtonClick() {
    if (!seated_ && pick_) pick_(officerId_);
}
