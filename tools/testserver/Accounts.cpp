/*
 * Keeps login names, password hashes and session tokens in memory, behind one mutex that each
 * public method holds for its whole run. The private helpers do not lock, as their callers may
 * hold the mutex already. Several names can lead to one uid: login creates the first and bind adds
 * others, which needs a token stored by openSession beforehand.
 */
#include "Accounts.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace testserver {

std::string Accounts::hashOf(const std::string& salt, const std::string& password) {
    std::string input = salt + password;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr);
    // The digest is 32 raw bytes that may include zeros, so the string is built with an explicit
    // length.
    return std::string(reinterpret_cast<char*>(digest), length);
}

void Accounts::setPassword(Name& name, const std::string& password) {
    unsigned char salt[16];
    RAND_bytes(salt, sizeof salt);
    name.salt.assign(reinterpret_cast<char*>(salt), sizeof salt);
    name.hash = hashOf(name.salt, password);
}

Accounts::Login Accounts::login(const std::string& username, const std::string& password) {
    std::lock_guard lock(mutex_);
    auto found = names_.find(username);
    if (found == names_.end()) {
        Name name;
        // Raised before use, so the first account gets 100001.
        name.uid = ++lastUid_;
        setPassword(name, password);
        // Written only here, so names bound later do not change what nameOf returns.
        firstNames_[name.uid] = username;
        names_.emplace(username, std::move(name));
        return {0, lastUid_};
    }
    Name& name = found->second;
    // A bound name takes the first password it is given, and the comparison below then succeeds.
    if (name.hash.empty()) setPassword(name, password);
    if (hashOf(name.salt, password) != name.hash) return {kWrongPassword, 0};
    return {0, name.uid};
}

int Accounts::changePassword(const std::string& username, const std::string& oldPassword,
                             const std::string& newPassword) {
    std::lock_guard lock(mutex_);
    auto found = names_.find(username);
    if (found == names_.end()) return kNoSuchUser;
    // A bound name that has not logged in yet has an empty hash, which no digest equals, so it
    // ends here too.
    if (hashOf(found->second.salt, oldPassword) != found->second.hash) return kWrongPassword;
    setPassword(found->second, newPassword);
    return 0;
}

void Accounts::openSession(long long uid, const std::string& token) {
    std::lock_guard lock(mutex_);
    // Replaces any earlier token, which bind refuses from then on.
    sessionTokens_[uid] = token;
}

std::string Accounts::bind(long long uid, const std::string& newPid, const std::string& token) {
    std::lock_guard lock(mutex_);
    // An empty new name gets the same answer as an unknown account.
    if (!firstNames_.count(uid) || newPid.empty()) return "-1";
    const auto session = sessionTokens_.find(uid);
    // Checked before the name is looked up, so only a caller with the current token learns whether
    // the name is taken.
    if (token.empty() || session == sessionTokens_.end() || session->second != token) return "-2";
    auto found = names_.find(newPid);
    // Binding a name that the account already has counts as done, so a repeated request gets "1"
    // again.
    if (found != names_.end()) return found->second.uid == uid ? "1" : "0";
    Name name;
    name.uid = uid;
    names_.emplace(newPid, std::move(name));
    return "1";
}

std::string Accounts::nameOf(long long uid) {
    std::lock_guard lock(mutex_);
    auto found = firstNames_.find(uid);
    return found == firstNames_.end() ? std::string() : found->second;
}

}  // namespace testserver
