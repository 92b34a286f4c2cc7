/*
 * Shows one specialty row and sends its upgrade request, with the crew model as the only source of
 * level and state. Binding blanks the labels, reads the member's state for an owned row, and only
 * then builds the icon, because the icon is given the lock flag. From then on each tick copies the
 * model into `pLvValue_`, `useful_` and `lock_`, and the change checks decide which texts are
 * written again. The button handler works from those same fields, so it judges by what the last
 * tick read. A successful upgrade only shows a tip; the new level reaches the row through the
 * model.
 */
#include "app/ui/crew/CrewSpecialtyCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/crewBaseCfg.h"
#include "app/config/gameConfig/crewCfg.h"
#include "app/config/gameConfig/crewLevelCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/crew/CrewIconSkillUi.h"
#include "app/ui/crew/CrewRules.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The listed argument types repeat the constructor's parameters in their order, so a change to the
// constructor has to be made here and in the opener below as well. The opener's sample
// "1,s5,2,c101" stands for type 1, key s5, quality 2 and member c101.
REGISTER_CLASS(BaseUi, CrewSpecialtyCellUi, int, std::string, long long, std::string);
static const DevOpener devOpener{"CrewSpecialtyCellUi",
                                 {.arguments = {{"type", DevOpener::Kind::Number},
                                                {"key", DevOpener::Kind::Text},
                                                {"quality", DevOpener::Kind::Number},
                                                {"memberId", DevOpener::Kind::Text}},
                                  .sample = "1,s5,2,c101"}};

namespace {

// The item id comes from configuration and is shared by the cost icon, the stock check and the
// "not enough" tip, so all three name the same item.
std::string skillItem() {
    return engine::valueText(crewBaseCfg::get("skillNeedItem"));
}

// The cost is stored in the row of the level being left: going from level 3 to 4 reads row "3". A
// missing row or value gives 0, which the stock check then lets pass.
long long levelCost(long long level) {
    return engine::wholeOr(engine::member(crewLevelCfg::get(std::to_string(level)), "skillNeedItem"), 0,
                           "skillNeedItem");
}

}  // namespace

std::string getCrewSkilDescLable(const std::string& key, long long level) {
    return getlocal("crewSkillDesc_" + key, {level});
}

CrewSpecialtyCellUi::CrewSpecialtyCellUi(int type, std::string key, long long quality, std::string memberId)
    : BaseUi(uiPath("crew", "CrewSpecialtyCellUi")),
      type_(type),
      key_(std::move(key)),
      quality_(quality),
      memberId_(std::move(memberId)) {
    FLEET_HANDLERS(CrewSpecialtyCellUi, addButtonClick);
}

void CrewSpecialtyCellUi::bindUiNode() {
    loadTextureForSprite(field<engine::Sprite>("sprNeedIcon"),
                         "ccs/UiImages/icon/item_" + skillItem() + ".png");
}

void CrewSpecialtyCellUi::bindLocalString() {
    for (const char* name : {"nameLabel", "lvLabel", "infoLabel", "needLabel"})
        setStringForLabel(name, "");
    auto* button = field<engine::Button>("addButton");
    // Rows of type 2 skip the state reading, so `lock_` keeps its initial true and `useful_` its
    // initial false for their whole life.
    const bool owned = type_ != 2;
    for (const char* name : {"sprNeedIcon", "needLabel"})
        setShown(findField(name), owned);
    setShown(button, owned);
    if (owned) {
        readState();
        lock_ = isLocked();
        if (button) {
            // A locked button only looks grey. It still takes the click, and `addButtonClick`
            // answers with the reason.
            if (lock_)
                button->loadTextures(kButtonGrey, kButtonGrey, kButtonGrey, engine::TextureType::Frame);
            else
                button->loadTextures(kButtonNormal, kButtonDown, kButtonGrey, engine::TextureType::Frame);
        }
    }
    createSkillIcon(pLvValue_);
    auto* name = field<engine::Label>("nameLabel");
    if (name) {
        name->setString("");
        RichTextNode::Style style;
        style.fontSize = kNameFontSize;
        // The rich text takes the plain label's anchor, position and parent, so that either one
        // can show the name in the same place. `drawName` fills one and empties the other.
        richName_ = RichTextNode::create(kNameWidth, "", style);
        richName_->setName("richName");
        richName_->setAnchorPoint(name->anchorPoint());
        richName_->setPosition(name->position());
        if (name->parent()) name->parent()->addChild(richName_);
    }
}

void CrewSpecialtyCellUi::createSkillIcon(long long) {
    auto* panel = field("iconPanel");
    if (!panel) return;
    // Old children go first, so a repeated call replaces the icon instead of stacking a second one
    // on it.
    panel->removeAllChildren();
    auto icon = BaseUi::make<CrewIconSkillUi>(key_, quality_, lock_);
    icon->setAnchorPoint({0.5, 0.5});
    icon->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
    panel->addChild(icon);
}

void CrewSpecialtyCellUi::readState() {
    // The state is a list kept under the specialty's key: entry 1 is the level and entry 2 is the
    // in-force flag, where only the value 1 counts as in force.
    const nlohmann::json& state = engine::member(engine::member(CrewRules::owned(memberId_), "skill"), key_);
    pLvValue_ = engine::wholeOr(listAt(state, 1), 1, "skill level");
    useful_ = engine::wholeOr(listAt(state, 2), 0, "skill state") == 1;
}

bool CrewSpecialtyCellUi::isLocked() const {
    const nlohmann::json& held = CrewRules::owned(memberId_);
    // A held member's present quality is asked first, then the quality in the crew table, which
    // alone decides for a member not held. With a specialty of quality 3, a held quality of 2 and
    // a table quality of 1, both tests fail and the row is locked; once the held quality is 3 it
    // opens.
    if (held.is_object() && quality_ <= engine::wholeOr(engine::member(held, "quality"), 0, "quality"))
        return false;
    return quality_ > engine::wholeOr(engine::member(crewCfg::get(memberId_), "quality"), 0, "quality");
}

void CrewSpecialtyCellUi::fastTick(double) {
    if (type_ == 2) {
        pLvValue_ = 1;
    } else {
        readState();
        lock_ = isLocked();
    }
    // Level, description and cost all derive from the level alone, so one check covers the three
    // labels.
    onValueChange("level", pLvValue_, [this] {
        setStringForLabel("lvLabel", getlocal("levelEN") + " " + std::to_string(pLvValue_));
        setStringForLabel("infoLabel", getCrewSkilDescLable(key_, pLvValue_));
        setStringForLabel("needLabel", std::to_string(levelCost(pLvValue_)));
    });
    // Both checks are made before the test below. Written inside the `||`, the second would be
    // skipped whenever the first reported a change, and its remembered value would fall behind.
    const bool useful = onValueChange("useful", useful_);
    const bool lock = onValueChange("lock", lock_);
    if (useful || lock) drawName();
}

void CrewSpecialtyCellUi::drawName() {
    const std::string name = getlocal("crewSkillName_" + key_);
    auto* label = field<engine::Label>("nameLabel");
    if (type_ == 1 && !lock_) {
        // The configured green is used when the common table is loaded and has one; otherwise the
        // built-in colour stands in, so the state text never gets an empty colour value.
        std::string green = commonCfg::isLoaded() ? commonCfg::instance().text("colorGreen0x") : "";
        if (green.empty()) green = kInForceColour;
        const std::string state = getlocal(
            "crewSkillNameState", {getQualityColor0x(static_cast<int>(quality_)), name,
                                   useful_ ? green : std::string(kNotInForceColour),
                                   getlocal(useful_ ? "crewSkillNameState1" : "crewSkillNameState2")});
        if (richName_) richName_->setRichText(state);
        if (label) label->setString("");
        return;
    }
    if (richName_) richName_->setRichText("");
    if (label) {
        label->setString(name);
        const engine::Color3B colour = getQualityColor(static_cast<int>(quality_));
        label->setTextColor({colour.r, colour.g, colour.b, 255});
    }
}

void CrewSpecialtyCellUi::addButtonClick() {
    if (lock_) {
        CommonDialogTool::tips(getlocal("crewSkillIconLockTips", {quality_}));
        return;
    }
    // A specialty may not pass the player's own level: at player level 10 a specialty at 9 can
    // still rise, one at 10 is refused.
    if (pLvValue_ >= Player::instance().level()) {
        CommonDialogTool::tips(getlocal("error_already_max_level"));
        return;
    }
    if (Storage::instance().getItemNumById(skillItem()) < levelCost(pLvValue_)) {
        CommonDialogTool::tips(getlocal("item_" + skillItem()) + getlocal("not_enough"));
        return;
    }
    requests().reqCrewUpskill(memberId_, key_, onSuccess([](const nlohmann::json&) {
                                  CommonDialogTool::tips(getlocal("upgrade_success"));
                              }));
}
