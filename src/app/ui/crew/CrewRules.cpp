/*
 * Answers the crew screens' shared questions from the config tables, the crew and item stores and
 * the formation, and holds no state of its own. Attribute values combine a member's row, picked by
 * quality, with a bonus picked by rank. Line-up helpers count positions and slots from 1 and treat
 * whatever is not a text as an empty slot. The remaining helpers build captions, place labels and
 * pick colours.
 */
#include "app/ui/crew/CrewRules.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/crewBaseCfg.h"
#include "app/config/gameConfig/crewCfg.h"
#include "app/config/gameConfig/crewRankCfg.h"
#include "app/models/Crew.h"
#include "app/models/Formation.h"
#include "app/models/Storage.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Node.h"

namespace {

// Element k (from 1) of row `row` (from 1) of a table of rows; 0 when either is missing.
double cell(const nlohmann::json& rows, long long row, int k) {
    return engine::numberOr(listAt(listAt(rows, row), k), 0);
}

}  // namespace

bool CrewRules::isMajor(const std::string& id) {
    const long long number = Crew::idNumber(id);
    return number >= 1 && number <= 99;
}

std::string CrewRules::headPicture(const std::string& id) {
    // The id goes into a file path, so its form is checked as well as its table entry. A lone "c"
    // fails on size and "c12x" on its last character; both get the empty-slot picture.
    const bool digits = id.size() > 1 && id[0] == 'c' &&
                        std::all_of(id.begin() + 1, id.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || !crewCfg::has(id)) return kEmptyHead;
    return "ccs/UiImages/crewHeadIcon/crewHead_" + id + ".png";
}

long long CrewRules::attributeType(const std::string& id, int k) {
    return engine::wholeOr(listAt(engine::member(crewCfg::get(id), "addType"), k), 0, "addType");
}

double CrewRules::rankBonus(long long type, long long rank) {
    const char* field = nullptr;
    switch (type) {
        case 1:
            field = "dm1";
            break;
        case 3:
            field = "dm2";
            break;
        case 5:
            field = "df1";
            break;
        case 7:
            field = "df2";
            break;
        case 9:
            field = "hp";
            break;
        default:
            // Leaving here for the other types means field is set whenever the table is read
            // below.
            return 0;
    }
    return engine::numberOr(engine::member(crewRankCfg::get(std::to_string(rank)), field), 0);
}

double CrewRules::attributeValue(const std::string& id, int k, long long quality, long long level,
                                 long long rank) {
    const nlohmann::json& row = crewCfg::get(id);
    // Level 1 is the base, so growth counts level - 1 times. With base 10, growth 2, level 5 and
    // rank bonus 3 the result is 10 + 4 * 2 + 3 = 21. Quality picks the row for both base and
    // growth; the bonus depends only on type and rank.
    return cell(engine::member(row, "baseValue"), quality, k) +
           static_cast<double>(level - 1) * cell(engine::member(row, "addValue"), quality, k) +
           rankBonus(attributeType(id, k), rank);
}

std::string CrewRules::valueText(double value) {
    return engine::numberText(value);
}

std::vector<std::pair<std::string, long long>> CrewRules::specialties(const std::string& id) {
    std::vector<std::pair<std::string, long long>> keys;
    for (const auto& [key, entry] : engine::objectOr(engine::member(crewCfg::get(id), "skill")).items())
        keys.emplace_back(key, engine::wholeOr(engine::member(entry, "q"), 0, "q"));
    // Key numbers are compared as numbers because text order would put 10 before 2. Keys equal in
    // both quality and number keep their order from the table.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second < b.second;
        return Crew::idNumber(a.first) < Crew::idNumber(b.first);
    });
    return keys;
}

const nlohmann::json& CrewRules::owned(const std::string& id) {
    return engine::member(Crew::instance().getInfo(), id);
}

long long CrewRules::piecesHeld(const std::string& id) {
    // The major member advances with an ordinary item, so its count comes from the item storage
    // and not from the pieces map.
    if (isMajor(id))
        return Storage::instance().getItemNumById(engine::valueText(crewBaseCfg::get("majorNeed")));
    return engine::wholeOr(engine::member(Crew::instance().getPinfo(), id), 0, "pinfo");
}

std::optional<long long> CrewRules::upNeed(const std::string& id, long long index) {
    // An optional keeps a step that does not exist apart from one that needs 0.
    return engine::wholeOf(listAt(engine::member(crewCfg::get(id), "upNeed"), index), "upNeed");
}

nlohmann::json CrewRules::crewListOf(int position) {
    const nlohmann::json& crew =
        engine::member(listAt(Formation::instance().getFormationData(), position), "crew");
    // Returned by value, so a caller can edit the list without changing the formation. An existing
    // array is passed on at its own length, without padding to four.
    return crew.is_array() ? crew : nlohmann::json::array({false, false, false, false});
}

std::string CrewRules::slotId(const nlohmann::json& entry) {
    return entry.is_string() ? entry.get<std::string>() : std::string();
}

std::optional<std::pair<int, int>> CrewRules::seatOf(const std::string& id) {
    // An empty slot also reads as an empty text through slotId, so an empty id would match the
    // first free slot it met.
    if (id.empty()) return std::nullopt;
    std::optional<std::pair<int, int>> seat;
    int position = 0;
    for (const auto& entry : engine::arrayOr(Formation::instance().getFormationData())) {
        ++position;
        int slot = 0;
        for (const auto& crew : engine::arrayOr(engine::member(entry, "crew"))) {
            ++slot;
            // The search goes on after a hit, so a later seat replaces an earlier one. Both
            // counters rise before use: the third slot of the second position gives {2, 3}.
            if (slotId(crew) == id) seat = std::pair{position, slot};
        }
    }
    return seat;
}

long long CrewRules::slotUnlockLevel(int slot) {
    return engine::wholeOr(listAt(crewBaseCfg::get("posUnlockNeedLv"), slot), 0, "posUnlockNeedLv");
}

std::string CrewRules::caption(const std::string& key) {
    return getlocal(key) + getlocal("symbol_Colon");
}

void CrewRules::placeAfter(engine::Node* value, const engine::Node* title) {
    if (!value || !title) return;
    // The anchor tells which share of the width lies left of the position. A title at x 100 with
    // anchor 0.5 and width 40 ends at 120. Both positions are used as they stand, so the two nodes
    // need a common parent.
    const double right = title->position().x + (1 - title->anchorPoint().x) * title->contentSize().width;
    // Anchoring at the left makes longer text grow away from the title; the vertical anchor and
    // position are kept.
    value->setAnchorPoint({0, value->anchorPoint().y});
    value->setPosition(right, value->position().y);
}

engine::Color3B CrewRules::colour(const std::string& name, engine::Color3B fallback) {
    // The fallback also serves when the colour table has not been loaded, so callers need no check
    // of their own.
    if (commonCfg::isLoaded())
        if (auto found = commonCfg::instance().colour(name)) return {found->r, found->g, found->b};
    return fallback;
}

engine::Color3B CrewRules::green() {
    // Shares its table entry with the colour of quality 2, so changing that entry changes both.
    return colour("colorQuality2", {40, 219, 114});
}

engine::Color3B CrewRules::red() {
    return colour("colorRed", {227, 35, 20});
}
