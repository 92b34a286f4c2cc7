/*
 * Turns officer ids and plain numbers into texts, picture paths, colours and attribute values for
 * the screens. The lookups read the officerCfg row again at each call and use a plain fallback
 * where a column is missing. The piece functions join that row with the player's holdings in
 * Officer, so composeList is a snapshot that a screen must ask for again once pieces or officers
 * change.
 */
#include "app/ui/officer/OfficerText.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/config/gameConfig/officerChargeCfg.h"
#include "app/models/Officer.h"
#include "engine/core/JsonRead.h"

#include <algorithm>

namespace officerText {

bool known(const std::string& id) {
    // Whatever get returns that is not a JSON object counts as no row, and an empty id is turned
    // away before the table is asked.
    return !id.empty() && officerCfg::get(id).is_object();
}

std::string name(const std::string& id) {
    return known(id) ? getlocal("officer_name_" + id) : std::string("**");
}

long long quality(const std::string& id) {
    return engine::wholeOr(engine::member(officerCfg::get(id), "quality"), 0, "quality");
}

long long country(const std::string& id) {
    return engine::wholeOr(engine::member(officerCfg::get(id), "country"), 0, "country");
}

engine::Color3B qualityColour(long long quality) {
    // The instance is asked only once the configuration is loaded; before that, or for a quality
    // without a colour, the default Color3B is returned.
    if (commonCfg::isLoaded())
        if (auto rgb = commonCfg::instance().qualityColour(static_cast<int>(quality)))
            return {rgb->r, rgb->g, rgb->b};
    return {};
}

std::string rankTitle(long long change) {
    return getlocal("officerMillitary" + std::to_string(change));
}

std::string flagImage(long long country) {
    return "ccs/UiImages/banner/country_flag_" + std::to_string(country) + ".png";
}

std::string qualityTag(long long quality) {
    return "(" + getlocal("quality_" + std::to_string(quality)) + ")";
}

std::string goodAtText(const std::string& id) {
    std::string text;
    // The separator depends on the text so far, so the first name gets none and two types read as
    // "A, B".
    for (const auto& type : engine::arrayOr(engine::member(officerCfg::get(id), "goodAt")))
        text += (text.empty() ? "" : ", ") + getlocal("tank_type_" + engine::valueText(type));
    return text;
}

std::string bonusLine(const std::string& id, int n) {
    const auto& row = officerCfg::get(id);
    // With n = 1 the columns are goodAt1Type and goodAt1Value; the type chooses both the title and
    // the way Officer writes the value.
    const std::string prefix = "goodAt" + std::to_string(n);
    const long long type = engine::wholeOr(engine::member(row, prefix + "Type"), 0, "goodAtType");
    return getlocal("tank_add_type_" + std::to_string(type)) + " +" +
           Officer::getOfficerAttrValue(static_cast<int>(type),
                                        engine::numberOr(engine::member(row, prefix + "Value"), 0));
}

double piecesHeld(const std::string& id) {
    return engine::numberOr(engine::member(Officer::instance().getPinfo(), id), 0);
}

bool composable(const std::string& id) {
    const double held = piecesHeld(id);
    const auto needed = engine::numberOf(engine::member(officerCfg::get(id), "pieceNum"));
    // A kind without pieceNum never passes, because `needed` is then empty. The test for held > 0
    // also keeps out a kind with no pieces whose pieceNum is 0. With 30 needed, 30 held passes and
    // 29 does not.
    return held > 0 && needed && held >= *needed && Officer::instance().getById(id).is_null();
}

std::vector<std::string> composeList() {
    std::vector<std::string> ids;
    for (const auto& [id, pieces] : engine::objectOr(Officer::instance().getPinfo()).items())
        if (known(id) && engine::numberOr(pieces, 0) > 0 && Officer::instance().getById(id).is_null())
            ids.push_back(id);
    // The ids are distinct keys, so the last comparison settles every tie and gives std::sort the
    // strict order it requires. Ids compare as text, so "10" comes before "9".
    std::sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
        const bool readyA = composable(a), readyB = composable(b);
        if (readyA != readyB) return readyA;
        if (quality(a) != quality(b)) return quality(a) > quality(b);
        return a < b;
    });
    return ids;
}

std::vector<std::string> exchangeList() {
    // Pairs compare by sortId and then by id, so equal sortIds still give a fixed order; a row
    // without a sortId counts as 0.
    std::vector<std::pair<long long, std::string>> keyed;
    for (const auto& [id, row] : engine::objectOr(officerChargeCfg::table().data()).items())
        if (known(id) && row.is_object())
            keyed.emplace_back(engine::wholeOr(engine::member(row, "sortId"), 0, "sortId"), id);
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> ids;
    for (auto& entry : keyed)
        ids.push_back(std::move(entry.second));
    return ids;
}

double currencyHeld(int currency) {
    // Currency 1 is read from the key "up1"; a missing value counts as 0.
    return engine::numberOr(Officer::instance().get("up" + std::to_string(currency)), 0);
}

const std::array<Attribute, 5>& attributes() {
    using S = OfficerRecord::Stats;
    // Each row ties a title to the stats members and the columns of the same attribute, so a row
    // must be moved or changed as a whole. The t3 title stands before t2 because attack and
    // defence alternate.
    static const std::array<Attribute, 5> list{{
        {"officerLive", &S::Hp, &S::hpRate, "hp", "hpRate"},
        {"tech_target_t1", &S::dm1, &S::rateDm1, "dm1", "rateDm1"},
        {"tech_target_t3", &S::df1, &S::rateDf1, "df1", "rateDf1"},
        {"tech_target_t2", &S::dm2, &S::rateDm2, "dm2", "rateDm2"},
        {"tech_target_t4", &S::df2, &S::rateDf2, "df2", "rateDf2"},
    }};
    return list;
}

double valueAt(const std::string& id, const Attribute& attribute, long long level, long long change) {
    const auto& row = officerCfg::get(id);
    // The columns hold one entry for each promotion count and listAt counts from 1, so change 0
    // reads entry 1.
    const double base = engine::numberOr(listAt(engine::member(row, attribute.baseColumn), change + 1), 0);
    const double rate = engine::numberOr(listAt(engine::member(row, attribute.rateColumn), change + 1), 0);
    // Level 1 is the base itself: with base 100 and rate 5, level 10 gives 100 + 9 * 5 = 145.
    return base + static_cast<double>(level - 1) * rate;
}

engine::Color3B litColour() {
    if (commonCfg::isLoaded())
        if (auto rgb = commonCfg::instance().colour("colorGreen2")) return {rgb->r, rgb->g, rgb->b};
    return {14, 182, 97};
}

}  // namespace officerText
