/*
 * Wraps one JSON record under a table name, with lookups that answer a shared null for a missing
 * key, plus helpers for lists, numbered records and ids. data_ is what the readers use; own_ is
 * set only when the table may write to the record. A shared record is copied on the first set(),
 * so its other holders do not see the change.
 */
#include "app/config/gameConfig/GameTable.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

namespace {

const nlohmann::json& nullValue() {
    static const nlohmann::json null;
    return null;
}

}  // namespace

GameTable::GameTable(std::string name) : GameTable(std::move(name), nlohmann::json::object()) {}

GameTable::GameTable(std::string name, nlohmann::json data)
    : name_(std::move(name)), own_(std::make_shared<nlohmann::json>(std::move(data))) {
    data_ = own_;
}

// Takes a shared record for reading and leaves own_ null. `data` must not be null, because the
// readers dereference it without a test.
GameTable::GameTable(std::string name, std::shared_ptr<const nlohmann::json> data)
    : name_(std::move(name)), data_(std::move(data)) {}

GameTable::GameTable(GameTable&&) noexcept = default;
GameTable& GameTable::operator=(GameTable&&) noexcept = default;
GameTable::~GameTable() = default;

const nlohmann::json& GameTable::data() const {
    return *data_;
}

bool GameTable::has(std::string_view key) const {
    return data_->is_object() && data_->find(key) != data_->end();
}

const nlohmann::json& GameTable::get(std::string_view key) const {
    if (!data_->is_object()) return nullValue();
    auto it = data_->find(key);
    return it == data_->end() ? nullValue() : *it;
}

const nlohmann::json& GameTable::row(long long id) const {
    return get(std::to_string(id));
}

void GameTable::set(const std::string& key, nlohmann::json value) {
    if (!own_) {
        own_ = std::make_shared<nlohmann::json>(*data_);
        data_ = own_;
    }
    if (!own_->is_object()) *own_ = nlohmann::json::object();
    (*own_)[key] = std::move(value);
}

const nlohmann::json& listAt(const nlohmann::json& list, long long index) {
    if (!list.is_array() || index < 1 || static_cast<unsigned long long>(index) > list.size())
        return nullValue();
    return list[static_cast<std::size_t>(index - 1)];
}

// Counts keys from "1" up to the first gap: a record with "1", "2" and "4" gives 2.
long long walkedCount(const nlohmann::json& record) {
    if (!record.is_object()) return 0;
    long long count = 0;
    // A record of n entries has at most n keys, which bounds the walk.
    while (count < static_cast<long long>(record.size()) && record.contains(std::to_string(count + 1)))
        ++count;
    return count;
}

std::optional<std::string> idText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    auto number = engine::numberOf(value);
    // Infinity equals its own floor, so it needs the separate finite test. 7.5 is not whole and
    // gives nothing.
    if (!number || !std::isfinite(*number) || std::floor(*number) != *number) return std::nullopt;
    return engine::numberText(*number);
}

// Takes ASCII letters, digits and "_" only. Slashes and dots are refused, so an accepted name
// stays a single part of a file path.
bool isPlainId(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}
