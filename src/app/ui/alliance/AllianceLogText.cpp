/*
 * Turns raw log entries into finished language texts. line and donationLine both start from the
 * four time values, append the entry's own values in the order the language text takes them, and
 * pass the whole list to getlocal. Elements are read through at(), which makes short entries
 * harmless, but both functions must first make sure that the entry is an array.
 */
#include "app/ui/alliance/AllianceLogText.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/allianceDonateCfg.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/models/Alliance.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace AllianceLogText {
namespace {

// Element `index` (from 0) of the entry, or null.
const nlohmann::json& at(const nlohmann::json& entry, std::size_t index) {
    // Static, so that the returned reference stays valid. The bounds test is needed because
    // indexing a const JSON array past its end is undefined.
    static const nlohmann::json none;
    return index < entry.size() ? entry[index] : none;
}

std::string value(const nlohmann::json& entry, std::size_t index) {
    const nlohmann::json& element = at(entry, index);
    // Null is caught here so that a missing element leaves its place in the sentence empty.
    return element.is_null() ? std::string() : escapeRichText(engine::valueText(element));
}

std::string rankName(const nlohmann::json& entry, std::size_t index) {
    const std::optional<std::string> key = Alliance::rankKey(at(entry, index));
    return key ? getlocal(*key) : std::string();
}

// The construction a donation gained: the entry's own figure, else its kind's in the donation table.
std::string donationGain(const nlohmann::json& entry, std::size_t kindIndex = 3, std::size_t gainIndex = 4) {
    // The entry's own figure wins, even when its kind is unknown. The default positions fit
    // line(); donationLine passes its own, as its entries are laid out differently.
    if (!at(entry, gainIndex).is_null()) return value(entry, gainIndex);
    const std::optional<long long> kind = engine::wholeOf(at(entry, kindIndex), "donation kind");
    // A kind that is unreadable or not in the table is logged and gives an empty text; the rest of
    // the sentence is still shown.
    const std::optional<long long> gain = kind ? allianceDonateCfg::addGuildExp(*kind) : std::nullopt;
    if (!gain) {
        engine::log("alliance log: a donation of the unknown kind ", engine::valueText(at(entry, kindIndex)));
        return {};
    }
    return std::to_string(*gain);
}

std::string scienceName(const nlohmann::json& entry) {
    const std::optional<std::string> key = engine::textOf(at(entry, 4));
    // The id becomes part of a language key, so anything but a plain id is dropped before the
    // lookup.
    return key && isPlainId(*key) ? getlocal("alliance_Tech_PrivilegeName_" + *key) : std::string();
}

}  // namespace

std::vector<std::string> timeValues(long long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    std::vector<std::string> values;
    // tm_mon counts from 0, hence the added 1: 3 June, 09:05 gives "06", "03", "09", "05".
    for (int part : {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min}) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", part);
        values.emplace_back(text);
    }
    return values;
}

std::string line(const nlohmann::json& entry) {
    if (!entry.is_array()) return {};
    const std::optional<double> type = engine::numberOf(at(entry, 1));
    // Refuses fractions such as 2.5 as well as numbers out of range. Each type from 1 to 12 has a
    // case below, so a new type needs both a wider limit here and a case.
    if (!type || *type != std::floor(*type) || *type < 1 || *type > 12) return {};
    const int kind = static_cast<int>(engine::wholeNumber(*type).value_or(0));
    const long long time = engine::wholeOr(at(entry, 0), 0, "log time");
    std::vector<std::string> texts = timeValues(time);
    std::string key = "alliance_log" + std::to_string(kind);
    switch (kind) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            // The order is fixed by the language text: the four time values, then rank, name and
            // the last value, seven in all.
            texts.insert(texts.end(), {rankName(entry, 2), value(entry, 3), value(entry, 4)});
            break;
        case 6:
        case 7:
        case 9:
            texts.insert(texts.end(), {rankName(entry, 2), value(entry, 3)});
            break;
        case 8:
        case 12:
            texts.push_back(value(entry, 2));
            break;
        case 10:
            texts.insert(texts.end(), {value(entry, 2), donationGain(entry)});
            break;
        case 11: {
            // Only the length decides: six elements use "alliance_log11" with eight values, seven
            // use "alliance_log11_2" with nine. The seventh element goes in before the science
            // name, not at the end.
            const bool second = entry.size() > 6;
            if (second) key += "_2";
            texts.insert(texts.end(), {rankName(entry, 2), value(entry, 3)});
            if (second) texts.push_back(value(entry, 6));
            texts.insert(texts.end(), {scienceName(entry), value(entry, 5)});
            break;
        }
        default:
            break;
    }
    return getlocal(key, std::vector<LocalValue>(texts.begin(), texts.end()));
}

std::string donationLine(const nlohmann::json& entry) {
    if (!entry.is_array()) return {};
    // Here the name is element 0 and the time element 1, unlike in line(); element 3 is not read.
    std::vector<std::string> texts = timeValues(engine::wholeOr(at(entry, 1), 0, "donation time"));
    texts.insert(texts.end(), {value(entry, 0), donationGain(entry, 2, 4)});
    return getlocal("alliance_donationLog", std::vector<LocalValue>(texts.begin(), texts.end()));
}

}  // namespace AllianceLogText
