#pragma once
// A fresh key and self-signed certificate for the server's TLS ports, made at start-up so that no key is
// ever kept in the tree. A client trusts the server by trusting this certificate file.

#include <filesystem>
#include <string>

namespace testserver {

struct CertificateFiles {
    std::string certificate;
    std::string key;
};

// Writes "cert.pem" and "key.pem" into `folder`. The certificate names `name`, and also 127.0.0.1 when
// `name` is "localhost". Throws std::runtime_error on failure.
CertificateFiles makeSelfSignedCertificate(const std::filesystem::path& folder, const std::string& name);

}  // namespace testserver
