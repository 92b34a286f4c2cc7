/*
 * Answers questions about one draw kind by reading the config tables and the player's stored state
 * afresh on each call. The object holds nothing but the kind number, so it is cheap to make on the
 * spot and its answers follow changes in tokens and time. Most answers start from the kind's
 * `spyCfg` row, whose token id leads on to the icon, the held count and the packs on sale.
 */
#include "app/ui/shop/ShopDrawKind.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/gameConfig/itemCfg.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/spyCfg.h"
#include "app/config/gameConfig/spyItemCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/models/Storage.h"
#include "app/models/TankPaper.h"
#include "engine/core/JsonRead.h"

namespace {

constexpr const char* kWeights = "spyRndCfg";

// The columns of `spyRndCfg` that weigh the results of a kind; 6 and 7 draw as kinds 1 and 2.
std::vector<std::string> weightColumns(int kind) {
    switch (kind) {
        case 1:
        case 6:
            return {"itemRnd1"};
        case 2:
        case 7:
            return {"freeRnd2", "gemRnd2", "firstFreeRnd2", "firstGemRnd2"};
        case 3:
            return {"freeRnd3", "gemRnd3", "firstFreeRnd3", "firstGemRnd3"};
        case 4:
            return {"itemRnd4"};
        case 5:
            return {"tenRnd3"};
        default:
            return {};
    }
}

// Rows are keyed by the number as text, so kind 5 reads row "5".
const nlohmann::json& row(int kind) {
    return spyCfg::get(std::to_string(kind));
}

}  // namespace

std::string ShopDrawKind::itemId() const {
    return engine::valueText(engine::member(row(kind_), "itemId"));
}

std::string ShopDrawKind::itemIcon() const {
    const std::string id = itemId();
    return id.empty() ? std::string(itemCfg::kDefaultIcon) : itemCfg::icon(id);
}

int ShopDrawKind::consumed() const {
    return isTenDraw() ? 10 : 1;
}

long long ShopDrawKind::held() const {
    const std::string id = itemId();
    return id.empty() ? 0 : Storage::instance().getItemNumById(id);
}

std::optional<int> ShopDrawKind::tenKind() const {
    switch (kind_) {
        case 1:
            return 6;
        case 2:
            return 7;
        case 3:
            return 5;
        default:
            return std::nullopt;
    }
}

// A missing last draw time, a missing cool-down or a negative one all count as not free. With a
// last draw at 1000 and a cool-down of 300, the draw is free from 1300 on, that second included.
bool ShopDrawKind::isFree(long long now) const {
    if (kind_ != 2 && kind_ != 3) return false;
    const auto last = TankPaper::instance().getLastSpyTime(kind_);
    const auto cd = engine::numberOf(engine::member(row(kind_), "cd"));
    if (!last || !cd || *cd < 0) return false;
    return *last + *cd <= static_cast<double>(now);
}

// Widens the range one drawable entry at a time: qualities 3, 1 and 4 give 3 to 3, then 1 to 3,
// then 1 to 4. A kind without weight columns matches no entry and so has no range.
std::optional<std::pair<int, int>> ShopDrawKind::qualityRange() const {
    const std::vector<std::string> columns = weightColumns(kind_);
    const auto& weights = GameConfigStore::instance().table(kWeights).data();
    std::optional<std::pair<int, int>> range;
    if (!weights.is_object()) return range;
    for (const auto& [paperId, weightRow] : weights.items()) {
        bool drawn = false;
        // One positive weight in any of the columns is enough; a missing weight counts as 0.
        for (const auto& column : columns)
            drawn = drawn || engine::numberOr(engine::member(weightRow, column), 0) > 0;
        if (!drawn) continue;
        // The main table is keyed by blueprint, the tirava copy by ship.
        const auto quality =
            paperCfg::has(paperId)
                ? engine::wholeOf(engine::member(paperCfg::get(paperId), "quality"), "quality")
                : tankCfg::quality(paperId);
        // An entry whose quality is unknown is left out rather than counted as some default, which
        // would stretch the range.
        if (!quality) continue;
        const int q = static_cast<int>(*quality);
        if (!range)
            range = std::pair{q, q};
        else
            range = std::pair{std::min(range->first, q), std::max(range->second, q)};
    }
    return range;
}

std::string ShopDrawKind::qualityText(const std::string& fallback) const {
    const auto range = qualityRange();
    if (!range) return fallback;
    return std::to_string(range->first) + "~" + std::to_string(range->second);
}

std::vector<int> ShopDrawKind::offers() const {
    std::vector<int> packs;
    const std::string id = itemId();
    const auto& table = spyItemCfg::table().data();
    if (id.empty() || !table.is_object()) return packs;
    for (const auto& [key, offer] : table.items()) {
        int pack = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), pack);
        // The whole key must be a number from 1: "2" passes, while "2a" stops before its end and
        // "0" is too small.
        if (error != std::errc() || end != key.data() + key.size() || pack < 1) continue;
        if (engine::valueText(engine::member(offer, "itemId")) == id) packs.push_back(pack);
    }
    // The keys are texts, where "10" sorts before "2", so the numbers are sorted after parsing.
    std::sort(packs.begin(), packs.end());
    return packs;
}
