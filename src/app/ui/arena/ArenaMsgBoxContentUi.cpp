/*
 * Fills the confirmation body in a single pass at binding. The rival's details and the score gain
 * come from the caller, while the player's own rank comes from the Arena model and the honour from
 * gameCfg. Texts are set first, and three of the labels are then turned into rich text.
 */
#include "app/ui/arena/ArenaMsgBoxContentUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Arena.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ArenaMsgBoxContentUi, std::string, long long, long long, long long);
static const DevOpener devOpener{"ArenaMsgBoxContentUi",
                                 {.arguments = {{"name", DevOpener::Kind::Text},
                                                {"level", DevOpener::Kind::Number},
                                                {"rank", DevOpener::Kind::Number},
                                                {"scoreGain", DevOpener::Kind::Number}},
                                  .sample = "Kestrel,56,231,15"}};

namespace {
// A value in the green of the value markup; the value is always a number of the client's own.
std::string greenValue(const std::string& caption, long long value) {
    // A caption of Score and a value of 15 give Score:[txt c3b:0,255,0 val:15].
    return caption + ":[txt c3b:0,255,0 val:" + std::to_string(value) + "]";
}
}  // namespace

ArenaMsgBoxContentUi::ArenaMsgBoxContentUi(std::string name, long long level, long long rank,
                                           long long scoreGain)
    : BaseUi(uiPath("arena", "ArenaMsgBoxContentUi")),
      name_(std::move(name)),
      level_(level),
      rank_(rank),
      scoreGain_(scoreGain) {}

void ArenaMsgBoxContentUi::bindUiNode() {
    setStringForLabel("lbName", name_);
    setStringForLabel("lbLevel", getlocal("levelEN") + std::to_string(level_));
    setStringForLabel("lbGet", getlocal("arena_fight_will_get"));
    // An unranked player takes no rank by a win.
    const long long own = Arena::instance().getMyRank();
    // A smaller number is a better rank. With an own rank of 50, a rival at 30 offers that rank
    // and one at 80 leaves it unchanged; an own rank of 0 also gives the unchanged text.
    setStringForLabel("lbRank", own > 0 && rank_ <= own ? getlocal("arena_fight_tip_str", {rank_})
                                                        : getlocal("arena_rank_not_change"));
    setStringForLabel("lbGetRongyu",
                      greenValue(getlocal("honour"), engine::wholeOr(gameCfg::get("arenaFightHonor"), 0)));
    setStringForLabel("lbGetJifen", greenValue(getlocal("integral"), scoreGain_));
    // Has to come after the texts are set, as it converts what the labels hold. The name label is
    // left out, so markup typed into a nickname is not interpreted.
    for (const char* label : {"lbGetRongyu", "lbGetJifen", "lbRank"})
        changeLabel2UiRich(field<engine::Label>(label));
}
