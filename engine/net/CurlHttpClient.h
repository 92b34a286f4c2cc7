#pragma once
// HTTP GET on libcurl's multi interface. Only http and https addresses are fetched; https peers are
// verified (certificate chain and host name); redirects are not followed. The time-out is measured on the
// injected clock, with libcurl's own as a backstop, so tests step it.

#include "engine/net/HttpClient.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class CurlHttpClient : public HttpClient {
  public:
    static constexpr double kDefaultTimeout = 10;
    // An answer longer than this is refused rather than held in memory.
    static constexpr std::size_t kMaxBodyBytes = 16u * 1024u * 1024u;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // A PEM file of certificates trusted for https besides the system's own.
    void setTrustedCertificateFile(const std::string& path);
    void setTimeout(double seconds);

    void get(const std::string& url, HttpCallback done) override;
    void poll() override;
    void cancelAll() override;
    // Ended by libcurl's own time-out in real time.
    bool awaitsAnswer() const override;
    void waitForAnswer(double seconds) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
