#include "app/config/gameConfig/RewardKinds.h"

#include <algorithm>
#include <map>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "engine/core/ResetRegistry.h"

namespace {

struct Kinds {
    std::map<int, RewardKinds::Fill> registered;
    std::map<int, RewardKinds::Fill> standIns;
    // Starts at 1 so that it differs from the 0 a new parse cache holds.
    unsigned generation = 1;
};

// Registrations run during static initialisation, in no fixed order across sources. A
// function-local static is built by whichever comes first; a namespace-scope object might not
// exist yet.
Kinds& kinds() {
    static Kinds all;
    return all;
}

struct KnownType {
    int type;
    bool needsId;
    // The name's language key, followed by the id where `withId` is set.
    const char* key;
    bool withId;
};

// Every reward type of the game, with the name it has where its table cannot name it.
constexpr KnownType kKnownTypes[] = {
    {-1, false, "", false},
    {1, true, "item_", true},
    {2, true, "parts", true},
    {3, false, "gold", false},
    {4, false, "gem", false},
    {6, true, "paper", false},
    {7, true, "paper", false},
    {9, false, "oil", false},
    {10, true, "piece", false},
    {13, false, "reward_universalPaper1", false},
    {14, false, "reward_universalPaper2", false},
    {16, false, "reward_type16", false},
    {17, false, "reward_type17", false},
    {18, false, "reward_type18", false},
    {19, false, "reward_type19", false},
    {20, false, "reward_type20", false},
    {21, true, "medal_name", true},
    {23, true, "officer_name_", true},
    {24, false, "reward_universalOfficerPiece1", false},
    {25, false, "reward_universalOfficerPiece2", false},
    {26, true, "tank", true},
    {28, true, "painting", true},
    {99, true, "gem", false},
};

// The pointer leads into a constant array and stays valid for the whole run.
const KnownType* knownType(int type) {
    auto it = std::find_if(std::begin(kKnownTypes), std::end(kKnownTypes),
                           [type](const KnownType& known) { return known.type == type; });
    return it == std::end(kKnownTypes) ? nullptr : &*it;
}

// Sets every presentation field, so nothing remains of what a fill wrote before it returned false.
// Type, id and count stay untouched.
void presentDefault(RewardRecord& record) {
    record.quality = 1;
    record.icon.clear();
    std::string key = RewardKinds::textKey(record.rewardType, record.rewardId);
    record.title = key.empty() ? std::string() : getlocal(key);
    record.shortTitle = record.title;
    record.desc.clear();
}

// A kind that no table holds: a fixed quality, picture and name, with a description of its own.
struct Currency {
    int type;
    int quality;
    const char* icon;
    const char* shortKey;
};

constexpr const char* kIcons = "ccs/UiImages/commonIcon/";

constexpr Currency kCurrencies[] = {
    {3, 3, "IconGold.png", "gold"},
    {4, 4, "IconDiamond.png", "gem"},
    {9, 2, "IconOil.png", "oil"},
    {13, 4, "IconUniversalPaper1.png", "reward_universalPaper1"},
    {14, 5, "IconUniversalPaper2.png", "reward_universalPaper2"},
    {19, 3, "IconCurrency19.png", "reward_type19_short"},
    {24, 4, "IconUniversalOfficerPiece1.png", "reward_universalOfficerPiece1"},
    {25, 5, "IconUniversalOfficerPiece2.png", "reward_universalOfficerPiece2"},
    // The gems of the first recharge, which the first-recharge page replaces by the amount recharged.
    {99, 4, "IconDiamond.png", "gem"},
};

// The title key comes from the known types and the short one from the currency row: type 19 takes
// "reward_type19" and "reward_type19_short". An id in the record changes nothing here.
bool presentCurrency(const Currency& currency, RewardRecord& record) {
    record.quality = currency.quality;
    record.icon = std::string(kIcons) + currency.icon;
    record.title = getlocal(RewardKinds::textKey(currency.type, record.rewardId));
    record.shortTitle = getlocal(currency.shortKey);
    record.desc = getlocal("reward_desc_" + std::to_string(currency.type));
    return true;
}

// The kinds that only server replies carry: a picture per id when they bring one.
bool presentOpenKind(RewardRecord& record) {
    const std::string type = std::to_string(record.rewardType);
    record.quality = 1;
    // The id may come from a server reply, so only a plain one enters the path. Type 16 with id
    // "5" gives "ccs/UiImages/icon/reward16_5.png", without a plain id
    // "ccs/UiImages/commonIcon/IconReward16.png".
    if (record.rewardId && isPlainId(*record.rewardId))
        record.icon = "ccs/UiImages/icon/reward" + type + "_" + *record.rewardId + ".png";
    else
        record.icon = std::string(kIcons) + "IconReward" + type + ".png";
    record.title = getlocal("reward_type" + type);
    record.shortTitle = record.title;
    record.desc = getlocal("reward_desc_" + type);
    return true;
}

// The text key of -1 is empty, so the title is too. Returning true marks this bare look as
// intended, not as a failed lookup.
bool presentNoDrop(RewardRecord& record) {
    presentDefault(record);
    return true;
}

struct BuiltInKinds {
    BuiltInKinds() {
        // Each fill keeps a reference to its row; the rows are constants of static lifetime, so
        // the reference outlives the loop.
        for (const auto& currency : kCurrencies)
            RewardKinds::Registration(currency.type, [&currency](RewardRecord& record) {
                return presentCurrency(currency, record);
            });
        for (int type : {16, 17, 18, 20})
            RewardKinds::Registration(type, &presentOpenKind);
        RewardKinds::Registration(-1, &presentNoDrop);
    }
};
const BuiltInKinds kBuiltInKinds;

const engine::ResetRegistry::Entry kReset{"RewardKinds", engine::ResetRegistry::Layer::Game,
                                          [] { RewardKinds::reset(); }};

}  // namespace

// A second registration of a type replaces the first. The object itself holds nothing and its
// destruction unregisters nothing, which is why temporaries suffice in `BuiltInKinds`.
RewardKinds::Registration::Registration(int type, Fill fill) {
    auto& all = kinds();
    all.registered[type] = std::move(fill);
    ++all.generation;
}

bool RewardKinds::present(RewardRecord& record) {
    const auto& all = kinds();
    const Fill* fill = nullptr;
    if (auto it = all.standIns.find(record.rewardType); it != all.standIns.end())
        fill = &it->second;
    else if (auto found = all.registered.find(record.rewardType); found != all.registered.end())
        fill = &found->second;
    // An empty `std::function` would throw when called, so it is tested first and counts as no
    // fill.
    if (fill && *fill && (*fill)(record)) return true;
    presentDefault(record);
    return false;
}

bool RewardKinds::isKnownType(int type) {
    return knownType(type) != nullptr;
}

bool RewardKinds::needsId(int type) {
    const auto* known = knownType(type);
    return known && known->needsId;
}

// Type 1 with id "1014" gives "item_1014", type 6 gives "paper" whatever its id. An unknown type,
// or a missing id where the key needs one, gives an empty key.
std::string RewardKinds::textKey(int type, const std::optional<std::string>& id) {
    const auto* known = knownType(type);
    if (!known) return {};
    if (!known->withId) return known->key;
    return id ? known->key + *id : std::string();
}

void RewardKinds::add(int type, Fill fill) {
    auto& all = kinds();
    all.standIns[type] = std::move(fill);
    ++all.generation;
}

void RewardKinds::reset() {
    auto& all = kinds();
    if (all.standIns.empty()) return;
    all.standIns.clear();
    ++all.generation;
}

unsigned RewardKinds::generation() {
    return kinds().generation;
}
