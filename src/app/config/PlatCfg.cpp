/*
 * Turns the platform file into one Row per edition key and answers lookups by key or for the
 * current platId. The typed readers of a Row go through get, so a missing field ends in a default
 * value. reset empties and refills the same map, so a Row pointer or reference taken from it must
 * not be kept across a reset.
 */
#include "app/config/PlatCfg.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "app/config/ConfigFile.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

// Starts from an empty object, so that a default Row such as empty_ can be read without a null
// check.
PlatCfg::Row::Row() : values_(std::make_shared<const nlohmann::json>(nlohmann::json::object())) {}

PlatCfg::Row::Row(const nlohmann::json& values) : values_(std::make_shared<const nlohmann::json>(values)) {}

const nlohmann::json& PlatCfg::Row::get(const std::string& key) const {
    return engine::member(*values_, key);
}

bool PlatCfg::Row::has(const std::string& key) const {
    return values_->contains(key);
}

std::string PlatCfg::Row::text(const std::string& key) const {
    return engine::textOr(get(key));
}

long long PlatCfg::Row::number(const std::string& key) const {
    return engine::wholeOr(get(key), 0, key);
}

bool PlatCfg::Row::flag(const std::string& key) const {
    const auto& value = get(key);
    // Both spellings of a switch work: true and 1 give true, while 0 or a missing field gives
    // false.
    if (value.is_boolean()) return value.get<bool>();
    return engine::numberOr(value, 0) != 0;
}

std::string PlatCfg::Row::productId(const std::string& productKey) const {
    return engine::textOr(engine::member(get("productId"), productKey));
}

PlatCfg& PlatCfg::instance() {
    static PlatCfg table;
    return table;
}

PlatCfg::PlatCfg() {
    reset();
}

void PlatCfg::reset() {
    rows_.clear();
    reportedMissing_.clear();
    auto file = readConfigJson("config/platCfg.json");
    if (!file) return;
    if (!file->is_object()) {
        engine::log("config: platCfg.json must map edition keys to rows");
        return;
    }
    for (auto it = file->begin(); it != file->end(); ++it) {
        if (it->is_object())
            rows_.emplace(it.key(), Row(*it));
        else
            engine::log("config: platCfg.json row ", it.key(), " is not an object; skipped");
    }
}

const PlatCfg::Row* PlatCfg::row(const std::string& key) const {
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
}

const PlatCfg::Row& PlatCfg::running() const {
    if (const Row* found = row(platId)) return *found;
    // Only the last missing edition is remembered: repeated calls log once, and a change to
    // another missing platId logs again.
    if (reportedMissing_ != platId) {
        reportedMissing_ = platId;
        engine::log("config: no platform row for the edition ", platId);
    }
    return empty_;
}

std::vector<std::string> PlatCfg::keys() const {
    std::vector<std::string> all;
    for (const auto& [key, row] : rows_)
        all.push_back(key);
    // The map has no fixed order; sorting keeps the result the same from run to run.
    std::sort(all.begin(), all.end());
    return all;
}
