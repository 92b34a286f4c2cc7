/*
 * Turns the payload of a ranking type into a Board of parts, each with a caption, its rows, the
 * player's own entry and a row type. read chooses the parts by type, and sub-type 1 switches types
 * 7 and 8 to other parts. Contest rows are rebuilt as objects with named fields, while peak rows
 * keep their array form. peakRows also reports which of two forms it found, and peakOwnRow needs
 * that to recognise the player's row.
 */
#include "app/ui/rank/RankBoard.h"

#include "app/config/gameConfig/GameTable.h"
#include "engine/core/JsonRead.h"

namespace rankBoard {

namespace {

constexpr int kActiveForm = 1;
constexpr int kLastForm = 2;

nlohmann::json rowsOf(const nlohmann::json& rows) {
    return engine::arrayOr(rows);
}

Part part(const char* caption, const nlohmann::json& block, int rowType) {
    return {caption, rowsOf(engine::member(block, "list")), engine::objectOr(engine::member(block, "my")),
            rowType};
}

// The contest's player rows, shown as the campaign's (alliance and stars).
Part contestPlayers(const nlohmann::json& payload) {
    Part players{"rank_tab_players", nlohmann::json::array(), nlohmann::json::object(), 2};
    long long place = 0;
    for (const nlohmann::json& row : rowsOf(engine::member(engine::member(payload, "personrank"), "list"))) {
        // Counted before the object test, so a bad row still takes its place: if the second of
        // three rows is not an object, it becomes an empty row and the third keeps rank 3.
        ++place;
        if (!row.is_object()) {
            players.rows.push_back(nlohmann::json::object());
            continue;
        }
        players.rows.push_back({{"rank", place},
                                {"name", engine::member(row, "name")},
                                {"alliance", engine::member(row, "mygname")},
                                {"stars", engine::member(row, "stars")},
                                {"pic", engine::member(row, "pic")}});
    }
    return players;
}

// The contest's alliance rows: 6 the alliance's name, 8 its member count, in payload order.
Part contestAlliances(const nlohmann::json& payload) {
    Part alliances{"rank_tab_alliances", nlohmann::json::array(), nlohmann::json::object(), 7};
    long long place = 0;
    for (const nlohmann::json& row : rowsOf(engine::member(payload, "listrank"))) {
        ++place;
        // These rows are read by index, and the rank is the position in the payload, not a field
        // of the row.
        alliances.rows.push_back({{"rank", place}, {"name", listAt(row, 6)}, {"members", listAt(row, 8)}});
    }
    return alliances;
}

}  // namespace

Board read(int type, std::optional<int> subType, const nlohmann::json& payload) {
    Board board;
    // Only sub-type 1 counts; an absent one reads as 0.
    const bool sub = subType.value_or(0) == 1;
    switch (type) {
        case 1:
            board.parts = {part("rank_tab_arena", payload, 1)};
            break;
        case 2:
        case 3:
            board.parts = {part("rank_tab_normal", engine::member(payload, "junior"), 2),
                           part("rank_tab_elite", engine::member(payload, "senior"), 3)};
            // Types 2 and 3 build the same two parts and differ only in the one selected first.
            board.selected = type == 2 ? 0 : 1;
            break;
        case 4:
            board.parts = {part("rank_tab_defense", payload, 4)};
            break;
        case 5:
            board.parts = {part("rank_tab_warpoint", payload, 5)};
            break;
        case 6:
            board.parts = {Part{"rank_tab_peak", peakRows(payload).rows, nlohmann::json::object(), 6}};
            break;
        case 7:
        case 8:
            // With the sub-type, 7 is the contest and 8 the arena peak. Without it, both build the
            // battle and alliance parts, and the type only selects the first or the second.
            if (sub && type == 7) {
                board.parts = {contestPlayers(payload), contestAlliances(payload)};
            } else if (sub) {
                board.parts = {part("rank_tab_arenaPeak", payload, 8)};
            } else {
                board.parts = {Part{"rank_tab_battle", rowsOf(engine::member(payload, "battle")),
                                    nlohmann::json::object(), 7},
                               Part{"rank_tab_alliance", rowsOf(engine::member(payload, "alliance")),
                                    nlohmann::json::object(), 8}};
                board.selected = type == 7 ? 0 : 1;
            }
            break;
        default:
            // An unknown type still gets one part without rows, so the board never comes back
            // without parts.
            board.parts = {Part{"ranktitle", nlohmann::json::array(), nlohmann::json::object(), type}};
            break;
    }
    return board;
}

PeakRows peakRows(const nlohmann::json& payload) {
    const nlohmann::json& active = engine::member(payload, "activeRank");
    // Tests for null, not for emptiness: an activeRank that is present but empty still wins over
    // activeData and gives no rows.
    if (!active.is_null()) return {rowsOf(active), kActiveForm};
    return {rowsOf(engine::member(payload, "activeData")), kLastForm};
}

// The result points into peak.rows, so it is valid only while the caller's PeakRows lives
// unchanged; null means no row is the player's.
const nlohmann::json* peakOwnRow(const PeakRows& peak, const std::string& ownUid) {
    for (const nlohmann::json& row : peak.rows) {
        if (!row.is_array()) continue;
        const nlohmann::json& mark = listAt(row, 4);
        // In the active form the fifth entry is a flag that must be boolean true. In the other it
        // is compared as text with the uid, so the number 3001 matches "3001". An empty uid is
        // ruled out first, or it would match a row whose entry has no text.
        const bool own = peak.form == kActiveForm ? mark.is_boolean() && mark.get<bool>()
                                                  : !ownUid.empty() && engine::valueText(mark) == ownUid;
        if (own) return &row;
    }
    return nullptr;
}

}  // namespace rankBoard
