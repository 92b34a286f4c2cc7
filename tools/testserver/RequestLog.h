#pragma once
// Every request the server got, one JSON object a line, written through at once so that a test can read
// the file while the server runs. Secrets are never written: passwords and tokens appear only as a
// fingerprint, which a test can compute from the value it expects.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace testserver {

class RequestLog {
  public:
    // No file when `path` is empty.
    explicit RequestLog(const std::string& path);
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    // Adds `seq` (1, 2, ...) and `time` (seconds since the epoch) and writes the entry. Any thread.
    void write(nlohmann::json entry);

    // "redacted:" and the first 12 hexadecimal digits of the SHA-256 of `secret`.
    static std::string fingerprint(std::string_view secret);
    // Texts longer than this are written as their length only, so that the log stays quick to read.
    static constexpr std::size_t kLongText = 4096;

    // `value` with the value of every secret key, at any depth, replaced by its fingerprint, and every
    // long text by "[<length> bytes]".
    static nlohmann::json redact(const nlohmann::json& value);

  private:
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    long long sequence_ = 0;
};

}  // namespace testserver
