/*
 * Builds the page of one boss from the sorted list it is given and sends the player's attack. init
 * does nearly all the work: it draws the picture, bar and rewards and boils level, past attack and
 * free slots down to pAttackState_. The attack button then decides from that value alone, so the
 * state stays as it was when the page was built. A new state takes a new page, which the dialog
 * makes when it rebuilds its tabs.
 */
#include "app/ui/alliance/AllianceBossUi.h"

#include <cstdio>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/alliance/AllianceBossDialog.h"
#include "app/ui/alliance/AllianceBossOpener.h"
#include "app/ui/alliance/AllianceRankDialog.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"

REGISTER_CLASS(BaseUi, AllianceBossUi, int, nlohmann::json);
// The alliance has to be loaded before this page opens, because init reads its level and member
// cap.
static const DevOpener devOpener{"AllianceBossUi", allianceBossOpener<AllianceBossUi>()};

namespace {

struct BossArt {
    const char* picture;
    std::vector<const char*> particles;
};

// The show pictures of the first two bosses; any other boss has none.
const BossArt* artOf(int number) {
    static const BossArt first{"ccs/UiImages/allianceBoss/boss1.png", {"ccs/Particle/mainui_boss.plist"}};
    static const BossArt second{"ccs/UiImages/allianceBoss/boss2.png",
                                {"ccs/Particle/mainui_boss.plist", "ccs/Particle/mainui_boss01.plist"}};
    // A null result makes showBoss hide the picture instead of showing a wrong one.
    return number == 1 ? &first : number == 2 ? &second : nullptr;
}

long long whole(const nlohmann::json& boss, const char* key) {
    // A missing value counts as 0, so a boss without "attack" is one the player hasn't attacked
    // and one without "unlocklv" is open from the start.
    return engine::wholeOr(engine::member(boss, key), 0, key);
}

}  // namespace

AllianceBossUi::AllianceBossUi(int index, nlohmann::json bossInfo)
    : BaseUi(uiPath("alliance", "AllianceBossUi")),
      _index(index),
      bossInfo_(std::move(bossInfo)),
      pSelectId_(index) {
    FLEET_HANDLERS(AllianceBossUi, attakButtonClick, campButtonClick, rankButtonClick);
}

const nlohmann::json& AllianceBossUi::boss() const {
    // The place counts from 1 in the list sorted by unlock level; it is not the number in the
    // boss's key.
    return listAt(bossInfo_, pSelectId_);
}

double AllianceBossUi::hpPercent(const nlohmann::json& boss) {
    // The record holds the hit points as a fraction of the whole, so 0.4567 becomes 45.67 and the
    // label reads "45.7%".
    return engine::numberOr(engine::member(boss, "hp"), 0) * 100;
}

std::string AllianceBossUi::hpText(const nlohmann::json& boss) {
    char text[48];
    // The size limit makes snprintf cut an overlong number instead of writing past the buffer.
    std::snprintf(text, sizeof text, "%.1f%%", hpPercent(boss));
    return text;
}

void AllianceBossUi::bindLocalString() {
    setLocalStringForLabel("rewardDropTitleLabel", "alliance_BossTextRewardDrop");
    setLocalStringForLabel("rewardTitleLabel", "alliance_BossTextReward");
    setLocalStringForButton("attakButton", "alliance_BossAttack");
    setLocalStringForButton("campButton", "battle_strong3");
    setLocalStringForButton("rankButton", "worldNpc_rankingTitle");
    // The zeros only hold the place; init writes the real count once it has the record.
    setStringForLabel("residueNumlabel", getlocal("alliance_BossAttackNumInfo", {0, 0}));
}

void AllianceBossUi::init() {
    BaseUi::init();
    const nlohmann::json& record = boss();
    // The two moves cancel out, up 12 and down 12 in 5 seconds, so the ship doesn't drift however
    // long the loop runs.
    if (auto* ship = field("tankBoosImg"))
        ship->runAction(std::make_shared<engine::RepeatForever>(engine::sequence(
            std::make_shared<engine::MoveBy>(kFloatSeconds, engine::Vec2{0, kFloatHeight}),
            std::make_shared<engine::MoveBy>(kFloatSeconds, engine::Vec2{0, -kFloatHeight}))));
    showBoss(engine::valueText(engine::member(record, "saveKey")));
    showBar();
    const long long attacked = whole(record, "attack");
    // There is one attack per boss: 0 made shows 1 of 1, and 1 made shows 0 of 1.
    setStringForLabel("residueNumlabel", getlocal("alliance_BossAttackNumInfo", {1 - attacked, 1}));
    const long long unlock = whole(record, "unlocklv");
    if (AllianceBossDialog::allianceLevel() < unlock) {
        setShown(field("lockedPanel"), true);
        setStringForLabel("lockedLabel", getlocal("alliance_BossLockInfo", {unlock}));
        // The negative value carries both the lock and its level. At alliance level 12 a boss that
        // unlocks at 15 gives -15, and the attack button turns it back into 15 for its message.
        pAttackState_ = static_cast<int>(-unlock);
    } else {
        setShown(field("lockedPanel"), false);
        // The player's own attack is tested before the slots, so a member who has attacked is told
        // that even when the slots are used up as well.
        pAttackState_ = attacked != 0                                ? kAttacked
                        : AllianceBossDialog::slotsLeft(record) <= 0 ? kNoSlots
                                                                     : kMayAttack;
    }
    // The dialog sets this badge while building its tabs; the page only reads it, once.
    setShown(field("redPointState"), RedPointCenter::instance().get(badgeKey(_index)));
    showRewards("rewardDropCellPanel", engine::valueText(engine::member(record, "atkr")));
    showRewards("rewardCellPanel", engine::valueText(engine::member(record, "clearr")));
}

void AllianceBossUi::showBoss(const std::string& key) {
    auto* ship = field<engine::ImageView>("tankBoosImg");
    if (!ship) return;
    const auto number = AllianceBossDialog::bossNumber(key);
    const BossArt* art = number ? artOf(*number) : nullptr;
    if (!art) {
        ship->setVisible(false);
        return;
    }
    loadTextureForImage(ship, art->picture);
    for (const char* file : art->particles) {
        auto effect = engine::ParticleSystem::create(file);
        // The effects are centred by the ship's size after its picture is loaded. As children of
        // the ship they float along with it.
        effect->setPosition(ship->contentSize().width / 2, ship->contentSize().height / 2);
        ship->addChild(effect);
    }
}

void AllianceBossUi::showBar() {
    auto* node = field("barNode");
    if (!node) return;
    auto plate = engine::Sprite::create("ccs/UiImages/common/tank_blood_plate.png");
    plate->setScale(kBarScale);
    // The order of adding is the drawing order: plate at the back, then the bar, then the label on
    // top.
    node->addChild(plate);
    auto bar = engine::LoadingBar::create("ccs/UiImages/common/tank_boss_blood.png",
                                          engine::TextureType::Frame, hpPercent(boss()));
    bar->setName("hpBar");
    bar->setScale(kBarScale);
    node->addChild(bar);
    auto label = engine::Label::create(hpText(boss()), getFont(), kBarFontSize);
    label->setName("hpLabel");
    node->addChild(label);
}

void AllianceBossUi::showRewards(const char* panelName, const std::string& rewards) {
    auto* panel = field(panelName);
    if (!panel) return;
    const std::vector<std::string> items = Split(rewards, "|");
    // Each reward gets a third of the panel less 5: a width of 300 gives steps of 95 and places at
    // 0, 95 and 190. The number of items isn't limited, so a fourth would start at 285.
    const double slot = panel->contentSize().width / 3 - 5;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An empty item adds no cell, but its place still counts. Empty reward text therefore
        // leaves the panel without cells.
        if (items[i].empty()) continue;
        auto cell = BaseUi::make<CommonItemCellUi>(items[i], std::nullopt, std::nullopt, true);
        cell->setScale(kRewardScale);
        setShown(cell->findField("desLabel"), false);
        setShown(cell->findField("numLabel"), true);
        cell->setPosition(slot * static_cast<double>(i), 0);
        panel->addChild(cell);
    }
}

void AllianceBossUi::attakButtonClick() {
    // The lock comes first because its values are the negative ones; the constants compared below
    // are zero or more.
    if (pAttackState_ < 0) {
        CommonDialogTool::tips(getlocal("alliance_BossAttackTip3", {-pAttackState_}));
        return;
    }
    if (pAttackState_ == kAttacked) {
        CommonDialogTool::tips(getlocal("alliance_BossAttackTip1"));
        return;
    }
    if (pAttackState_ == kNoSlots) {
        CommonDialogTool::tips(getlocal("alliance_BossAttackTip2"));
        return;
    }
    // The request names the boss by its key, since the place depends on how the list was sorted.
    AttackController::instance().attackboss(engine::member(boss(), "saveKey"));
}

void AllianceBossUi::campButtonClick() {
    SceneDialogs::open("CampDialog");
    setNextUserLead();
    mainUiClickCount(4);
}

void AllianceBossUi::rankButtonClick() {
    // The ranking gets the same place and the same list, so it finds the boss that this page
    // shows.
    BaseUi::make<AllianceRankDialog>(_index, bossInfo_)->show();
}
