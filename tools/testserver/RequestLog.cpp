/*
 * Writes JSON objects to one file, a line each, and offers static helpers that hide secrets.
 * Writing does not redact: a caller passes its data through redact first, which walks nested
 * values and calls fingerprint for secret keys. One mutex guards the counter and the file.
 */
#include "RequestLog.h"

#include "engine/core/JsonText.h"

#include <openssl/sha.h>

#include <chrono>
#include <set>

namespace testserver {
namespace {
const std::set<std::string>& secretKeys() {
    static const std::set<std::string> keys{"password", "oldpassword", "newpassword", "access_token"};
    return keys;
}
}  // namespace

RequestLog::RequestLog(const std::string& path) {
    if (path.empty()) return;
    // Mode "w" empties a log left by an earlier run. On failure file_ stays null, and write then
    // drops its entries.
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) std::fprintf(stderr, "fleet-testserver: cannot write the request log %s\n", path.c_str());
}

RequestLog::~RequestLog() {
    if (file_) std::fclose(file_);
}

void RequestLog::write(nlohmann::json entry) {
    // Numbering and writing share one lock, so lines from several threads stand in seq order.
    std::lock_guard lock(mutex_);
    if (!file_) return;
    entry["seq"] = ++sequence_;
    entry["time"] =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string line = engine::encodeJson(entry) + "\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

std::string RequestLog::fingerprint(std::string_view secret) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest);
    static const char* hex = "0123456789abcdef";
    std::string text = "redacted:";
    for (int i = 0; i < 6; ++i) {
        text.push_back(hex[digest[i] >> 4]);
        text.push_back(hex[digest[i] & 15]);
    }
    return text;
}

nlohmann::json RequestLog::redact(const nlohmann::json& value) {
    if (value.is_string() && value.get_ref<const std::string&>().size() > kLongText)
        return "[" + std::to_string(value.get_ref<const std::string&>().size()) + " bytes]";
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : value)
            out.push_back(redact(item));
        return out;
    }
    if (!value.is_object()) return value;
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, item] : value.items()) {
        // Tested before the item's length matters, so a long password also becomes a fingerprint.
        // A non-string is hashed as its JSON text: the number 42 gives the same result as the
        // string "42".
        if (secretKeys().count(key))
            out[key] = fingerprint(item.is_string() ? item.get<std::string>() : item.dump());
        else
            out[key] = redact(item);
    }
    return out;
}

}  // namespace testserver
