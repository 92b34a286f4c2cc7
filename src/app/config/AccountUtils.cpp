#include "app/config/AccountUtils.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {
constexpr const char* kAccountsKey = "userConfig";

std::optional<SignedAccount> toRecord(const nlohmann::json& item) {
    if (!item.is_array() || item.size() != 6) return std::nullopt;
    SignedAccount record;
    for (size_t i = 0; i < record.size(); ++i) {
        const auto& field = item[i];
        if (field.is_string())
            record[i] = field.get<std::string>();
        else if (field.is_number())
            record[i] = engine::numberText(field.get<double>());
        else
            return std::nullopt;
    }
    return record;
}
}  // namespace

std::string UserDefaultXML(const std::string& key, const std::string& value, std::string_view mode) {
    auto& store = engine::KeyValueStore::current();
    if (mode == "set") {
        store.setString(key, value);
        store.flush();
        return value;
    }
    return store.getString(key, value);
}

std::vector<SignedAccount> GetSignedAccountList() {
    std::string text = engine::KeyValueStore::current().getString(kAccountsKey);
    std::vector<SignedAccount> accounts;
    if (text.empty()) return accounts;
    auto list = engine::decodeJson(text);
    if (!list || !list->is_array()) {
        engine::log("accounts: the remembered accounts are not a list; ignored");
        return accounts;
    }
    for (const auto& item : *list) {
        if (auto record = toRecord(item))
            accounts.push_back(std::move(*record));
        else
            engine::log("accounts: skipped a remembered account that is not six texts");
    }
    return accounts;
}

void SaveSignedAccountInfo(const std::string& uid, const std::string& name, const std::string& zoneId,
                           const std::string& pic, const std::string& pid, const std::string& pluginId) {
    auto accounts = GetSignedAccountList();
    std::erase_if(accounts, [&](const SignedAccount& a) { return a[0] == uid && a[2] == zoneId; });
    accounts.push_back({uid, name, zoneId, pic, pid, pluginId});
    nlohmann::json list = nlohmann::json::array();
    for (const auto& a : accounts)
        list.push_back(a);
    auto& store = engine::KeyValueStore::current();
    store.setString(kAccountsKey, engine::encodeJson(list));
    store.flush();
}
