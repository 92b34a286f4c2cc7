#pragma once
// What the paint-scheme screens read about a scheme, an owned instance and the pieces, in one place: the
// scheme's row, name, ship and attribute lines, the instance's scheme and the ship wearing it, the pieces
// held against those needed, the pictures of qualities and materials, and the orders of the lists.
//
// A scheme id is a key of `paintingCfg`; an instance id (pid) a key of `Painting`'s map. Ids and qualities
// enter picture paths only as plain ids; anything else gives the quality-3 picture or none.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace paintingData {

constexpr const char* kMaterialIcon1 = "ccs/UiImages/painting/paintingBreakup1_1.png";
constexpr const char* kMaterialIcon2 = "ccs/UiImages/painting/paintingBreakup2_1.png";

const nlohmann::json& row(const std::string& schemeId);
int quality(const std::string& schemeId);
// "painting" followed by the scheme id.
std::string name(const std::string& schemeId);
// The name of the ship the scheme is made for: "tank" followed by its `equipfor`.
std::string shipName(const std::string& schemeId);
// One text a pair of `basicValueType` and `values` (the row's `basicValue` when none are given): the
// attribute's name, "+" and the value; nothing for a scheme that adds none (a type of -1).
std::vector<std::string> attributes(const std::string& schemeId, const nlohmann::json* values = nullptr);
std::string joined(const std::vector<std::string>& lines, const std::string& separator);

// The scheme of an owned instance (its `cid`), empty for an instance the model does not hold.
std::string schemeOf(const std::string& pid);
// The own ship whose first `painting` entry is the instance, empty when no ship wears it.
std::string wearerOf(const std::string& pid);
// The instance a ship wears, empty for none or an unknown ship.
std::string wornBy(const std::string& shipId);
// The owned instance of a scheme, preferring the one `shipId` wears; empty when none is owned.
std::string ownedInstance(const std::string& schemeId, const std::string& shipId = {});

struct Pieces {
    std::string pieceId;
    long long owned = 0;
    long long need = 0;
    bool enough() const { return need > 0 && owned >= need; }
};
// The pieces that compose a scheme (`pieces` of its row; the need from `paintingpiecesCfg`).
Pieces piecesOfScheme(const std::string& schemeId);
// A piece type: the scheme it composes into (`Paintingid`, else the piece id) and its counts.
Pieces piecesOf(const std::string& pieceId);
std::string schemeOfPiece(const std::string& pieceId);

std::string qualityFrame(int quality);
std::string obtainFrame(int quality);
std::string materialIcon(long long type);
// The units of break-up material 1 or 2 held.
long long materialHeld(long long type);
// The gems a break-up of a scheme of that quality costs (`paintbreakcost`), none without an entry.
std::optional<long long> breakupPrice(int quality);

// Owned instances by quality, then scheme id, then instance id, higher first.
std::vector<std::string> ownedOrder();
// The owned instances that no ship wears, in the same order.
std::vector<std::string> breakupOrder();
// The piece types held: composable ones first, then by quality and id, higher first.
std::vector<std::string> pieceOrder();
// The rows of `paintingchargeCfg` by scheme id.
std::vector<std::string> exchangeOrder();
// The schemes made for a ship type, by scheme id.
std::vector<std::string> schemesFor(const std::string& tankType);

}  // namespace paintingData
