#pragma once
// What the rankings board reads from a ranking reply's `data`, by the board's type and sub-type: one part
// per tab, each with its rows in the board's row form and the player's own standing (`my`).
//
// Type 1 {`list`, `my`}; 2 and 3 {`junior`, `senior`}, each {`list`, `my`}; 4 {`list`, `my`}; 5 {`list`};
// 6 `activeRank` (war under way, own row marked true) or `activeData` (last war, own row marked by uid);
// 7 and 8 {`battle`, `alliance`}; (7, 1) the alliance contest's `personrank.list` and `listrank`; (8, 1)
// the arena peak's `list`. A part that the payload lacks, or gives in another shape, has no rows.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rankBoard {

struct Part {
    std::string captionKey;
    nlohmann::json rows = nlohmann::json::array();
    nlohmann::json my = nlohmann::json::object();
    // The type whose row values the part's rows show.
    int rowType = 0;
};

struct Board {
    std::vector<Part> parts;
    // The part the board opens on.
    std::size_t selected = 0;
};

Board read(int type, std::optional<int> subType, const nlohmann::json& payload);

// The peak war's rows and how their own row is marked: `activeRank` (1, by true) before `activeData` (2,
// by the player's uid).
struct PeakRows {
    nlohmann::json rows = nlohmann::json::array();
    int form = 2;
};
PeakRows peakRows(const nlohmann::json& payload);
// The own row of the peak war's rows, or null.
const nlohmann::json* peakOwnRow(const PeakRows& peak, const std::string& ownUid);

}  // namespace rankBoard
