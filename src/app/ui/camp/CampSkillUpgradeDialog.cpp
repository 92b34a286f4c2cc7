#include "app/ui/camp/CampSkillUpgradeDialog.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/buffCfg.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/managers/AudioManger.h"
#include "app/models/CampModels.h"
#include "app/models/Formation.h"
#include "app/models/Player.h"
#include "app/models/ShipSkill.h"
#include "app/models/Storage.h"
#include "app/models/Tank.h"
#include "app/scenes/MainScene.h"
#include "app/ui/camp/controller/CampController.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetMoreDialog.h"
#include "app/ui/lead/UserLeadLayer.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ProgressTimer.h"

REGISTER_CLASS(BaseUi, CampSkillUpgradeDialog, std::string, int);
// The ship is an instance id, which stays a text on the command line.
static const DevOpener devOpener{
    "CampSkillUpgradeDialog",
    {.arguments = {{"tankId", DevOpener::Kind::Text}, {"skillIndex", DevOpener::Kind::Number}},
     .sample = "2001,1"}};

namespace {

const engine::Color3B kHeaderColour{255, 255, 255};
constexpr int kHeaderSize = 24;

std::string tileName(int index) {
    return "skill" + std::to_string(index) + "_CampSkillUpgradeLeftCellUi";
}

int qualityOf(const nlohmann::json* row) {
    return row ? static_cast<int>(engine::wholeOr(engine::member(*row, "quality"), 1, "quality")) : 1;
}

std::string baseSkillOf(const nlohmann::json* row) {
    return row ? engine::valueText(engine::member(*row, "baseSkill")) : std::string();
}

// The tile's level of ten and its name in the colour of the skill's quality, which an upgrade changes.
void drawTileLevel(BaseUi& tile, const nlohmann::json* row) {
    if (auto* level = dynamic_cast<engine::Label*>(tile.findField("levelLabel")))
        level->setString(engine::numberText(row ? engine::numberOr(engine::member(*row, "level"), 0) : 0) +
                         "/10");
    if (auto* name = dynamic_cast<engine::Label*>(tile.findField("skillNameLabel"))) {
        const engine::Color3B colour = getQualityColor(qualityOf(row));
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
}

}  // namespace

CampSkillUpgradeDialog::CampSkillUpgradeDialog(std::string tankId, int skillIndex)
    : BaseDialog(uiPath("camp", "CampSkillUpgradeDialog")),
      tankId_(std::move(tankId)),
      // A slot outside 1 to 3 would read past the ship's skill list.
      skillIndex_(std::clamp(skillIndex, 1, kSkills)) {
    FLEET_HANDLERS(CampSkillUpgradeDialog, upgradeButtonClick, autoUpgradeButtonClick, getSkillButtonClick);
    setHandler("skill1ButtonClick", [this] { selectSkill(1); });
    setHandler("skill2ButtonClick", [this] { selectSkill(2); });
    setHandler("skill3ButtonClick", [this] { selectSkill(3); });
}

void CampSkillUpgradeDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) {
        frame->setBackGroundVisible(true);
        frame->setTitle(getlocal("skill"));
    }
    setLocalStringForLabel("lbTitleBotton", "camp_skill_upgrade_title");
    setLocalStringForLabel("levelTitleLabel", "camp_current_level");
    setLocalStringForLabel("levelTitleLabel2", "camp_next_level");
    setLocalStringForLabel("contentUnder", "camp_skill_upgrade_tips2");
    setLocalStringForLabel("proficiencyTitleLabel", "camp_skill_proficiency");
    setLocalStringForLabel("contentTitleLabel", "camp_skill_desc");
    setLocalStringForLabel("attrAddTitleLabel", "attr_add");
    setStringForLabel("costTitleLabel", getlocal("cost") + ":");
    setStringForLabel("ownTitleLabel", getlocal("own") + ":");
    setLocalStringForButton("upgradeButton", "upgrade");
    setLocalStringForButton("autoUpgradeButton", "autoUpgrade");
    setLocalStringForButton("getSkillButton", "getMoreTankSkillUpgradeItem");
    // The link's underline spans its title exactly.
    if (auto* link = field<engine::Button>("getSkillButton"))
        link->setContentSize(link->titleLabel().contentSize());
    setStringForLabel("resetTimeLabel", "");
    setLocalStringForLabel("lbTitleTop", "camp_skill_desc");

    for (int index = 1; index <= kSkills; ++index)
        if (auto* tile = dynamic_cast<BaseUi*>(findField(tileName(index)))) writeTile(*tile, tankId_, index);

    const Skill selected = skillAt(skillIndex_);
    const double max = selected.row ? engine::numberOr(engine::member(*selected.row, "profMax"), 0) : 0;
    shownPercent_ = max > 0 ? std::clamp(selected.proficiency / max * 100, 0.0, 100.0) : 0;
    setFlameRunning(false);
    placeFlame();
    // The flash rests invisible at its first frame until a success plays it.
    if (auto* timeline = animation()) timeline->gotoFrameAndPause(0);
}

CampSkillUpgradeDialog::Skill CampSkillUpgradeDialog::skillOf(const std::string& tankId, int index) {
    Skill skill;
    const nlohmann::json* ship = Tank::instance().getTankById(tankId);
    if (!ship) return skill;
    skill.id = CampModels::skillOf(*ship, index);
    skill.proficiency = CampModels::proficiencyOf(*ship, index);
    if (skillCfg::has(skill.id)) skill.row = &skillCfg::get(skill.id);
    return skill;
}

CampSkillUpgradeDialog::Skill CampSkillUpgradeDialog::skillAt(int index) const {
    Skill skill = skillOf(tankId_, index);
    if (!skill.row && !skill.id.empty()) noteMissing("skill", skill.id);
    return skill;
}

void CampSkillUpgradeDialog::writeTile(BaseUi& tile, const std::string& tankId, int index) {
    const Skill skill = skillOf(tankId, index);
    if (auto* name = dynamic_cast<engine::Label*>(tile.findField("skillNameLabel")))
        name->setString(skill.row ? getlocal("skill_" + baseSkillOf(skill.row)) : "");
    if (skill.row)
        loadTextureForSprite(dynamic_cast<engine::Sprite*>(tile.findField("skillIconSprite")),
                             Formation::getSkillIcon(skill.id));
    setSpriteByQuality(tile.findField("qualityBgSprite"), qualityOf(skill.row));
    drawTileLevel(tile, skill.row);
}

void CampSkillUpgradeDialog::noteMissing(const std::string& what, const std::string& id) const {
    if (!loggedMissing_.insert(what + id).second) return;
    engine::log("CampSkillUpgradeDialog: no ", what, " row ", id, "; its value shows as 0");
}

std::string CampSkillUpgradeDialog::valueText(int index, const std::string& skillId, bool next) const {
    if (index != kLeaderSkill)
        return next ? ShipSkill::nextCombatValueText(skillId) : ShipSkill::combatValueText(skillId);
    const std::optional<std::string> shown = next ? ShipSkill::nextSkill(skillId) : std::optional(skillId);
    if (shown) {
        const auto buff = idText(engine::member(skillCfg::get(*shown), "buff"));
        if (!buff || !buffCfg::has(*buff)) noteMissing("buff", buff.value_or("of skill " + *shown));
    }
    return next ? ShipSkill::nextLeaderValueText(skillId) : ShipSkill::leaderValueText(skillId);
}

std::string CampSkillUpgradeDialog::description(const Skill& skill, const std::string& value) const {
    return getlocal("skill_desc_" + baseSkillOf(skill.row), {"[color=" + std::string(kValueColour) + "]" +
                                                             ShipSkill::localValue(value) + "[/color]"});
}

void CampSkillUpgradeDialog::fastTick(double dt) {
    const Skill skill = skillAt(skillIndex_);
    const nlohmann::json* row = skill.row;
    const bool hasNext = ShipSkill::nextSkill(skill.id).has_value();

    setStringForLabel("level1Label", row ? engine::valueText(engine::member(*row, "level")) : "");
    setStringForLabel("level2Label",
                      hasNext ? engine::numberText(engine::numberOr(engine::member(*row, "level"), 0) + 1)
                              : std::string("Max"));
    setShown(field("ArrowGreen1"), hasNext);

    const std::string current = valueText(skillIndex_, skill.id, false);
    const std::string next = valueText(skillIndex_, skill.id, true);
    setStringForLabel("attrAdd1Label", current);
    setStringForLabel("attrAdd2Label", next);
    const std::string currentText = description(skill, current);
    const std::string nextText = description(skill, next);
    onValueChange("current", currentText, [this, &currentText] {
        if (auto* label = field<engine::Label>("skillContentLabel")) {
            label->setString(currentText);
            changeLabel2Rich(label);
        }
    });
    onValueChange("next", nextText, [this, &nextText] {
        if (auto* label = field<engine::Label>("skillContentLabel2")) {
            label->setString(nextText);
            changeLabel2Rich(label);
        }
    });

    if (drawnSkillId_ != skill.id) {
        drawnSkillId_ = skill.id;
        if (auto* header = field<engine::Label>("lbTitleTop")) {
            header->setString(getlocal("skill_" + baseSkillOf(row)) +
                              getlocal("camp_skill_type" + std::to_string(skillIndex_)));
            changeLabel2UiRich(header, kHeaderColour, kHeaderSize);
        }
        const double max = row ? engine::numberOr(engine::member(*row, "profMax"), 0) : 0;
        shownPercent_ = max > 0 ? std::clamp(skill.proficiency / max * 100, 0.0, 100.0) : 0;
        placeFlame();
        if (isAutoUpgrade_) stopAutoUpgrade();
    }
    drawBar(skill, dt);

    setStringForLabel("costLabel", row ? engine::valueText(engine::member(*row, "upgradeCostCount")) : "0");
    const std::string item = row ? engine::valueText(engine::member(*row, "upgradeCostItem")) : std::string();
    setStringForLabel(
        "ownLabel",
        engine::numberText(static_cast<double>(item.empty() ? 0 : Storage::instance().getItemNumById(item))));
    drawTiles();
}

void CampSkillUpgradeDialog::drawBar(const Skill& skill, double dt) {
    const double max = skill.row ? engine::numberOr(engine::member(*skill.row, "profMax"), 0) : 0;
    setStringForLabel("progressLabel", engine::numberText(skill.proficiency) + "/" + engine::numberText(max));
    // A maximum of 0 leaves the bar empty rather than dividing by it.
    const double real = max > 0 ? std::clamp(skill.proficiency / max * 100, 0.0, 100.0) : 0;
    if (shownPercent_ > real) {
        // A fall is shown at once.
        shownPercent_ = real;
        placeFlame();
    } else if (shownPercent_ < real) {
        shownPercent_ = std::min(real, shownPercent_ + kRiseSpeed * dt);
        if (!flameRunning_) setFlameRunning(true);
        flameTimer_ = 0;
        placeFlame();
    } else if (flameRunning_) {
        flameTimer_ += dt;
        if (shownPercent_ == 0 || flameTimer_ >= kFlameAfterRest) setFlameRunning(false);
    }
    if (auto* bar = field<engine::ProgressTimer>("LoadingBar")) bar->setPercentage(shownPercent_);
}

void CampSkillUpgradeDialog::placeFlame() {
    auto* bar = field("LoadingBar");
    auto* flame = field("skillUpgradeParticle");
    if (!bar || !flame) return;
    const double width = bar->contentSize().width * bar->scaleX();
    flame->setPosition(bar->position().x - width / 2 + width * shownPercent_ / 100, bar->position().y);
}

void CampSkillUpgradeDialog::setFlameRunning(bool running) {
    flameRunning_ = running;
    flameTimer_ = 0;
    auto* flame = dynamic_cast<engine::ParticleSystem*>(findField("skillUpgradeParticle"));
    if (!flame) return;
    if (running)
        flame->resetSystem();
    else
        flame->stopSystem();
}

void CampSkillUpgradeDialog::drawTiles() {
    for (int index = 1; index <= kSkills; ++index) {
        auto* tile = dynamic_cast<BaseUi*>(findField(tileName(index)));
        if (!tile) continue;
        const Skill skill = skillAt(index);
        const int quality = qualityOf(skill.row);
        if (auto* frame = dynamic_cast<engine::Sprite*>(tile->findField("qualityBgSprite"));
            frame && onValueChange(tileName(index) + "quality", quality))
            loadTextureForSprite(frame, getQualityBg(1, quality));
        drawTileLevel(*tile, skill.row);
    }
    if (drawnIndex_ == skillIndex_) return;
    drawnIndex_ = skillIndex_;
    for (int index = 1; index <= kSkills; ++index)
        if (auto* tile = dynamic_cast<BaseUi*>(findField(tileName(index))))
            setShown(tile->findField("skillSelectedSprite"), index == skillIndex_);
}

void CampSkillUpgradeDialog::selectSkill(int index) {
    skillIndex_ = index;
}

bool CampSkillUpgradeDialog::isLeaderOfLineup() const {
    const CampModels own(false);
    return engine::boolOr(engine::member(own.entry(own.getPositionIndex(tankId_)), "leader"), false);
}

void CampSkillUpgradeDialog::confirmLeaderSkill(std::function<void()> go) {
    if (skillIndex_ != kLeaderSkill || isLeaderOfLineup() || skillAt(kLeaderSkill).proficiency > 0) {
        go();
        return;
    }
    // The question may outlive the dialog it asks for.
    auto confirmed = guarded(std::move(go));
    CommonDialogTool::dialog(getlocal("camp_skill_type3"),
                             getlocal("camp_skill_no_leader_upgrade_leader_skill"),
                             [confirmed](CommonDialog& box) {
                                 box.close();
                                 confirmed();
                             });
}

void CampSkillUpgradeDialog::upgradeButtonClick() {
    if (isAutoUpgrade_) return;
    AudioManger::instance().playSound(kSound);
    confirmLeaderSkill([this] {
        CampController::instance().TankSkillUpgrade(
            engine::Lifetime::of(weak_from_this()), tankId_, skillIndex_, false, [] { advanceTutorial(); },
            [this] {
                playFlash();
                advanceTutorial();
            });
    });
}

void CampSkillUpgradeDialog::autoUpgradeButtonClick() {
    if (isAutoUpgrade_) {
        stopAutoUpgrade();
        return;
    }
    confirmLeaderSkill([this] {
        isAutoUpgrade_ = true;
        CampController::instance().SetAutoUpgrade(true);
        setLocalStringForButton("autoUpgradeButton", "camp_skill_stopAutoUpgrade");
        CampController::instance().TankSkillUpgrade(
            engine::Lifetime::of(weak_from_this()), tankId_, skillIndex_, true,
            [this] {
                setLocalStringForButton("autoUpgradeButton", "autoUpgrade");
                isAutoUpgrade_ = false;
            },
            [this] {
                playFlash();
                setLocalStringForButton("autoUpgradeButton", "autoUpgrade");
                isAutoUpgrade_ = false;
            });
    });
}

void CampSkillUpgradeDialog::stopAutoUpgrade() {
    CampController::instance().SetAutoUpgrade(false);
    isAutoUpgrade_ = false;
    setLocalStringForButton("autoUpgradeButton", "autoUpgrade");
}

void CampSkillUpgradeDialog::getSkillButtonClick() {
    BaseUi::make<CommonGetMoreDialog>(kGetMoreSkillBooks)->show();
}

void CampSkillUpgradeDialog::playFlash() {
    playCCSAction(0, kFlashFrames, false);
}

void CampSkillUpgradeDialog::advanceTutorial() {
    const auto step = Player::instance().tutorial().value();
    if (step != 5 && step != 6) return;
    auto running = engine::Director::instance().runningScene();
    auto* lead =
        running ? dynamic_cast<UserLeadLayer*>(running->getChildByTag(MainScene::kLeadTag)) : nullptr;
    if (!lead) return;
    lead->setLeadData();
    if (lead->touchnode) lead->touchnode->setVisible(false);
    if (lead->ColorNode) lead->ColorNode->setVisible(true);
    lead->ClickOrNo = false;
}

void CampSkillUpgradeDialog::onExit() {
    BaseDialog::onExit();
    CampController::instance().SetAutoUpgrade(false);
    isAutoUpgrade_ = false;
}
