/*
 * Makes a P-256 key and an X.509 certificate signed with that same key, then writes both as PEM.
 * The names, dates, public key and extensions are all set before signing, because the signature
 * covers them; a later change would make it invalid. Nothing is written until signing has
 * succeeded. The main OpenSSL objects sit in unique_ptr types, so a step that throws still frees
 * them.
 */
#include "Certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace testserver {
namespace {

// The free function is a template argument, so the deleter needs no state and no pointer to be
// passed at construction.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509, X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freer<X509_EXTENSION, X509_EXTENSION_free>>;

void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("cannot make the test certificate: ") + what);
}

void addExtension(X509* certificate, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()));
    // X509_add_ext stores a copy, so the local extension is still freed here; -1 appends it after
    // the others.
    require(extension && X509_add_ext(certificate, extension.get(), -1), "extension");
}

void writePem(const std::filesystem::path& path, int mode, const std::function<bool(std::FILE*)>& body) {
    // The mode is passed at creation, so a new key file has its narrow permissions from the start,
    // not after a later chmod.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    std::FILE* file = fd >= 0 ? fdopen(fd, "w") : nullptr;
    // When fdopen fails the descriptor is still ours to close; once it succeeds, fclose closes
    // both.
    if (!file && fd >= 0) ::close(fd);
    require(file != nullptr, "cannot write a PEM file");
    // The result is kept until the file is closed, since throwing at once would leak the handle.
    bool ok = body(file);
    std::fclose(file);
    require(ok, "PEM encoding");
}

}  // namespace

CertificateFiles makeSelfSignedCertificate(const std::filesystem::path& folder, const std::string& name) {
    Key key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key");
    Certificate certificate(X509_new());
    require(certificate != nullptr, "certificate");
    // The field counts from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    // Clears the top bit, so the DER form of this positive number needs no extra zero byte in
    // front: 0xC3 becomes 0x43.
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    // Starts an hour in the past, so a client whose clock runs a little behind still finds the
    // certificate valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("fleet test server"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    // The name is copied, so this has to follow the last entry added to the subject.
    X509_set_issuer_name(certificate.get(), subject);
    std::string altNames = "DNS:" + name + (name == "localhost" ? ",IP:127.0.0.1" : "");
    addExtension(certificate.get(), NID_subject_alt_name, altNames);
    addExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(certificate.get(), NID_ext_key_usage, "serverAuth");
    // X509_sign returns the signature's size, or 0 on failure.
    require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

    CertificateFiles files{(folder / "cert.pem").string(), (folder / "key.pem").string()};
    writePem(files.key, 0600, [&](std::FILE* f) {
        return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    writePem(files.certificate, 0644,
             [&](std::FILE* f) { return PEM_write_X509(f, certificate.get()) == 1; });
    return files;
}

}  // namespace testserver
