/*
 * Loads the podium rows from the server and draws them on three places whose portraits are clipped
 * to a shape. Binding the strings comes first: it records where the layout's portrait placeholders
 * stand, removes them and draws an empty podium, which builds the clipping nodes from those
 * records. After that, setRankDetail, called from outside or from the tick, requests the rows of
 * its mode, and the reply refills the same nodes. The link to the full board sends its own request
 * and leaves the podium alone.
 */
#include "app/ui/contest/ContestLegendLeaderboard.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"

REGISTER_CLASS(BaseUi, ContestLegendLeaderboard);

namespace {

constexpr double kLinkPadWidth = 10;
constexpr double kLinkPadHeight = 5;
constexpr int kRankBoardType = 6;

// The row's values at the positions this panel reads, or nothing when the row lacks one.
struct PodiumRow {
    nlohmann::json nickname;
    nlohmann::json score;
    nlohmann::json zone;
    nlohmann::json portrait;
};

// One missing value rejects the whole row, so a place is drawn either completely or as empty,
// never half filled. A score of 0 is not null and passes.
std::optional<PodiumRow> podiumRow(const nlohmann::json& row, int form) {
    if (!row.is_array()) return std::nullopt;
    PodiumRow read{listAt(row, 2), listAt(row, 3), listAt(row, 5), listAt(row, form == 1 ? 7 : 9)};
    for (const nlohmann::json* value : {&read.nickname, &read.score, &read.zone, &read.portrait})
        if (value->is_null()) return std::nullopt;
    return read;
}

void openRankBoard(const nlohmann::json& data) {
    SceneDialogs::open("RankDialog", nlohmann::json::array({kRankBoardType, nullptr, data}));
}

}  // namespace

ContestLegendLeaderboard::ContestLegendLeaderboard() : BaseUi(uiPath("contest", "ContestLegendLeaderboard")) {
    FLEET_HANDLERS(ContestLegendLeaderboard, btnRankInfoClick);
}

void ContestLegendLeaderboard::bindLocalString() {
    setLocalStringForButton("btnRankInfo", "rankInfoButtonFont");
    // The title must be set before it is measured here. A title of 80 by 20 gives a button of 90
    // by 25, so the touch area follows the length of the translated text.
    if (auto* link = field<engine::Button>("btnRankInfo")) {
        const engine::Size title = link->titleLabel().contentSize();
        link->setContentSize({title.width + kLinkPadWidth, title.height + kLinkPadHeight});
    }
    // The placeholders have to be recorded before the first draw. That draw creates the clipping
    // nodes, which are built only once, so a node made from default geometry would keep it.
    for (int place = 1; place <= kPlaces; ++place)
        recordHeadInfo(place);
    setRankPlayerInfo();
    const nlohmann::json& bracket =
        globalCountryMapActiveCfg::bracketOf(CountryBattleUtil::getServerBattlePlayerLevel());
    // Without a matching bracket both ends read "0" and the label ends in "(0~0)". A bracket from
    // 40 to 60 gives "(40~60)".
    const auto end = [&bracket](const char* key) {
        return bracket.is_object() ? engine::valueText(engine::member(bracket, key)) : std::string("0");
    };
    setStringForLabel("txtRankRegion",
                      getlocal("allianceAttack_Tab4") + "(" + end("levelDown") + "~" + end("levelUp") + ")");
}

// Places run from 1 and the array from 0, hence place - 1. If the layout lacks a placeholder, its
// values stay at their defaults, such as a scale of 1.
void ContestLegendLeaderboard::recordHeadInfo(int place) {
    const std::string n = std::to_string(place);
    HeadInfo& info = userHeadInfo_[static_cast<std::size_t>(place - 1)];
    if (engine::Node* head = findField("spUserHead" + n)) {
        info.c_scale = head->scaleX();
        info.c_p = head->position();
        head->removeFromParent();
    }
    if (engine::Node* frame = findField("imgUserHead" + n + "Clip")) {
        info.s_size = frame->contentSize();
        info.s_p = frame->position();
        frame->removeFromParent();
    }
}

// Called without rows, as on binding, it puts all three places into the empty form.
void ContestLegendLeaderboard::setRankPlayerInfo(const nlohmann::json& rows, int form) {
    for (int place = 1; place <= kPlaces; ++place) {
        const std::string n = std::to_string(place);
        const auto row = podiumRow(listAt(rows, place), form);
        if (row) {
            setStringForLabel("txtArea" + n, engine::valueText(row->zone) + getlocal("loe_area"));
            setStringForLabel("txtUserName" + n, engine::valueText(row->nickname));
            setStringForLabel("txtWinNum" + n, getlocal("ServerUserRankResFont", {row->score}));
        } else {
            for (const char* label : {"txtArea", "txtUserName", "txtWinNum"})
                setStringForLabel(label + n, kNoPlayer);
        }
        // The portrait is replaced for an empty place too, otherwise the picture of the previous
        // player would stay above the empty texts.
        showPortrait(place, row ? Player::instance().getIcon(row->portrait, true) : kNoPortrait);
        if (place == 1) {
            setShown(findField("spChampionEffectFire"), row.has_value());
            setShown(findField("spChampionEffectStar"), row.has_value());
        }
    }
}

// The clipping node of a place is created on the first call and kept; later calls only swap the
// picture inside it.
void ContestLegendLeaderboard::showPortrait(int place, const std::string& picture) {
    engine::Node* item = findField("rankItem" + std::to_string(place));
    if (!item) return;
    const HeadInfo& info = userHeadInfo_[static_cast<std::size_t>(place - 1)];
    std::shared_ptr<engine::ClippingNode>& clip = clip_[static_cast<std::size_t>(place - 1)];
    if (!clip) {
        auto stencil = std::make_shared<engine::Sprite>();
        loadTextureForSprite(stencil.get(), kClipShape);
        const engine::Size shape = stencil->contentSize();
        // The shape is stretched to the size of the layout's frame: a shape 100 wide for a frame
        // 80 wide gets the scale 0.8. A picture without a size is left unscaled, which avoids
        // dividing by zero.
        if (shape.width > 0 && shape.height > 0) {
            stencil->setScaleX(info.s_size.width / shape.width);
            stencil->setScaleY(info.s_size.height / shape.height);
        }
        stencil->setPosition(info.s_p);
        clip = engine::ClippingNode::create(stencil);
        clip->setName("userHeadClip");
        // The clip goes below every other child of the item, so that they are drawn over the
        // portrait. Children at 2 and -3 put it at -4, and since the search starts from 0 it never
        // sits higher than -1.
        int lowest = 0;
        for (const auto& child : item->children())
            lowest = std::min(lowest, child->localZOrder());
        item->addChild(clip, lowest - 1);
    }
    clip->removeAllChildren();
    auto portrait = std::make_shared<engine::Sprite>();
    loadTextureForSprite(portrait.get(), picture);
    portrait->setPosition(info.c_p);
    portrait->setScale(info.c_scale);
    clip->addChild(portrait);
}

// The mode is stored even when the load is skipped, so the next periodic reload uses it. The flags
// are separate for each war, so a pending load of the running war does not hold back one of the
// last war.
void ContestLegendLeaderboard::setRankDetail(int mode) {
    showCurrentRank_ = mode;
    const int form = mode == 1 ? 1 : 2;
    // The tab's first mode and the first periodic reload fall on one tick: the second would only be the
    // same request again, which the queue drops.
    bool& loading = loading_[static_cast<std::size_t>(form - 1)];
    if (loading) return;
    loading = true;
    auto answered = [this, form](const engine::Reply& reply) {
        // The flag is cleared before the early returns. If a refused reply left it set, that war's
        // rows would never be requested again.
        loading_[static_cast<std::size_t>(form - 1)] = false;
        // A panel that has been taken out of its parent ignores the rows, and a refused reply
        // leaves the podium as it was.
        if (!parent()) return;
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        setRankPlayerInfo(
            engine::member(engine::member(envelope, "data"), form == 1 ? "activeRank" : "activeData"), form);
    };
    if (mode == 1)
        requests().countryBattleGetactiverank(1, answered);
    else
        requests().getlastrank(answered);
}

// The counter restarts even when setRankDetail skips the load because one is pending, so the next
// periodic attempt is a full round away.
void ContestLegendLeaderboard::tick(double dt) {
    BaseUi::tick(dt);
    if (refreshLeaderboardDelay_ >= kRefreshLeaderboardDelay) {
        refreshLeaderboardDelay_ = 0;
        setRankDetail(showCurrentRank_);
    } else {
        ++refreshLeaderboardDelay_;
    }
}

// The board depends on whether the peak war is open now, not on the mode the podium shows, so the
// two can show different wars.
void ContestLegendLeaderboard::btnRankInfoClick() {
    if (CountryBattleUtil::checkActiveIsOpen(2)) {
        requests().countryBattleGetactiverank(1, onSuccess(openRankBoard));
        return;
    }
    // This reply is checked by hand so that a refusal can tell the player there is no data. The
    // callback captures nothing and so does not depend on the panel still being there.
    requests().getlastrank([](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (ok)
            openRankBoard(engine::member(envelope, "data"));
        else
            CommonDialogTool::tips(getlocal("error_rank_noData"));
    });
}
