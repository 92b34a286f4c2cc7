#include "app/config/PlatCfg.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "app/config/ConfigFile.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {
const nlohmann::json& nullValue() {
    static const nlohmann::json value;
    return value;
}
}  // namespace

PlatCfg::Row::Row() : values_(std::make_shared<const nlohmann::json>(nlohmann::json::object())) {}

PlatCfg::Row::Row(const nlohmann::json& values) : values_(std::make_shared<const nlohmann::json>(values)) {}

const nlohmann::json& PlatCfg::Row::get(const std::string& key) const {
    auto it = values_->find(key);
    return it == values_->end() ? nullValue() : *it;
}

bool PlatCfg::Row::has(const std::string& key) const {
    return values_->contains(key);
}

std::string PlatCfg::Row::text(const std::string& key) const {
    const auto& value = get(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

long long PlatCfg::Row::number(const std::string& key) const {
    const auto& value = get(key);
    return value.is_number() ? value.get<long long>() : 0;
}

bool PlatCfg::Row::flag(const std::string& key) const {
    const auto& value = get(key);
    if (value.is_boolean()) return value.get<bool>();
    return value.is_number() && value.get<double>() != 0;
}

std::string PlatCfg::Row::productId(const std::string& productKey) const {
    const auto& products = get("productId");
    if (!products.is_object()) return {};
    auto it = products.find(productKey);
    return it != products.end() && it->is_string() ? it->get<std::string>() : std::string();
}

namespace {
std::unique_ptr<PlatCfg>& slot() {
    static std::unique_ptr<PlatCfg> table;
    return table;
}
// Dropped, not rebuilt: the next use reads the file from the resources in place by then.
const engine::ResetRegistry::Entry kReset{"platCfg", engine::ResetRegistry::Layer::Game,
                                          [] { slot().reset(); }};
}  // namespace

PlatCfg& PlatCfg::instance() {
    if (!slot()) slot().reset(new PlatCfg());
    return *slot();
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
    std::sort(all.begin(), all.end());
    return all;
}
