#pragma once
// The accounts and zones this device remembers, and plain settings in local storage.

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One remembered sign-in: uid, player name, zone id, portrait number, account id (prefix and store id)
// and login plug-in id.
using SignedAccount = std::array<std::string, 6>;

// The text stored under `key`, or `value` when none is. With `mode` "set" it stores `value` (written
// through at once) and returns it.
std::string UserDefaultXML(const std::string& key, const std::string& value, std::string_view mode = {});

// Remembers a sign-in under "userConfig", the most recent last. An earlier record of the same uid and zone
// is replaced, so each account appears once in the recent list.
void SaveSignedAccountInfo(const std::string& uid, const std::string& name, const std::string& zoneId,
                           const std::string& pic, const std::string& pid, const std::string& pluginId);

// The remembered sign-ins, oldest first; empty when none are stored. Records that are not lists of six
// texts or numbers are skipped.
std::vector<SignedAccount> GetSignedAccountList();
