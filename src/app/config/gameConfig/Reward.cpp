/*
 * Turns reward strings into presented records, checks and merges them, and maps qualities to
 * colours and frame pictures. `forEachItem` cuts a text at "|" and `fieldsOf` cuts an item at "_",
 * while number fields go through `wholeField`. `parseReward` asks the shared cache first; on a
 * miss it reads each item, has `RewardKinds::present` fill in the presentation and keeps the
 * finished list. Cached lists hold presented titles and icons, so they live only as long as the
 * generations of tables, texts and kinds stay the same.
 */
#include "app/config/gameConfig/Reward.h"

#include <cstdio>
#include <map>

#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/RewardKinds.h"
#include "engine/core/ResetRegistry.h"

namespace {

// Whole numbers beyond 2^53 are no counts any table or reply holds; they read as no number.
constexpr long long kLargestWhole = 9'007'199'254'740'992LL;

// Accepts an optional "-" and 1 to 16 digits, nothing else: "+5", "-" and "1.5" give no number.
std::optional<long long> wholeField(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // Sixteen digits stay below 10^16, far inside `long long`, so the loop cannot overflow; the
    // exact limit is checked afterwards. Leading zeros count towards the sixteen.
    if (text.empty() || text.size() > 16) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kLargestWhole) return std::nullopt;
    return negative ? -value : value;
}

// A reward type: a whole number of the size types have; anything else is no type.
std::optional<int> typeField(std::string_view text) {
    // The bounds also make the narrowing to `int` lossless.
    auto type = wholeField(text);
    if (!type || *type < -1000000 || *type > 1000000) return std::nullopt;
    return static_cast<int>(*type);
}

// The fields of one item between its "_".
std::vector<std::string_view> fieldsOf(std::string_view item) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        std::size_t end = item.find('_', start);
        fields.push_back(
            item.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

// Calls `each` with every non-empty item of a reward string, in order.
template <class Each>
void forEachItem(std::string_view text, Each&& each) {
    // For the last item `end` is the text's size, so `start` becomes size + 1 and the loop ends.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('|', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) each(text.substr(start, end - start));
        start = end + 1;
    }
}

// An item's type, count and id, before its kind fills the rest.
RewardRecord readItem(std::string_view item) {
    // An unreadable type becomes 0, which is no known type, so the record still appears in the
    // list. Fields after the third are ignored: "1_5_7_9" reads as type 1, count 5, id "7".
    auto fields = fieldsOf(item);
    RewardRecord record;
    record.rewardType = typeField(fields[0]).value_or(0);
    if (fields.size() > 1) record.count = wholeField(fields[1]);
    if (fields.size() > 2 && !fields[2].empty()) record.rewardId = std::string(fields[2]);
    return record;
}

// Records made from the same text are the same while the tables, the texts and the kinds stay.
class ParseCache {
  public:
    // The pointer is good only until the cache is next emptied, so the caller copies the list at
    // once.
    const RewardList* find(std::string_view text) {
        dropWhenStale();
        auto it = lists_.find(text);
        return it == lists_.end() ? nullptr : &it->second;
    }
    void keep(std::string_view text, const RewardList& list) {
        // A full cache is emptied whole instead of evicting single entries; the texts still in use
        // come back with their next parse.
        if (lists_.size() >= kLimit) lists_.clear();
        lists_.emplace(std::string(text), list);
    }
    void clear() { lists_.clear(); }

  private:
    static constexpr std::size_t kLimit = 512;

    // Compares three change counters with those seen last. It has to run before the lookup, or a
    // list with titles or icons from earlier tables, texts or kinds would be returned.
    void dropWhenStale() {
        unsigned tables = GameConfigStore::instance().generation();
        unsigned texts = wzCfg().generation();
        unsigned kinds = RewardKinds::generation();
        if (tables == tables_ && texts == texts_ && kinds == kinds_) return;
        lists_.clear();
        tables_ = tables;
        texts_ = texts;
        kinds_ = kinds;
    }

    // The transparent `std::less<>` lets `find` look up a `string_view` without building a string.
    std::map<std::string, RewardList, std::less<>> lists_;
    unsigned tables_ = 0, texts_ = 0, kinds_ = 0;
};

ParseCache& parseCache() {
    static ParseCache cache;
    return cache;
}

const engine::ResetRegistry::Entry kReset{"parseReward", engine::ResetRegistry::Layer::Game,
                                          [] { parseCache().clear(); }};

engine::Color3B toColor(const std::optional<commonCfg::Rgb>& rgb) {
    if (!rgb) return {};
    return {rgb->r, rgb->g, rgb->b};
}

bool isQuality(int quality) {
    return quality >= 1 && quality <= 6;
}

}  // namespace

RewardList parseReward(std::string_view text) {
    auto& cache = parseCache();
    if (const auto* kept = cache.find(text)) return *kept;
    RewardList list;
    forEachItem(text, [&list](std::string_view item) {
        list.push_back(readItem(item));
        // Runs after the item is in the list, so the fill writes straight into the stored record,
        // whose type, count and id are already set.
        RewardKinds::present(list.back());
    });
    cache.keep(text, list);
    return list;
}

// Takes a single item, so any "|" fails it. The sign of the count is not checked: "3_0" and "3_-5"
// pass. "1_5" and "1_5_" fail because type 1 needs an id.
bool is_valid_reward(std::string_view item) {
    if (item.empty() || item.find('|') != std::string_view::npos) return false;
    auto fields = fieldsOf(item);
    auto type = typeField(fields[0]);
    if (!type || *type == -1 || !RewardKinds::isKnownType(*type)) return false;
    if (fields.size() < 2 || !wholeField(fields[1])) return false;
    return !RewardKinds::needsId(*type) || (fields.size() > 2 && !fields[2].empty());
}

// Sums counts in one pass over the items. "3_10_1|1_2_7|3_5" becomes "3_15_1|1_2_7": gold ignores
// its third field when matching and keeps that of its first item. Counted items are written anew,
// so "3_007" comes out as "3_7" and fields after the third are dropped.
std::string merge_rewards(std::string_view text) {
    // The views point into the text passed in, which stays alive for the whole call.
    struct Merged {
        std::string_view type;
        std::optional<long long> count;
        std::string_view id;
        std::string_view asWritten;
    };
    std::vector<Merged> items;
    forEachItem(text, [&items](std::string_view item) {
        auto fields = fieldsOf(item);
        Merged next{fields[0], fields.size() > 1 ? wholeField(fields[1]) : std::nullopt,
                    fields.size() > 2 ? fields[2] : std::string_view(), item};
        if (!next.count) {
            items.push_back(next);
            return;
        }
        // Currencies are one item whatever third field they carry.
        auto type = typeField(next.type);
        // Ids also separate items whose type is unreadable or unknown, since nothing tells whether
        // their third field matters.
        bool byId = !type || RewardKinds::needsId(*type) || !RewardKinds::isKnownType(*type);
        for (auto& kept : items) {
            // Types are compared as text, so "3" and "03" stay apart. The test of `kept.count`
            // protects the sum below from items kept as written.
            if (kept.count && kept.type == next.type && (!byId || kept.id == next.id)) {
                *kept.count += *next.count;
                return;
            }
        }
        items.push_back(next);
    });
    std::string merged;
    for (const auto& item : items) {
        if (!merged.empty()) merged += '|';
        if (!item.count) {
            merged += item.asWritten;
            continue;
        }
        merged += item.type;
        merged += '_';
        merged += std::to_string(*item.count);
        if (!item.id.empty()) {
            merged += '_';
            merged += item.id;
        }
    }
    return merged;
}

engine::Color3B getQualityColor(int quality) {
    // The load check comes before `instance()`, so a call made before the table is there gets the
    // default colour.
    if (!isQuality(quality) || !commonCfg::isLoaded()) return {};
    return toColor(commonCfg::instance().qualityColour(quality));
}

std::string getQualityColor0x(int quality) {
    auto color = getQualityColor(quality);
    // Six digits and the terminator take seven of the eight bytes.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", color.r, color.g, color.b);
    return text;
}

engine::Color3B getQualityBgColor(int quality) {
    if (!isQuality(quality) || !commonCfg::isLoaded()) return {};
    return toColor(commonCfg::instance().qualityBgColour(quality));
}

// Style 4 with quality 9 gives "ccs/UiImages/qualityBg/qualityBg4_1.png"; the style is not
// checked.
std::string getQualityBg(int style, int quality, bool) {
    return "ccs/UiImages/qualityBg/qualityBg" + std::to_string(style) + "_" +
           std::to_string(isQuality(quality) ? quality : 1) + ".png";
}
