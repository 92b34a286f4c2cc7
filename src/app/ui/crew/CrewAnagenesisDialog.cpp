/*
 * Shows a crew member before and after a quality rise. The constructor only stores the member's id
 * and its new quality. bindLocalString() then reads the level and rank from the owned record,
 * works out both attribute values at the two qualities, puts in the two heads and hands over to
 * showSpecialty(). The quality passed in must be the one after the rise, because the old one is
 * always taken as one less.
 */
#include "app/ui/crew/CrewAnagenesisDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/dev/DevOpener.h"
#include "app/ui/crew/CrewIconHeadCell.h"
#include "app/ui/crew/CrewIconSkillUi.h"
#include "app/ui/crew/CrewRules.h"
#include "app/ui/crew/CrewSpecialtyCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

// Made by name with [{Cid, Quality}] or [crew id, quality].
const engine::ClassRegistrar<BaseUi> registrar{
    "CrewAnagenesisDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        const nlohmann::json& first = listAt(args, 1);
        // Both argument forms end as the same object, so the constructor has one shape to read.
        // ["c101", 3] becomes Cid "c101" with Quality 3.
        return BaseUi::make<CrewAnagenesisDialog>(
            first.is_object() ? first : nlohmann::json{{"Cid", first}, {"Quality", listAt(args, 2)}});
    }};
const DevOpener devOpener{
    "CrewAnagenesisDialog",
    {.arguments = {{"crewId", DevOpener::Kind::Text}, {"quality", DevOpener::Kind::Number}},
     .sample = "c101,3"}};

namespace {

// Adds the node in the middle of the panel; a null panel is skipped, so a layout without it loses
// only the picture.
void putCentred(engine::Node* panel, const std::shared_ptr<engine::Node>& node) {
    if (!panel) return;
    node->setAnchorPoint({0.5, 0.5});
    node->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
    panel->addChild(node);
}

}  // namespace

CrewAnagenesisDialog::CrewAnagenesisDialog(const nlohmann::json& data)
    : BaseDialog(uiPath("crew", "CrewAnagenesisDialog")),
      ShowCrewId_(engine::textOr(engine::member(data, "Cid"))),
      ShowCrewQuality_(engine::wholeOr(engine::member(data, "Quality"), 0, "Quality")) {}

void CrewAnagenesisDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(frameUi()))
        frame->setTitle(getlocal("CrewAnagenesisTitle"));
}

void CrewAnagenesisDialog::bindLocalString() {
    const std::string& id = ShowCrewId_;
    const long long q = ShowCrewQuality_;
    crewAddType1_ = CrewRules::attributeType(id, 1);
    crewAddType2_ = CrewRules::attributeType(id, 2);
    const nlohmann::json& held = CrewRules::owned(id);
    // A member without an owned record counts as level 1 and rank 1, so the values below can still
    // be computed.
    ShowLevel_ = engine::wholeOr(engine::member(held, "level"), 1, "level");
    ShowRank_ = engine::wholeOr(engine::member(held, "rank"), 1, "rank");

    setStringForLabel("addType1", CrewRules::caption("tank_add_type_" + std::to_string(crewAddType1_)));
    setStringForLabel("addType2", CrewRules::caption("tank_add_type_" + std::to_string(crewAddType2_)));
    // Level and rank are the same on both sides, so the difference shown comes from quality alone.
    // With a new quality of 3, the plain labels get the values at 2 and the labels ending in _1
    // and _2 those at 3.
    auto value = [&](int k, long long quality) {
        return CrewRules::valueText(CrewRules::attributeValue(id, k, quality, ShowLevel_, ShowRank_));
    };
    setStringForLabel("addTypeNumber1", value(1, q - 1));
    setStringForLabel("addTypeNumber2", value(2, q - 1));
    setStringForLabel("addTypeNumber1_1", value(1, q));
    setStringForLabel("addTypeNumber2_2", value(2, q));

    for (auto [panel, quality] : {std::pair{"Head1Panel", q - 1}, {"Head2Panel", q}}) {
        CrewIconHeadCell::Params params;
        params.type = 4;
        params.id = id;
        params.quality = static_cast<int>(quality);
        putCentred(field(panel), CrewIconHeadCell::create(params));
    }
    setLocalStringForLabel("noSkillLock", "crew_noLockSkill");
    showSpecialty();
}

void CrewAnagenesisDialog::showSpecialty() {
    const std::string& id = ShowCrewId_;
    std::string key;
    // Only a specialty tied to exactly the new quality counts, and the first match wins; one
    // unlocked at a lower quality is not announced again.
    for (const auto& [candidate, quality] : CrewRules::specialties(id))
        if (quality == ShowCrewQuality_) {
            key = candidate;
            break;
        }
    setShown(findField("noSkillLock"), key.empty());
    setShown(findField("skillPanel"), !key.empty());
    if (key.empty()) return;
    const nlohmann::json& state = engine::member(engine::member(CrewRules::owned(id), "skill"), key);
    // The skill level is the first entry of the state stored under this key, or 1 when nothing is
    // stored yet.
    const long long level = engine::wholeOr(listAt(state, 1), 1, "skill level");
    setLocalStringForLabel("lockSkill", "crew_LockSkill");
    setStringForLabel("skillName", getlocal("crewSkillName_" + key));
    setStringForLabel("skillDesc", getCrewSkilDescLable(key, level));
    setStringForLabel("skillLv", getlocal("levelEN") + " " + std::to_string(level));
    CrewRules::placeAfter(field("skillLv"), field("skillName"));
    putCentred(field("skillIconPanel"), BaseUi::make<CrewIconSkillUi>(key, ShowCrewQuality_, false));
}
