/*
 * Loads one ship, or one catalogue type, into stored fields and draws the detail cell's labels
 * from them. The two setters are the entry points: each fills the name, level, refit level,
 * quality, country, skill ids and attributes, hands the ship to the big card and ends in
 * setTankDetailInfo. That method refreshes a fleet ship's basic facts, then has the values, skills
 * and refit rows drawn in turn. The attributes are a JSON object whose attack key, dm1 or dm2, has
 * to be chosen alike where it is filled and where it is drawn.
 */
#include "app/ui/camp/CampTankDetailUi.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/ShipSkill.h"
#include "app/models/SwitchRecord.h"
#include "app/models/TankAttrFunc.h"
#include "app/ui/camp/CampTankBigUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampTankDetailUi);
// The account's leader ship, as the ship detail dialog shows it.
static const DevOpener devOpener{"CampTankDetailUi",
                                 {.arguments = {{"tankInstanceId", DevOpener::Kind::Text}},
                                  .sample = "2001",
                                  .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                                      // listAt counts from 1 here, so index 1 is the single
                                      // declared argument, the ship's instance id.
                                      auto detail = BaseUi::make<CampTankDetailUi>();
                                      detail->setTankInstanceId(engine::valueText(listAt(args, 1)));
                                      return detail;
                                  }}};

namespace {

const engine::Color4B kReached{33, 190, 98, 255};
const engine::Color4B kWhite{255, 255, 255, 255};
const engine::Color3B kSkillTypeColour{42, 144, 255};
constexpr int kSkillTypeSize = 22;
constexpr double kValueGap = 10;
constexpr double kStarGap = 25;
// The attack's place among the nine rows; it has to follow the order of the values array in
// drawValues, where attack stands sixth.
constexpr int kAttackRow = 6;

// The width of a text in the label's font and size.
double textWidth(const engine::Label& like, const std::string& text) {
    // A throwaway label does the measuring, so the visible label keeps its own text.
    auto probe = engine::Label::create(text, like.fontName(), like.fontSize());
    return probe->contentSize().width;
}

}  // namespace

CampTankDetailUi::CampTankDetailUi() : BaseListViewCellUi(uiPath("camp", "CampTankDetailUi")) {}

void CampTankDetailUi::bindLocalString() {
    // Caption keys in row order, which must match the values array in drawValues. The sixth is
    // only a starting text, since drawValues sets the attack caption again by attack kind.
    static const char* const names[] = {"type_str",        "camp_countryFont", "class",
                                        "level",           "tank_add_type_9",  "tank_add_type_1",
                                        "tank_add_type_5", "tank_add_type_7",  "tank_add_type_23"};
    for (int row = 1; row <= 9; ++row)
        setLocalStringForLabel("textLabel" + std::to_string(row), names[row - 1]);
    setLocalStringForLabel("skillParamLabel", "skill");
    setLocalStringForLabel("changeTitle", "changeEffect");
}

// Fills the cell from the catalogue alone. The instance id and models of a fleet ship shown
// earlier are dropped, so tankInstanceId() no longer reports that ship.
void CampTankDetailUi::setTankId(const std::string& tankId) {
    tankId_ = tankId;
    tankInstanceId_.reset();
    isOtherTank_ = false;
    models_.reset();
    tankName_ = getlocal("tank" + tankId);
    tankLevel_ = 1;
    tankChangeLevel_ = 0;
    tankQuality_ = static_cast<int>(tankCfg::quality(tankId).value_or(1));
    const nlohmann::json& row = tankCfg::get(tankId);
    tankCountry_ = engine::valueText(engine::member(row, "country"));
    for (int skill = 1; skill <= kSkills; ++skill)
        tankSkillIds_[skill - 1] = engine::valueText(engine::member(row, "s" + std::to_string(skill)));
    // Level 1 and refit level 0 agree with tankLevel_ and tankChangeLevel_ set above, so the
    // attribute rows fit the level row.
    tankAttr_ = TankAttrFunc::getTankBaseAttr(tankId, 1, 0);
    showType_ = 2;
    // The card is optional: a field that is absent or of another class casts to null, and the
    // labels are still drawn.
    if (auto* card = dynamic_cast<CampTankBigUi*>(findField("campTankBigUi"))) {
        card->setShowType(CampTankBigUi::kShipType);
        card->setTankType(tankId);
    }
    setTankDetailInfo();
}

void CampTankDetailUi::setTankInstanceId(const std::string& tankInstanceId, bool isOtherTank) {
    // Built anew on each call, because the choice between own and mirror models is made at
    // construction.
    models_.emplace(isOtherTank);
    const nlohmann::json* ship = models_->getTankById(tankInstanceId);
    // An unknown id leaves the labels as they were drawn. With models_ emptied, a later
    // setTankDetailInfo redraws the stored fields without reading a ship again.
    if (!ship) {
        engine::log("CampTankDetailUi: no ship ", tankInstanceId, isOtherTank ? " in the viewed fleet" : "");
        models_.reset();
        return;
    }
    tankInstanceId_ = tankInstanceId;
    isOtherTank_ = isOtherTank;
    tankId_ = engine::valueText(engine::member(*ship, "tanktype"));
    if (auto* card = dynamic_cast<CampTankBigUi*>(findField("campTankBigUi"))) {
        card->setShowType(CampTankBigUi::kOwnShip);
        // The card reads only the player's own ships; another player's ship shows by its type.
        if (isOtherTank)
            card->setTankType(tankId_);
        else
            card->setTankInstanceId(tankInstanceId);
    }
    tankName_ = models_->getTankNameWithChange(tankInstanceId);
    tankLevel_ = engine::wholeOr(engine::member(*ship, "level"), 1, "level");
    tankChangeLevel_ = engine::wholeOr(engine::member(*ship, "change"), 0, "change");
    tankQuality_ = models_->getQualityByInstanceId(tankInstanceId).value_or(1);
    tankCountry_ = engine::valueText(engine::member(tankCfg::get(tankId_), "country"));
    for (int skill = 1; skill <= kSkills; ++skill)
        tankSkillIds_[skill - 1] = CampModels::skillOf(*ship, skill);
    // Anything but an object here means there is no line-up slot to read, and the total attributes
    // are used instead.
    const nlohmann::json& slot = models_->entry(models_->getPositionIndex(tankInstanceId));
    if (slot.is_object()) {
        const nlohmann::json& fight = engine::member(slot, "fightattr");
        // The slot holds a single attack figure, dm, which is filed under the key drawValues will
        // ask for: dm1 for atkType 1, dm2 otherwise. Under the wrong key the attack row would show
        // 0.
        const bool gun = tankCfg::number(tankId_, "atkType") == 1;
        tankAttr_ = {{"hp", engine::member(fight, "hp")},
                     {gun ? "dm1" : "dm2", engine::member(fight, "dm")},
                     {"df1", engine::member(fight, "df1")},
                     {"df2", engine::member(fight, "df2")},
                     {"spd", engine::member(fight, "spd")}};
    } else {
        // The argument is the instance id, although the function's name speaks of a tank id.
        // Without a result the empty object makes the rows from hit points to speed read 0.
        tankAttr_ = TankAttrFunc::getTankTotalAttrByTankId(tankInstanceId).value_or(nlohmann::json::object());
    }
    setTankDetailInfo();
}

double CampTankDetailUi::attribute(const char* name) const {
    // A key missing from tankAttr_ reads as 0, so drawValues needs no checks of its own.
    return engine::numberOr(engine::member(tankAttr_, name), 0);
}

void CampTankDetailUi::setTankDetailInfo() {
    // Attributes and skill ids are not read again here; they change only through the setters, so
    // showing new ones takes another setter call. A ship no longer found keeps its last known
    // values.
    if (showType_ == 1 && models_ && tankInstanceId_) {
        if (const nlohmann::json* ship = models_->getTankById(*tankInstanceId_)) {
            tankLevel_ = engine::wholeOr(engine::member(*ship, "level"), 1, "level");
            tankChangeLevel_ = engine::wholeOr(engine::member(*ship, "change"), 0, "change");
            tankName_ = models_->getTankNameWithChange(*tankInstanceId_);
            tankQuality_ = models_->getQualityByInstanceId(*tankInstanceId_).value_or(tankQuality_);
        }
    }
    if (auto* name = field<engine::Label>("shipNameLabel")) {
        name->setString(tankName_);
        const engine::Color3B colour = getQualityColor(tankQuality_);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    drawValues();
    drawSkills();
    drawRefitRows();
}

void CampTankDetailUi::drawValues() {
    const bool gun = tankCfg::number(tankId_, "atkType") == 1;
    // Entry row - 1 belongs to label textLabelVal + row, so inserting a value shifts all those
    // after it. Row 4 sets the ship's level against the player's: level 12 with a player of level
    // 30 gives 12/30.
    const std::string values[] = {
        getlocal("tank_type_" + engine::valueText(engine::member(tankCfg::get(tankId_), "tankType"))),
        getlocal("country_" + tankCountry_),
        std::to_string(tankQuality_),
        std::to_string(tankLevel_) + "/" + std::to_string(Player::instance().level()),
        engine::numberText(attribute("hp")),
        engine::numberText(attribute(gun ? "dm1" : "dm2")),
        engine::numberText(attribute("df1")),
        engine::numberText(attribute("df2")),
        engine::numberText(attribute("spd"))};
    // Set on every draw, since the same cell may be refilled with a ship of the other attack kind.
    setLocalStringForLabel("textLabel" + std::to_string(kAttackRow),
                           gun ? "tank_add_type_1" : "tank_add_type_3");
    for (int row = 1; row <= 9; ++row) {
        setStringForLabel("textLabelVal" + std::to_string(row), values[row - 1]);
        placeValue(row);
    }
    // Done after the loop because the star depends on the new text's width and the value's final
    // place. A value at x 160 that is 12 wide puts the star at 160 + 12 + 25 = 197.
    auto* quality = field("textLabelVal3");
    auto* star = field("qualityStar");
    if (quality && star)
        star->setPosition(quality->position().x + quality->contentSize().width + kStarGap,
                          quality->position().y);
}

void CampTankDetailUi::placeValue(int row) {
    auto* name = field("textLabel" + std::to_string(row));
    // Only x changes, the value keeps its own height: a name at x 150 puts its value at 160.
    auto* value = field("textLabelVal" + std::to_string(row));
    // The names stand right-aligned on one column; each value starts just past its name's right edge.
    if (name && value) value->setPosition(name->position().x + kValueGap, value->position().y);
}

void CampTankDetailUi::drawSkills() {
    // Labels and text keys count skills from 1, the id array from 0.
    for (int skill = 1; skill <= kSkills; ++skill) {
        const std::string& id = tankSkillIds_[skill - 1];
        const nlohmann::json& row = skillCfg::get(id);
        const std::string base = engine::valueText(engine::member(row, "baseSkill"));
        const std::string suffix = std::to_string(skill);
        const std::string type = getlocal("camp_skill_type" + suffix);
        if (auto* name = field<engine::Label>("skillName" + suffix)) {
            // The full text is set before the rich conversion, which receives the label but no
            // text. Only a skill type text holding the [txt mark is converted; others stay plain.
            name->setString(type + ":" + getlocal("skill_" + base));
            if (type.find("[txt") != std::string::npos)
                changeLabel2UiRich(name, kSkillTypeColour, kSkillTypeSize);
        }
        setStringForLabel("levelLabel" + suffix,
                          getlocal("level") + engine::valueText(engine::member(row, "level")) + "/ 10");
        if (auto* text = field<engine::Label>("skillText" + suffix)) {
            // Each description gets the same 600 by 60 box, whatever the length of its text.
            text->setDimensions({600, 60});
            // The third skill takes its figure from leaderValueText, the first two from
            // combatValueText; the figure then fills the placeholder of the description.
            const std::string value =
                skill == kSkills ? ShipSkill::leaderValueText(id) : ShipSkill::combatValueText(id);
            text->setString(getlocal("skill_desc_" + base, {ShipSkill::localValue(value)}));
        }
    }
}

void CampTankDetailUi::drawRefitRows() {
    const nlohmann::json& row = tankCfg::get(tankId_);
    // The two lists run in parallel: entry n of each describes refit level n, the first its
    // attribute type and the second its amount.
    const nlohmann::json& types = engine::member(row, "changeAddId");
    const nlohmann::json& amounts = engine::member(row, "changeAddValue");
    for (int level = 1; level <= kRefitRows; ++level) {
        auto* label = field<engine::Label>("changeParamLabel" + std::to_string(level));
        if (!label) continue;
        const int type = static_cast<int>(engine::wholeOr(listAt(types, level), 0, "changeAddId"));
        const double amount = engine::numberOr(listAt(amounts, level), 0);
        label->setString(getlocal("change") + "+" + std::to_string(level) + ":  " +
                         getlocal("tank_add_type_" + std::to_string(type)) + "+" +
                         gameCfg::attributeValueText(type, amount));
        // The colour marks progress: at refit level 3 rows 1 to 3 are green, rows 4 and 5 white.
        label->setTextColor(level <= tankChangeLevel_ ? kReached : kWhite);
    }
    // The test below uses the type's catalogue quality, not tankQuality_, which for a fleet ship
    // comes from the ship itself.
    auto* evolution = field<engine::Label>("changeParamLabel6");
    if (!evolution) return;
    // Every quality-5 type can evolve while evolution is open, with bonds or without.
    const bool evolves = tankCfg::quality(tankId_).value_or(0) == kEvolvingQuality &&
                         engine::wholeOr(SwitchRecord::instance().get("funRedtank"), 0, "funRedtank") == 1;
    // The row is blanked, not just skipped, because the cell may have shown an evolving type
    // before.
    if (!evolves) {
        evolution->setString("");
        return;
    }
    evolution->setString(getlocal("evolve") + ":  " + getlocal("camp_lineup_evolveEffect"));
    // Refit level 5 still leaves the row white; it turns green from level 6.
    evolution->setTextColor(tankChangeLevel_ > kRefitRows ? kReached : kWhite);
    // Its colon stands under those of the refit rows.
    if (!evolutionRowX_) evolutionRowX_ = evolution->position().x;
    // The shift is counted from the x remembered at the first draw, so repeated redraws do not
    // push the row further each time. If the refit text is 90 wide and the evolution text 60, the
    // row stands 30 to the right of that x.
    evolution->setPosition(*evolutionRowX_ + textWidth(*evolution, getlocal("change") + "+5") -
                               textWidth(*evolution, getlocal("evolve")),
                           evolution->position().y);
}
