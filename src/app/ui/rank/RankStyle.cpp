/*
 * Maps a rank to one of four panels and turns row fields into text or a portrait path for the
 * ranking rows. The functions keep no state.
 */
#include "app/ui/rank/RankStyle.h"

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

namespace rankStyle {

namespace {
constexpr int kPlainStyle = 4;
}

int styleOf(const nlohmann::json& rank) {
    const auto place = engine::wholeOf(rank, "rank");
    // Rank 2 gives style 2; ranks 0 and 12 and a missing rank all give style 4.
    if (place && *place >= 1 && *place <= 3) return static_cast<int>(*place);
    return kPlainStyle;
}

void show(BaseUi& row, const nlohmann::json& rank) {
    const int style = styleOf(rank);
    for (int panel = 1; panel <= kPlainStyle; ++panel)
        setShown(row.findField("rank" + std::to_string(panel) + "Panel"), panel == style);
    if (style != kPlainStyle) return;
    const auto place = engine::wholeOf(rank, "rank");
    // The fourth style also covers unusable ranks, so the rank is tested again: 12 writes "12", 0
    // writes a blank.
    row.setStringForLabel("numLabel", place && *place >= 1 ? std::to_string(*place) : "");
}

std::string text(const nlohmann::json& row, const char* field) {
    const nlohmann::json& value = engine::member(row, field);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return engine::numberText(engine::numberOr(value, 0));
    return "";
}

std::string portrait(const nlohmann::json& row) {
    const nlohmann::json& pic = engine::member(row, "pic");
    // Other kinds of value, null included, are turned away before the player model is asked for a
    // picture.
    if (!pic.is_number() && !pic.is_string()) return "";
    return Player::instance().getIcon(pic);
}

}  // namespace rankStyle
