/*
 * Fetches the alliance's bosses and builds a tab for each one on offer. Entering the scene sends
 * the request, and its reply goes to createTabView, which sorts the records, rebinds the tabs,
 * updates the badges and then selects a tab. The place in the sorted list ties everything
 * together: it names the tab button, the badge and the page's boss. The static helpers hold the
 * rules on level and free slots that the boss page uses too.
 */
#include "app/ui/alliance/AllianceBossDialog.h"

#include <algorithm>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceBossCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/dev/DevOpener.h"
#include "app/models/Alliance.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/alliance/AllianceBossUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/IntervalActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, AllianceBossDialog);
// The page reads the own alliance's level and member cap, which the alliance fetch brings.
static const DevOpener devOpener{
    "AllianceBossDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        GameRequests::unguarded().initAlliance(DevOpener::whenAnswered(std::move(ready)));
    }}};

namespace {
// The name serves both as the button's field name and as the tab's key in the tab component, so
// the two must stay the same.
std::string tabName(int place) {
    return "bossBtnLv" + std::to_string(place);
}
}  // namespace

AllianceBossDialog::AllianceBossDialog() : BaseDialog(uiPath("alliance", "AllianceBossDialog")) {
    FLEET_HANDLERS(AllianceBossDialog, infoButtonClick);
}

std::optional<int> AllianceBossDialog::bossNumber(const std::string& key) {
    // At most six digits may follow the "b", which keeps stoi within the range of int. "b12" gives
    // 12, while "b" and "b1x" give nothing.
    if (key.size() < 2 || key.size() > 7 || key[0] != 'b') return std::nullopt;
    if (!std::all_of(key.begin() + 1, key.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(key.substr(1));
}

nlohmann::json AllianceBossDialog::sortedBosses(const nlohmann::json& bossinfo) {
    std::vector<std::pair<std::string, nlohmann::json>> bosses;
    for (const auto& [key, record] : engine::objectOr(bossinfo).items())
        if (record.is_object()) bosses.emplace_back(key, record);
    // The records arrive in the text order of their keys, and the stable sort keeps that order for
    // equal levels. With b1 at level 5, b2 at 3 and b3 at 5 the list is b2, b1, b3. A record
    // without a level counts as 0 and comes first.
    std::stable_sort(bosses.begin(), bosses.end(), [](const auto& a, const auto& b) {
        return engine::numberOr(engine::member(a.second, "unlocklv"), 0) <
               engine::numberOr(engine::member(b.second, "unlocklv"), 0);
    });
    nlohmann::json list = nlohmann::json::array();
    for (auto& [key, record] : bosses) {
        // The sorted list drops the object's keys, so each record carries its own for the name
        // text, the picture and the attack request.
        record["saveKey"] = key;
        list.push_back(std::move(record));
    }
    return list;
}

long long AllianceBossDialog::allianceLevel() {
    // An unreadable level counts as 0, which leaves bosses with an unlock level above 0 locked.
    return engine::wholeOr(engine::member(Alliance::instance().getAlianceMe(), "level"), 0, "level");
}

long long AllianceBossDialog::slotsLeft(const nlohmann::json& boss) {
    // With a cap of 30 and 28 attacks made, 2 are left. The result can fall below zero when the
    // cap is lower than the count, so callers compare with 0 by order and not by equality.
    return engine::wholeOr(engine::member(Alliance::instance().getAlianceMe(), "maxmn"), 0, "maxmn") -
           engine::wholeOr(engine::member(boss, "attmnum"), 0, "attmnum");
}

void AllianceBossDialog::init() {
    BaseDialog::init();
    // The places from the third on stay hidden until the reply shows which bosses exist.
    for (int place = 3; place <= kPlaces; ++place)
        setShown(field(tabName(place)), false);
    if (auto* waves = field("wavePanel")) {
        const engine::Size screen = engine::Director::instance().winSize();
        // The larger ratio wins, so the scene fills the screen and may run over on one axis. A 720
        // by 1280 screen gives 1.125 and 1.333, and the scale is 1.333.
        waves->setScale(std::max(screen.width / 640, screen.height / 960));
    }
    if (auto* sea = field("seaSprite1")) {
        std::vector<std::string> frames;
        for (int i = 1; i <= kWaveFrames; ++i)
            frames.push_back("ccs/UiImages/mainUiShipWave2/mainsea" + std::to_string(i) + ".png");
        sea->runAction(std::make_shared<engine::RepeatForever>(
            std::make_shared<engine::Animate>(std::move(frames), kWaveFrameSeconds)));
    }
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) {
        frame->setTitle(getlocal("alliance_allianceBoss"));
        frame->setBackGroundVisible(false);
    }
    // The tab titles have two lines, the name and the level, which are centred over each other.
    for (int place = 1; place <= kPlaces; ++place)
        if (auto* button = field<engine::Button>(tabName(place)))
            button->titleLabel().setHorizontalAlignment(engine::TextAlignH::Center);
}

void AllianceBossDialog::onEnter() {
    BaseDialog::onEnter();
    requestBossInfoData();
}

void AllianceBossDialog::requestBossInfoData() {
    requests().reqAllianceBossInfo([this](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        const nlohmann::json& data = engine::member(envelope, "data");
        // This is looked at before ok, so a changed alliance is handled whether or not the reply
        // passed the check. No tabs are built from such a reply.
        if (engine::wholeOr(engine::member(data, "alliance_update"), 0, "alliance_update") == 1) {
            CommonDialogTool::tips(getlocal("alliance_data_changed"));
            if (auto own = BaseDialog::getDialogForName("AllianceMyAllianceDialog")) own->close();
            return;
        }
        // A failed reply leaves the tabs and badges as they were.
        if (ok) createTabView(engine::member(data, "bossinfo"));
    });
}

void AllianceBossDialog::createTabView(const nlohmann::json& bossinfo) {
    auto* tabs = field("tabPanel");
    auto* content = field("contentPanel");
    if (!tabs || !content) return;
    // The old component and its pages go before the new ones are bound, so that pages don't pile
    // up when the info is fetched again.
    tabViewComponent_.reset();
    content->removeAllChildren();
    bossInfo_ = sortedBosses(bossinfo);
    tabViewComponent_ = std::make_unique<TabViewComponent>(
        *tabs, *content, [this](const std::string& name) { _curTabName = name; });
    // The page makers below capture this copy by value, so a page is built from the same list as
    // its tab even if bossInfo_ has been replaced since.
    const nlohmann::json bosses = bossInfo_;
    for (int place = 1; place <= kPlaces; ++place) {
        auto* button = field<engine::Button>(tabName(place));
        if (!button) continue;
        const nlohmann::json& boss = listAt(bosses, place);
        // A place needs both a record in the reply and an offer in the config; otherwise its
        // button is hidden and no page is bound.
        if (!boss.is_object() || !allianceBossCfg::offered(place)) {
            button->setVisible(false);
            continue;
        }
        button->setVisible(true);
        button->setTitleText(
            getlocal("alliance_BossName" + engine::valueText(engine::member(boss, "saveKey"))) + "\nLV" +
            engine::valueText(engine::member(boss, "lv")));
        button->setEnabled(true);
        button->setBright(true);
        tabViewComponent_->bindTabAndView(
            tabName(place),
            [place, bosses]() -> std::shared_ptr<engine::Node> {
                return BaseUi::make<AllianceBossUi>(place, bosses);
            },
            true);
    }
    bool anyBadge = false;
    const long long level = allianceLevel();
    for (int place = 1; place <= kPlaces; ++place) {
        if (!allianceBossCfg::offered(place)) continue;
        const nlohmann::json& boss = listAt(bosses, place);
        // A badge means that the player can attack now: level reached, no attack made yet and a
        // slot free. At level 10 with unlock level 8 and no attack made, a boss with 30 of 30
        // slots used still gets none. An offered place without a record has its badge cleared.
        const bool open =
            boss.is_object() && level >= engine::wholeOr(engine::member(boss, "unlocklv"), 0, "unlocklv") &&
            engine::wholeOr(engine::member(boss, "attack"), 0, "attack") == 0 && slotsLeft(boss) > 0;
        RedPointCenter::instance().set(AllianceBossUi::badgeKey(place), open);
        anyBadge = anyBadge || open;
    }
    // The common badge is lit when at least one boss is open. The badges are set before a tab is
    // chosen because the page reads its own in init.
    RedPointCenter::instance().set("REDPOINT_ALLIANCE_BOSS", anyBadge);
    // The remembered tab is used only if it was bound again this time; otherwise the first is
    // taken. If that isn't bound either, no tab is switched to.
    const std::string chosen =
        _curTabName && tabViewComponent_->rule(*_curTabName) ? *_curTabName : tabName(1);
    if (tabViewComponent_->rule(chosen)) tabViewComponent_->switchTab(chosen);
}

void AllianceBossDialog::infoButtonClick() {
    auto explanation = BaseUi::make<CommonExplainUi>(getlocal("explainTitle_AllianceBoss"),
                                                     getlocal("explainDesc_AllianceBoss"));
    // The explanation is handed over as the box's content, and the empty list adds no buttons.
    BaseUi::make<CommonMsgBoxDialog>(getlocal("explainTitle_AllianceBoss"),
                                     std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(explanation)})
        ->show();
}
