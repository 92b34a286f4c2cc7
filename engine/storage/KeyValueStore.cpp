/*
 * Builds numbers and flags on top of a store's text values, and holds the one store the process
 * uses. Flags go through the integer methods, and those through getString and setString, so a new
 * kind of store supplies only the text operations.
 */
#include "engine/storage/KeyValueStore.h"

#include <charconv>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {
// A local static, so it is ready even when used during another file's static initialization.
std::shared_ptr<KeyValueStore>& installed() {
    static std::shared_ptr<KeyValueStore> store;
    return store;
}
// After a reset the next current() makes a fresh, empty memory store.
const ResetRegistry::Entry kReset{"KeyValueStore", ResetRegistry::Layer::Devices,
                                  [] { KeyValueStore::install(nullptr); }};
}  // namespace

long long KeyValueStore::getInteger(const std::string& key, long long fallback) const {
    if (!contains(key)) return fallback;
    std::string text = getString(key);
    long long value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "12" gives 12, while "12x", empty text or an
    // overflowing number gives the fallback.
    return err == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void KeyValueStore::setInteger(const std::string& key, long long value) {
    setString(key, std::to_string(value));
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    // Any stored number but 0 is true.
    return getInteger(key, fallback ? 1 : 0) != 0;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    setInteger(key, value ? 1 : 0);
}

KeyValueStore& KeyValueStore::current() {
    // Made at first use, so that a process or test that installs its own never makes it.
    if (!installed()) installed() = std::make_shared<MemoryStore>();
    return *installed();
}

void KeyValueStore::install(std::shared_ptr<KeyValueStore> store) {
    installed() = std::move(store);
}

std::string MemoryStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void MemoryStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool MemoryStore::contains(const std::string& key) const {
    return values_.count(key) != 0;
}

void MemoryStore::remove(const std::string& key) {
    values_.erase(key);
}

}  // namespace engine
