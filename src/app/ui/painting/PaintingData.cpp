/*
 * Answers the paint screens' questions by joining the config tables with the player's models, and
 * keeps no state, so each call reflects the models at that moment. Lookups go from an instance to
 * its scheme, from a scheme to its table row, and between ships and instances by what each ship
 * wears. The list functions build sortable keys, sort them and return only the ids. A missing
 * value becomes an empty text, a zero or an empty optional, which callers test for.
 */
#include "app/ui/painting/PaintingData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <tuple>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/paintingCfg.h"
#include "app/config/gameConfig/paintingchargeCfg.h"
#include "app/config/gameConfig/paintingpiecesCfg.h"
#include "app/models/Painting.h"
#include "app/models/PaintingPiece.h"
#include "app/models/PaintingRecords.h"
#include "app/models/Tank.h"
#include "engine/core/JsonRead.h"

namespace paintingData {

namespace {

// An id as a number for ordering; ids that are no number order before every number.
double idNumber(const std::string& id) {
    // The -1 puts such ids first in the ascending lists and, among otherwise equal keys, last in
    // the descending ones.
    return isPlainId(id) ? engine::numberOrTextOf(nlohmann::json(id)).value_or(-1) : -1;
}

std::string qualityText(int quality) {
    // A scheme without a quality reads as 0 from `quality` and so gets picture 3 here.
    return quality > 0 ? std::to_string(quality) : std::string("3");
}

}  // namespace

const nlohmann::json& row(const std::string& schemeId) {
    return paintingCfg::get(schemeId);
}

int quality(const std::string& schemeId) {
    return static_cast<int>(engine::wholeOr(engine::member(row(schemeId), "quality"), 0, "quality"));
}

std::string name(const std::string& schemeId) {
    return getlocal("painting" + schemeId);
}

std::string shipName(const std::string& schemeId) {
    return getlocal("tank" + engine::valueText(engine::member(row(schemeId), "equipfor")));
}

std::vector<std::string> attributes(const std::string& schemeId, const nlohmann::json* values) {
    const nlohmann::json& types = engine::member(row(schemeId), "basicValueType");
    const nlohmann::json& amounts = values ? *values : engine::member(row(schemeId), "basicValue");
    std::vector<std::string> lines;
    if (!types.is_array()) return lines;
    // `listAt` counts from 1, hence the loop bounds. Types and amounts are paired by position, and
    // a skipped type still uses up its position: types [-1, 4] with amounts [0, 10] give one line,
    // type 4 with 10. A missing amount counts as 0.
    for (std::size_t i = 1; i <= types.size(); ++i) {
        const long long type =
            engine::wholeOr(listAt(types, static_cast<long long>(i)), -1, "basicValueType");
        if (type < 0) continue;
        const double amount = engine::numberOr(listAt(amounts, static_cast<long long>(i)), 0);
        lines.push_back(getlocal("tank_add_type_" + std::to_string(type)) + "+" +
                        gameCfg::attributeValueText(static_cast<int>(type), amount));
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines, const std::string& separator) {
    std::string out;
    for (const std::string& line : lines)
        out += (out.empty() ? "" : separator) + line;
    return out;
}

std::string schemeOf(const std::string& pid) {
    if (pid.empty()) return {};
    const nlohmann::json& record = Painting::instance().get(pid);
    return record.is_object() ? engine::valueText(engine::member(record, "cid")) : std::string();
}

std::string wornBy(const std::string& shipId) {
    return PaintingRecords::wornBy(Tank::instance().getTankById(shipId));
}

std::string wearerOf(const std::string& pid) {
    // Without this return an empty pid would equal the empty result of a ship that wears nothing,
    // and that ship would be named as the wearer.
    if (pid.empty()) return {};
    const nlohmann::json& ships = Tank::instance().getAllTanks();
    if (!ships.is_object()) return {};
    for (auto it = ships.begin(); it != ships.end(); ++it)
        if (PaintingRecords::wornBy(&it.value()) == pid) return it.key();
    return {};
}

std::string ownedInstance(const std::string& schemeId, const std::string& shipId) {
    if (schemeId.empty()) return {};
    const std::string worn = shipId.empty() ? std::string() : wornBy(shipId);
    // The worn instance has to be tried first. The player may own several instances of one scheme,
    // and picking another would make the ship look as if it did not wear the scheme.
    if (!worn.empty() && schemeOf(worn) == schemeId) return worn;
    // Instances of one scheme tie on quality and scheme id, so the highest instance id is found
    // first: of "9" and "12" the result is "12".
    for (const std::string& pid : ownedOrder())
        if (schemeOf(pid) == schemeId) return pid;
    return {};
}

Pieces piecesOf(const std::string& pieceId) {
    Pieces pieces{.pieceId = pieceId};
    if (pieceId.empty()) return pieces;
    // A piece type the model does not hold counts as 0 owned.
    pieces.owned = static_cast<long long>(PaintingPiece::instance().get(pieceId).value_or(0));
    pieces.need = engine::wholeOr(engine::member(paintingpiecesCfg::get(pieceId), "piecesNeedCount"), 0,
                                  "piecesNeedCount");
    return pieces;
}

Pieces piecesOfScheme(const std::string& schemeId) {
    const std::string pieceId = engine::valueText(engine::member(row(schemeId), "pieces"));
    Pieces pieces = piecesOf(pieceId);
    // The scheme's own row supplies the need only when the pieces table gives none. If both lack
    // it the need stays 0, and `enough` is false whatever is owned.
    if (pieces.need <= 0)
        pieces.need = engine::wholeOr(engine::member(row(schemeId), "piecesNeedCount"), 0, "piecesNeedCount");
    return pieces;
}

std::string schemeOfPiece(const std::string& pieceId) {
    const std::string scheme =
        engine::valueText(engine::member(paintingpiecesCfg::get(pieceId), "Paintingid"));
    // A piece row that names no scheme is taken to share its id with the scheme.
    return scheme.empty() ? pieceId : scheme;
}

std::string qualityFrame(int quality) {
    return "ccs/UiImages/painting/painting_quality_" + qualityText(quality) + ".png";
}

std::string obtainFrame(int quality) {
    return "ccs/UiImages/painting/painting_get_quality_" + qualityText(quality) + ".png";
}

// Every type other than 2 is treated as material 1, here and in `materialHeld`.
std::string materialIcon(long long type) {
    return type == 2 ? kMaterialIcon2 : kMaterialIcon1;
}

long long materialHeld(long long type) {
    const nlohmann::json& held = type == 2 ? Painting::instance().getUp2() : Painting::instance().getUp1();
    return engine::wholeOr(held, 0, type == 2 ? "up2" : "up1");
}

std::optional<long long> breakupPrice(int quality) {
    const nlohmann::json& price = engine::member(gameCfg::get("paintbreakcost"), std::to_string(quality));
    // No entry is kept apart from a price of 0, so the caller can show an unknown price
    // differently from a free one.
    if (!price.is_number()) return std::nullopt;
    return engine::wholeOr(price, 0, "paintbreakcost");
}

std::vector<std::string> ownedOrder() {
    using Key = std::tuple<int, double, double, std::string>;
    // Tuples compare from left to right, so a later field matters only when the earlier ones tie.
    // The id text comes last to give a fixed order to ids that `idNumber` cannot tell apart.
    std::vector<Key> keyed;
    const nlohmann::json& owned = Painting::instance().getAllPaintingInfo();
    if (owned.is_object())
        for (auto it = owned.begin(); it != owned.end(); ++it) {
            const std::string scheme = schemeOf(it.key());
            keyed.emplace_back(quality(scheme), idNumber(scheme), idNumber(it.key()), it.key());
        }
    // The reversed comparison puts higher keys first: quality 5, scheme 101 comes before quality
    // 5, scheme 99, and both before any of quality 4.
    std::sort(keyed.begin(), keyed.end(), [](const Key& a, const Key& b) { return a > b; });
    std::vector<std::string> ids;
    for (const Key& key : keyed)
        ids.push_back(std::get<3>(key));
    return ids;
}

std::vector<std::string> breakupOrder() {
    std::vector<std::string> ids = ownedOrder();
    // Removing entries keeps the order of the rest. Each instance costs a pass over the ships.
    std::erase_if(ids, [](const std::string& pid) { return !wearerOf(pid).empty(); });
    return ids;
}

std::vector<std::string> pieceOrder() {
    using Key = std::tuple<bool, int, double, std::string>;
    std::vector<Key> keyed;
    const nlohmann::json& held = PaintingPiece::instance().getAllPaintingPieceInfo();
    if (held.is_object())
        for (auto it = held.begin(); it != held.end(); ++it) {
            const Pieces pieces = piecesOf(it.key());
            // Types whose count has dropped to zero may still be in the map and are left out.
            if (pieces.owned <= 0) continue;
            // Since true sorts above false, 10 of 10 pieces at quality 2 come before 9 of 10 at
            // quality 5.
            keyed.emplace_back(pieces.enough(), quality(schemeOfPiece(it.key())), idNumber(it.key()),
                               it.key());
        }
    std::sort(keyed.begin(), keyed.end(), [](const Key& a, const Key& b) { return a > b; });
    std::vector<std::string> ids;
    for (const Key& key : keyed)
        ids.push_back(std::get<3>(key));
    return ids;
}

std::vector<std::string> exchangeOrder() {
    std::vector<std::pair<double, std::string>> keyed;
    const nlohmann::json& rows = paintingchargeCfg::table().data();
    if (rows.is_object())
        for (auto it = rows.begin(); it != rows.end(); ++it)
            if (it->is_object()) keyed.emplace_back(idNumber(it.key()), it.key());
    // Ascending, unlike the lists of owned things. Comparing numbers puts "9" before "10", which
    // plain text order would not.
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> ids;
    for (auto& [number, id] : keyed)
        ids.push_back(id);
    return ids;
}

std::vector<std::string> schemesFor(const std::string& tankType) {
    std::vector<std::pair<double, std::string>> keyed;
    const nlohmann::json& rows = paintingCfg::table().data();
    // The check for an empty type keeps rows with an empty `equipfor` from matching a ship whose
    // type is unknown.
    if (rows.is_object() && !tankType.empty())
        for (auto it = rows.begin(); it != rows.end(); ++it)
            if (it->is_object() && engine::valueText(engine::member(*it, "equipfor")) == tankType)
                keyed.emplace_back(idNumber(it.key()), it.key());
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> ids;
    for (auto& [number, id] : keyed)
        ids.push_back(id);
    return ids;
}

}  // namespace paintingData
