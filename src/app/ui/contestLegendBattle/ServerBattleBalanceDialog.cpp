/*
 * Shows the result of a peak war: the player's own counters, camp and portrait, the camps' ranking
 * and the extra reward shares. init fills all of it from the models and tables in one pass, except
 * the win rank, which is requested from the server and written when the reply arrives. The
 * portrait is rebuilt at run time as a clipped picture in place of two layout nodes. Both ways
 * out, the confirm button and the frame's close callback, go through close(), which closes every
 * dialog and not just this one.
 */
#include "app/ui/contestLegendBattle/ServerBattleBalanceDialog.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/ServerBattle.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/countryBattle/CountryBattleMapLook.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ServerBattleBalanceDialog);
// The peak-war map first, whose own record and standings the dialog shows.
static const DevOpener devOpener{
    "ServerBattleBalanceDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        CountryBattleController::instance().getMapInfo(2, [ready] { ready(true); });
    }}};

namespace {
constexpr const char* kClipShape = "ccs/UiImages/commonBg/qualityBg1.png";
// The minutes after which the rewards reach the reward centre.
constexpr int kDeliveryMinutes = 10;
constexpr int kPlaces = 3;

// Accepts a flag sent either as a boolean or as a number, where any number but 0 is true.
// Everything else, null included, is false.
bool flagged(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (auto number = engine::numberOf(value)) return *number != 0;
    return false;
}
}  // namespace

ServerBattleBalanceDialog::ServerBattleBalanceDialog()
    : BaseDialog(uiPath("contestLegendBattle", "ServerBattleBalanceDialog")) {
    FLEET_HANDLERS(ServerBattleBalanceDialog, btnConfirmClick);
}

// Fourteen significant digits hide binary noise and print no trailing zeros: 0.15 * 100 is
// 15.000000000000002 and prints as 15, while 0.125 gives 12.5.
std::string ServerBattleBalanceDialog::sharePercent(double share) {
    char text[40];
    std::snprintf(text, sizeof text, "%.14g", share * 100);
    return text;
}

void ServerBattleBalanceDialog::init() {
    BaseDialog::init();
    setTouchCloseEnable(false);
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("loe_balance_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    setLocalStringForLabel("txtCurrentBattleRank", "loe_current_camp_rank");
    for (int place = 1; place <= kPlaces; ++place)
        setStringForLabel("txtRank" + std::to_string(place), getlocal("loe_palyer_rank_tip", {place}));
    // Only the first two places have a reward line. A share that is missing or not a number shows
    // as 0%.
    const nlohmann::json& shares = globalCountryMapActiveCfg::get("countryrewards");
    for (const char* place : {"1", "2"})
        setStringForLabel(std::string("txtReward") + place,
                          getlocal("loe_extra_reward") + ":" +
                              sharePercent(engine::numberOr(engine::member(shares, place), 0)) + "%");
    setStringForLabel("txtDistributeReward", getlocal("loe_provide_reward_delay", {kDeliveryMinutes}));
    setLocalStringForButton("btnConfirm", "confirm");
    fillOwnRecord();
    requestWinRank();
    fillCamp();
    clipPortrait();
    fillCampRanking();
}

// Reads the counters from `myinfo.info.active` in the peak-war map state, so that state has to be
// loaded before the dialog opens. A missing counter shows as 0.
void ServerBattleBalanceDialog::fillOwnRecord() {
    setStringForLabel("txtPlayerName", Player::instance().nickname());
    const nlohmann::json& myinfo = engine::member(ServerBattle::instance().getMapInfo(), "myinfo");
    const nlohmann::json& active = engine::member(engine::member(myinfo, "info"), "active");
    const std::pair<const char*, const char*> counters[] = {{"txtAttackCount", "a"},
                                                            {"txtDefendNum", "d"},
                                                            {"txtKillEnemyNum", "k"},
                                                            {"txtOccupyPlaces", "r"},
                                                            {"txtWinRounds", "n"}};
    // Paired with the counters above by position, and the loop runs over the length of that list.
    // A new counter needs its text key here at the same index, or the read goes past the end.
    const char* keys[] = {"loe_attack_num", "loe_defend_num", "loe_kill_enemy_num", "loe_occupy_places",
                          "loe_win_num"};
    for (std::size_t i = 0; i < std::size(counters); ++i) {
        const nlohmann::json& count = engine::member(active, counters[i].second);
        setStringForLabel(counters[i].first,
                          getlocal(keys[i]) + ":" + (count.is_null() ? "0" : engine::valueText(count)));
    }
}

// Looks for the first row whose fourth value is flagged and shows that row's first value as the
// rank, so a flagged row starting with 12 gives 12. On a failed reply, or with no flagged row, the
// label keeps its text.
void ServerBattleBalanceDialog::requestWinRank() {
    requests().countryBattleGetactiverank(1, [this](const engine::Reply& reply) {
        // Closed meanwhile: nothing to fill.
        if (!parent()) return;
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        for (const nlohmann::json& row :
             engine::arrayOr(engine::member(engine::member(envelope, "data"), "activeRank"))) {
            if (!flagged(listAt(row, 4))) continue;
            setStringForLabel("txtWinRank",
                              getlocal("loe_win_rank") + ":" + engine::valueText(listAt(row, 1)));
            return;
        }
    });
}

// The camp id completes both lookup keys, so camp 2 reads "colorCountryForCountryBattle2" and
// "country_name2".
void ServerBattleBalanceDialog::fillCamp() {
    const nlohmann::json& camp =
        engine::member(engine::member(ServerBattle::instance().getMapInfo(), "myinfo"), "country");
    const long long id = countryBattleLook::whole(camp);
    const std::string campId = std::to_string(id);
    if (auto* label = field<engine::Label>("txtBattleCamp")) {
        const std::string colour = commonCfg::instance().text("colorCountryForCountryBattle" + campId);
        // The name is escaped because it is put inside colour markup, where brackets of its own
        // would otherwise be read as tags. Without a configured colour it is shown without the
        // colour tags.
        const std::string name = escapeRichText(getlocal("country_name" + campId));
        label->setString(getlocal("loe_battle_camp") + " : " +
                         (colour.empty() ? name : "[color=" + colour + "]" + name + "[/color]"));
        changeLabel2Rich(label);
    }
    loadTextureForSprite(field<engine::Sprite>("spCamp"), Player::instance().getCampIcon(camp));
}

// Replaces the layout's portrait and frame nodes with a portrait clipped to a shape. The new nodes
// take their position, scale and drawing order from the old ones, so the layout still decides
// where the portrait sits. If either node is missing, the layout is left untouched.
void ServerBattleBalanceDialog::clipPortrait() {
    engine::Node* placeholder = field("spPlayer");
    engine::Node* frame = field("spClip");
    if (!placeholder || !frame || !placeholder->parent()) return;
    engine::Node* holder = placeholder->parent();
    auto stencil = std::make_shared<engine::Sprite>();
    loadTextureForSprite(stencil.get(), kClipShape);
    const engine::Size shape = stencil->contentSize();
    const engine::Size clip = frame->contentSize();
    // Stretches the shape to the frame's size: a shape 50 wide in a frame 100 wide gets a scale of
    // 2. The check avoids dividing by zero when the picture has no size.
    if (shape.width > 0 && shape.height > 0) {
        stencil->setScaleX(clip.width / shape.width);
        stencil->setScaleY(clip.height / shape.height);
    }
    stencil->setPosition(frame->position());
    auto clipping = engine::ClippingNode::create(stencil);
    clipping->setAlphaThreshold(0.5);
    auto portrait = std::make_shared<engine::Sprite>();
    loadTextureForSprite(portrait.get(), Player::instance().getIcon(nlohmann::json()));
    portrait->setPosition(placeholder->position());
    portrait->setScaleX(placeholder->scaleX());
    portrait->setScaleY(placeholder->scaleY());
    clipping->addChild(portrait);
    clipping->setName("playerClip");
    holder->addChild(clipping, placeholder->localZOrder());
    // Registers the portrait under a name so that it can be looked up like a layout field. The
    // reference is weak; the clipping node owns the sprite.
    setUserField("playerPortrait", std::weak_ptr<engine::Node>(portrait));
    // The old nodes go last, because their position, scale and order are read above and removal
    // may destroy them.
    placeholder->removeFromParent();
    frame->removeFromParent();
}

// Without standings the three icons simply show camps 1, 2 and 3 in order. Otherwise a record's
// third value selects the camp, so a first record ending in camp 3 puts that camp's icon in first
// place, and a place without a record hides its icon.
void ServerBattleBalanceDialog::fillCampRanking() {
    const nlohmann::json& standings = ServerBattle::instance().getActive();
    const bool none = !standings.is_array() || standings.empty();
    for (int place = 1; place <= kPlaces; ++place) {
        auto* icon = field<engine::Sprite>("spCountryRank" + std::to_string(place));
        if (!icon) continue;
        if (none) {
            loadTextureForSprite(icon, Player::instance().getCampIcon(place));
            continue;
        }
        const nlohmann::json& record = listAt(standings, place);
        icon->setVisible(record.is_array());
        if (record.is_array()) loadTextureForSprite(icon, Player::instance().getCampIcon(listAt(record, 3)));
    }
}

void ServerBattleBalanceDialog::btnConfirmClick() {
    close();
}

void ServerBattleBalanceDialog::close() {
    BaseDialog::closeAllDialog();
}
