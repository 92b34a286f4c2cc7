/*
 * Keeps short texts under keys, either in memory or on the phone. The process and recording stores
 * share `keep` and `find`, so both drop a key on an empty value and read a missing key as empty.
 * The phone store holds no values itself: each `get` or `set` is one call on the phone bridge in
 * force at that moment.
 */
#include "engine/device/SecureStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/device/PhoneBridge.h"

namespace engine {
namespace {

std::shared_ptr<SecureStore>& installed() {
    static std::shared_ptr<SecureStore> store;
    return store;
}

const ResetRegistry::Entry kReset{"SecureStore", ResetRegistry::Layer::Devices,
                                  [] { SecureStore::install(nullptr); }};

// Storing "x" under "a" and then "" under "a" leaves no entry at all, so the map never holds an
// empty value.
void keep(std::map<std::string, std::string>& values, const std::string& key, const std::string& value) {
    if (value.empty())
        values.erase(key);
    else
        values[key] = value;
}

// Looks up without `operator[]`, which would insert an empty entry for a missing key.
std::string find(const std::map<std::string, std::string>& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

}  // namespace

SecureStore& SecureStore::current() {
    if (!installed()) installed() = std::make_shared<ProcessSecureStore>();
    return *installed();
}

void SecureStore::install(std::shared_ptr<SecureStore> store) {
    // Drops this holder's share of the previous store, so a reference taken earlier from `current`
    // is good only while someone else still owns that store.
    installed() = std::move(store);
}

std::string ProcessSecureStore::get(const std::string& key) {
    return find(values_, key);
}

void ProcessSecureStore::set(const std::string& key, const std::string& value) {
    keep(values_, key, value);
}

PhoneSecureStore::PhoneSecureStore(System system, std::string className)
    : system_(system), className_(std::move(className)) {}

std::string PhoneSecureStore::get(const std::string& key) {
    auto& bridge = PhoneBridge::current();
    nlohmann::json result;
    // Android gets the key by position, as a one-element array; iOS gets an object that names it.
    const bool ok = system_ == System::Android
                        ? bridge.callStaticMethod(className_, kGetMethod, kAndroidGetSignature,
                                                  nlohmann::json::array({key}), result)
                        : bridge.callClassMethod(className_, kGetMethod, {{"key", key}}, result);
    // A call that succeeds without a text, such as one with a null result, reads as empty and is
    // not logged.
    if (ok && result.is_string()) return result.get<std::string>();
    if (!ok) log("secure store: the phone could not read the value of ", key);
    return {};
}

void PhoneSecureStore::set(const std::string& key, const std::string& value) {
    auto& bridge = PhoneBridge::current();
    nlohmann::json result;
    const bool ok =
        system_ == System::Android
            ? bridge.callStaticMethod(className_, kSetMethod, kAndroidSetSignature,
                                      nlohmann::json::array({key, value}), result)
            : bridge.callClassMethod(className_, kSetMethod, {{"key", key}, {"value", value}}, result);
    // The caller gets no result from `set`, so this line is the only sign that a value was not
    // kept.
    if (!ok) log("secure store: the phone could not keep the value of ", key);
}

std::string RecordingSecureStore::get(const std::string& key) {
    return find(values_, key);
}

void RecordingSecureStore::set(const std::string& key, const std::string& value) {
    // Recorded before the map changes, so a removal shows up too, as a write with an empty value.
    writes_.push_back({key, value});
    keep(values_, key, value);
}

}  // namespace engine
