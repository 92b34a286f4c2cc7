/*
 * Shows one fight from a reply that the dialog keeps whole. bindUiNode reads the names, points and
 * outcome from its data.battle part, and the replay button later hands the same reply, with its
 * text, to AttackController.
 */
#include "app/ui/arenaPeak/ArenaPeakBattleReslutDialog.h"

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/network/base.h"
#include "app/ui/battle/controller/AttackController.h"
#include "engine/core/Clock.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ArenaPeakBattleReslutDialog, nlohmann::json, int, std::string);
static const DevOpener devOpener{
    "ArenaPeakBattleReslutDialog",
    {.arguments = {{"reply", DevOpener::Kind::Json},
                   {"server", DevOpener::Kind::Number},
                   {"replyText", DevOpener::Kind::Text}},
     .sample =
         R"({"data":{"battle":{"success":1,"finPoint":18,"player":[{"name":"Admiral Loopback","lv":55},{"name":"Tidebreaker","lv":72}]}}},3,)"}};

namespace {

// Rounds down to whole seconds, so presses at 10.9 and 11.1 count as one second apart.
long long deviceSecond() {
    return static_cast<long long>(std::floor(engine::Clock::current().now()));
}

}  // namespace

ArenaPeakBattleReslutDialog::ArenaPeakBattleReslutDialog(nlohmann::json reply, int opponentServer,
                                                         std::string replyText)
    : BaseDialog(uiPath("arenaPeak", "ArenaPeakBattleReslutDialog")),
      reply_(std::move(reply)),
      opponentServer_(opponentServer),
      replyText_(std::move(replyText)),
      lastPress_(deviceSecond()) {
    FLEET_HANDLERS(ArenaPeakBattleReslutDialog, lookBattleButtonClick, okButtonClick);
}

void ArenaPeakBattleReslutDialog::bindUiNode() {
    const nlohmann::json& battle = engine::member(engine::member(reply_, "data"), "battle");
    const nlohmann::json& players = engine::arrayOr(engine::member(battle, "player"));
    // Entry 0 is the left player and entry 1 the right one. A list that is too short gives an
    // empty name instead of a read past its end.
    const auto name = [&players](std::size_t at) {
        return at < players.size() ? engine::textOr(engine::member(players[at], "name")) : std::string();
    };
    setStringForLabel("LZid", getlocal("loginServer", {base().curZoneID.value_or(0)}));
    setStringForLabel("LName", name(0));
    setStringForLabel("RZid", getlocal("loginServer", {opponentServer_}));
    setStringForLabel("RName", name(1));
    setLocalStringForLabel("winTitle", "battle_win");
    setLocalStringForLabel("loseTitle", "battle_lose");
    setStringForLabel("scoreFont",
                      getlocal("integral") + "+" + engine::valueText(engine::member(battle, "finPoint")));
    setLocalStringForButton("lookBattleButton", "serverArena_seeAttack");
    setLocalStringForButton("okButton", "update_yes");
    // Only a success value of exactly -1 counts as lost. A missing one reads as 0 and shows ToSp,
    // as a win does.
    const bool lost = engine::numberOr(engine::member(battle, "success"), 0) == kLost;
    setShown(field("LosePanel"), lost);
    setShown(field("ToSp"), !lost);
}

void ArenaPeakBattleReslutDialog::lookBattleButtonClick() {
    const long long now = deviceSecond();
    // A press in the same second as the last accepted one is dropped: with 10 stored, a press at
    // 10 gives 0 and is ignored, while one at 11 passes. A dropped press leaves lastPress_ alone,
    // so tapping quickly does not push the next replay further off.
    if (now - lastPress_ < 1) return;
    lastPress_ = now;
    AttackController::instance().attackServerArenaRank(reply_, replyText_);
}

void ArenaPeakBattleReslutDialog::okButtonClick() {
    close();
}
