/*
 * Fills a search row from the alliance record that `record()` finds for it. `init` sets the
 * pictures, while `fastTick` writes the texts again on each call. The country's name is shown in
 * `allianecContryTitleLabel`, and `allianecContryLabel` stays hidden.
 */
#include "app/ui/alliance/AllianceSearchCardCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/ui/alliance/AllianceBadgeArt.h"
#include "app/ui/alliance/AllianceCountry.h"
#include "app/ui/alliance/AllianceRowOpener.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceSearchCardCellUi, int, nlohmann::json);
// The second alliance of the search list.
static const DevOpener devOpener{"AllianceSearchCardCellUi", allianceRowOpener()};

namespace {
// Place 1's number picture has no leading zero.
const AllianceListRowUi::PlaceArt kPlaceArt = {
    "commonChildGreen",
    {"ccs/BigImages/challenge/battle_img_paihang01.png", "ccs/BigImages/challenge/battle_img_paihang02.png",
     "ccs/BigImages/challenge/battle_img_paihang03.png"},
    {"ccs/BigImages/challenge/battle_img_shuzi1.png", "ccs/BigImages/challenge/battle_img_shuzi02.png",
     "ccs/BigImages/challenge/battle_img_shuzi03.png"}};
}  // namespace

AllianceSearchCardCellUi::AllianceSearchCardCellUi(int index, nlohmann::json id)
    : AllianceListRowUi(uiPath("alliance", "AllianceSearchCardCellUi"), index, std::move(id)) {}

void AllianceSearchCardCellUi::bindLocalString() {
    setShown(field("allianecContryLabel"), false);
    setLocalStringForLabel("allianceDescTitleLabel", "alliance_notice");
    // Emptied here because `fastTick` writes the name only when there is a record; a row without
    // one then shows no country text.
    setStringForLabel("allianecContryTitleLabel", "");
}

void AllianceSearchCardCellUi::init() {
    AllianceListRowUi::init();
    showPlaceAndBadge(kPlaceArt);
    // The country picture is set only here, while `fastTick` renews the name and its colour, so a
    // country that changes later in the record does not change the picture of a row already built.
    if (const nlohmann::json* alliance = record())
        AllianceBadgeArt::showPicture(field("countrySprite"),
                                      AllianceCountry::picture(engine::member(*alliance, "country")));
}

void AllianceSearchCardCellUi::fastTick(double) {
    // Looked up on each call instead of being kept from `init`, so no pointer is held across a
    // change of the list. Without a record the texts stay as they were last written.
    const nlohmann::json* alliance = record();
    if (!alliance) return;
    const nlohmann::json& country = engine::member(*alliance, "country");
    setStringForLabel("allianecContryTitleLabel", AllianceCountry::name(country));
    if (auto* label = field<engine::Label>("allianecContryTitleLabel"))
        label->setColor(AllianceCountry::colour(country));
    setStringForLabel("allianceDescLabel", text(*alliance, "intr"));
    refreshFacts(*alliance, "levNumLabel");
    setStringForLabel("allianceMemberLabel", getlocal("alliance_member") + ":");
}
