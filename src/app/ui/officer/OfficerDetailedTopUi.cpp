/*
 * Writes one officer's details into the named labels, sprites and bar of its layout. Binding the
 * nodes runs fill, which goes through header, attribute values, ship, specialties and promotions
 * in turn. Each part reads the models and tables again and keeps no result, so calling fill once
 * more is enough to show changed data. Rows are addressed by numbered label names, so titles and
 * values match only while both sides count alike.
 */
#include "app/ui/officer/OfficerDetailedTopUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/ShipCard.h"
#include "app/models/Formation.h"
#include "app/models/Officer.h"
#include "app/models/Tank.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

namespace {

// How many numbered promotion labels the loop in fillPromotions visits, and also the upper limit
// and the fallback for the configured maximum. The footer is promotionLabel6, so a value of 6
// would make the loop write into it.
constexpr long long kShownPromotions = 5;

// A label the layout lacks arrives as null and is skipped. Alpha is set to 255, so lit and unlit
// lines differ in colour, not in opacity.
void paint(engine::Label* label, engine::Color3B colour) {
    if (label) label->setTextColor({colour.r, colour.g, colour.b, 255});
}

std::string whole(double value) {
    return engine::numberText(value);
}

// The bonus type picks both the caption and the number format: type 3 reads the text
// tank_add_type_3 and lets Officer format the value for that type.
std::string bonusText(long long type, double value) {
    return getlocal("tank_add_type_" + std::to_string(type)) + " +" +
           Officer::getOfficerAttrValue(static_cast<int>(type), value);
}

}  // namespace

OfficerDetailedTopUi::OfficerDetailedTopUi(std::string officerId, int mode, int positionIndex)
    : BaseListViewCellUi(uiPath("officer", "OfficerDetailedTopUi")),
      officerId_(std::move(officerId)),
      mode_(mode),
      positionIndex_(positionIndex) {
    FLEET_HANDLERS(OfficerDetailedTopUi, changeButtonClick, rightTop5ButtonClick);
}

void OfficerDetailedTopUi::bindUiNode() {
    setShown(field("changeButton"), mode_ == 0);
    fill();
}

void OfficerDetailedTopUi::bindLocalString() {
    // The order must match the values fillHeader writes to rightTopLabelV_1 to rightTopLabelV_5.
    const char* titles[] = {"officer_country", "officerLevel", "officer_stars", "officer_good_at",
                            "officerPice"};
    for (int i = 0; i < 5; ++i)
        setLocalStringForLabel("rightTopLabelName_" + std::to_string(i + 1), titles[i]);
    // The attributes follow the five header rows, so the third one lands on row 8. fill starts at
    // 6 over the same list, which keeps each title beside its value.
    int row = 6;
    for (const auto& attribute : officerText::attributes())
        setLocalStringForLabel("rightTopLabelName_" + std::to_string(row++), attribute.titleKey);
    setLocalStringForLabel("belongInfoTitle", "officer_ship_title");
    setLocalStringForLabel("officerInfoTitle", "officer_attributes");
    setLocalStringForLabel("specialtyInfoTitle", "officer_specialties");
    setLocalStringForLabel("promotionInfoTitle", "officer_promotions");
    setLocalStringForLabel("rightBottomLabelTank", "officer_noShip");
    setLocalStringForButton("changeButton", "officer_replace");
}

void OfficerDetailedTopUi::fill() {
    if (auto* head = field<OfficerBigHeadUi>("officerBigHeadUi")) head->setOfficerId(officerId_, 1);
    fillHeader();
    const auto stats = Officer::instance().getArt(officerId_);
    int row = 6;
    // attribute.value is a pointer to a member of the stats, so the one loop reads a different
    // field for each row.
    for (const auto& attribute : officerText::attributes())
        setStringForLabel("rightTopLabelV_" + std::to_string(row++), whole(stats.*attribute.value));
    fillShip();
    fillSpecialties();
    fillPromotions();
}

void OfficerDetailedTopUi::fillHeader() {
    auto& model = Officer::instance();
    const auto stats = model.getArt(officerId_);
    const auto& row = officerCfg::get(officerId_);
    setStringForLabel("rightTopLabelV_1", getlocal("country_" + std::to_string(stats.country)));
    loadTextureForSprite(field<engine::Sprite>("flagSprite"), officerText::flagImage(stats.country));
    setStringForLabel("rightTopLabelV_2",
                      std::to_string(stats.level) + "/" + std::to_string(model.getOfficerMaxLv()));
    setStringForLabel("rightTopLabelV_3", std::to_string(stats.Quality));
    std::string goodAt;
    // The comma is added only once the text is non-empty, so one class stands alone and two read
    // as "A, B".
    for (const auto& type : engine::arrayOr(engine::member(row, "goodAt")))
        goodAt += (goodAt.empty() ? "" : ", ") + getlocal("tank_type_" + engine::valueText(type));
    setStringForLabel("rightTopLabelV_4", goodAt);
    // Row 5 keeps its value label blank, because its figures go on the bar through
    // rightTop5Percent.
    setStringForLabel("rightTopLabelV_5", "");
    // The pieces against the next promotion's cost; a full bar at the last promotion.
    const long long step = stats.change + 1;
    // Positions are counted from 1: an officer with no promotion yet has change 0 and reads the
    // first cost.
    const auto cost = engine::numberOf(listAt(engine::member(row, "promoteCost"), step));
    // A step lacking either a cost or a bonus type counts as past the end. When last is false,
    // cost holds a number, and the reads of *cost below depend on that.
    const bool last = !cost || listAt(engine::member(row, "changeAddId"), step).is_null();
    const double held = engine::numberOr(engine::member(model.getPinfo(), officerId_), 0);
    double percent = 100;
    // 30 pieces against a cost of 40 give 75 percent, while 50 against 40 would give 125 and is
    // held at 100. A cost of 0 skips the division and leaves the bar full.
    if (!last && *cost > 0) percent = std::min(100.0, held / *cost * 100);
    if (auto* bar = field<engine::ProgressTimer>("rightTop5LoadingBar")) bar->setPercentage(percent);
    setStringForLabel("rightTop5Percent", last ? getlocal("officer_max") : whole(held) + "/" + whole(*cost));
}

// Mode 0 answers from the line-up position and does not ask where the officer itself serves; any
// other mode asks the officer model by id. The result may be empty in both cases.
std::optional<std::string> OfficerDetailedTopUi::servingShip() const {
    if (mode_ == 0)
        return idText(engine::member(listAt(Formation::instance().getFormationData(), positionIndex_), "id"));
    return Officer::instance().getLoadForByOfficerId(officerId_);
}

void OfficerDetailedTopUi::fillShip() {
    const auto ship = servingShip();
    const nlohmann::json* record = ship ? Tank::instance().getTankById(*ship) : nullptr;
    // An empty type stands for both no ship and no record, so the next line needs a single test
    // for them.
    const std::string type = record ? engine::valueText(engine::member(*record, "tanktype")) : std::string();
    // The ship counts only if its type also has a row in tankCfg; otherwise the panel falls back
    // to the no-ship label.
    const bool serving = !type.empty() && tankCfg::get(type).is_object();
    // These four parts and the no-ship label are switched oppositely on every fill, so a refill
    // works in either direction when the ship changes.
    for (const char* name : {"paperIconUi", "shipFlagSprite", "labelTankName", "labelTankDesc"})
        setShown(field(name), serving);
    setShown(field("rightBottomLabelTank"), !serving);
    // Past this point ship holds a value, since a non-empty type can come only from a record found
    // by that id. The *ship below relies on this return.
    if (!serving) return;
    if (auto* icon = dynamic_cast<ShipCard*>(findField("paperIconUi")))
        icon->showBlueprintShip(engine::valueText(engine::member(tankCfg::get(type), "paperId")));
    loadTextureForSprite(field<engine::Sprite>("shipFlagSprite"), Tank::getFlagImage(type));
    // The name is asked for by ship instance, while the flag, blueprint and class come from the
    // ship's type.
    setStringForLabel("labelTankName", Tank::instance().getTankNameWithChange(*ship));
    setStringForLabel(
        "labelTankDesc",
        getlocal(
            "officer_ship_desc",
            {getlocal("tank_type_" + engine::valueText(engine::member(tankCfg::get(type), "tankType")))}));
}

void OfficerDetailedTopUi::fillSpecialties() {
    auto& model = Officer::instance();
    const auto& row = officerCfg::get(officerId_);
    const auto& limits = engine::member(row, "activeLvLimit");
    std::string classes;
    for (const auto& type : engine::arrayOr(engine::member(row, "goodAt")))
        classes += (classes.empty() ? "" : ", ") + getlocal("tank_type_" + engine::valueText(type));
    // n selects the table fields (goodAt1Type and goodAt1Value, then goodAt2Type and
    // goodAt2Value), the level limit and the labels.
    for (long long n = 1; n <= 2; ++n) {
        const std::string prefix = "goodAt" + std::to_string(n);
        const std::string bonus =
            bonusText(engine::wholeOr(engine::member(row, prefix + "Type"), 0, "goodAtType"),
                      engine::numberOr(engine::member(row, prefix + "Value"), 0));
        const std::string level = whole(engine::numberOr(listAt(limits, n), 0));
        // The first specialty's condition names its level and the officer's country, the second's
        // its level and the classes joined above.
        const std::string condition =
            n == 1
                ? getlocal("officer_specialty_country",
                           {level, getlocal("country_" + std::to_string(officerText::country(officerId_)))})
                : getlocal("officer_specialty_class", {level, classes});
        const std::string left = "specialtyLabel_" + std::to_string(n);
        // Bonuses use labels 1 and 2 and conditions 3 and 4, so n = 2 fills specialtyLabel_2 and
        // specialtyLabel_4. Label 5 is the footer.
        const std::string right = "specialtyLabel_" + std::to_string(n + 2);
        setStringForLabel(left, bonus);
        setStringForLabel(right, condition);
        const auto colour = model.getOfficerSpecialtyOpen(officerId_, n) ? officerText::litColour()
                                                                         : officerText::kUnlitColour;
        paint(field<engine::Label>(left), colour);
        paint(field<engine::Label>(right), colour);
    }
    setStringForLabel("specialtyRightTitle", std::to_string(model.getOfficerSpecialtyNum(officerId_)) + "/2");
    setStringForLabel("specialtyLabel_5",
                      getlocal("officer_specialty_footer", {whole(engine::numberOr(listAt(limits, 1), 0)),
                                                            whole(engine::numberOr(listAt(limits, 2), 0))}));
}

void OfficerDetailedTopUi::fillPromotions() {
    auto& model = Officer::instance();
    const auto& row = officerCfg::get(officerId_);
    // Clamps the configured maximum to 0 to 5: 3 stays 3, 8 becomes 5, -1 becomes 0, and a missing
    // setting gives 5.
    const long long shown = std::max<long long>(
        0, std::min<long long>(kShownPromotions, engine::wholeOr(gameCfg::get("officermaxpromote"),
                                                                 kShownPromotions, "officermaxpromote")));
    // Runs over all five labels and not just the shown ones, because those beyond the maximum must
    // be hidden.
    for (long long i = 1; i <= kShownPromotions; ++i) {
        const std::string name = "promotionLabel" + std::to_string(i);
        const auto& type = listAt(engine::member(row, "changeAddId"), i);
        setShown(field(name), i <= shown && !type.is_null());
        // Without a bonus type there is no line to write. A label hidden only by the maximum is
        // still filled.
        if (type.is_null()) continue;
        setStringForLabel(
            name,
            getlocal("officer_promotion_line",
                     {i, bonusText(engine::wholeOr(type, 0, "changeAddId"),
                                   engine::numberOr(listAt(engine::member(row, "changeAddValue"), i), 0))}));
        paint(field<engine::Label>(name), model.getOfficerPromotionOpen(officerId_, i)
                                              ? officerText::litColour()
                                              : officerText::kUnlitColour);
    }
    // The total is the clamped maximum, even if the officer's own table row lists fewer
    // promotions.
    setStringForLabel("promotionInfoRightTitle",
                      std::to_string(model.getOfficerPromotionNum(officerId_)) + "/" + std::to_string(shown));
    setStringForLabel(
        "promotionLabel6",
        getlocal("officer_promotion_footer",
                 {whole(engine::numberOr(listAt(engine::member(row, "activeLvLimit"), 1), 0)),
                  whole(engine::numberOr(listAt(engine::member(row, "activeLvLimit"), 2), 0))}));
}

void OfficerDetailedTopUi::changeButtonClick() {
    // The callback is empty until the dialog sets one, and calling an empty std::function would
    // throw.
    if (onChangeButton_) onChangeButton_();
}

void OfficerDetailedTopUi::rightTop5ButtonClick() {
    CommonDescDialog(getlocal("officer_piece_title"), getlocal("officer_piece_desc"));
}
