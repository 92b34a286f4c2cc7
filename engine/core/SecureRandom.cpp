/*
 * Turns random 64-bit words into whole numbers of a range without favouring any. between() relies
 * only on word(), so the system generator and a fixed list of words go through the same
 * arithmetic. The process-wide source is made when first asked for, and the reset merely empties
 * its slot.
 */
#include "engine/core/SecureRandom.h"

#include <openssl/rand.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

std::shared_ptr<SecureRandom>& installed() {
    static std::shared_ptr<SecureRandom> source;
    return source;
}

const ResetRegistry::Entry kReset{"SecureRandom", ResetRegistry::Layer::Devices,
                                  [] { SecureRandom::install(nullptr); }};

}  // namespace

std::optional<long long> SecureRandom::between(long long low, long long high) {
    if (low > high) return std::nullopt;
    // Unsigned arithmetic wraps where the signed difference could overflow; the full range of long
    // long wraps to a span of 0.
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    // Words below 2^64 mod span are the part that does not divide evenly; a span of 0 is the whole range.
    const std::uint64_t uneven = span == 0 ? 0 : (0 - span) % span;
    for (int i = 0; i < kMaxDraws; ++i) {
        auto drawn = word();
        if (!drawn) return std::nullopt;
        // For 1 to 6 the span is 6 and 2^64 mod 6 is 4, so words 0 to 3 are redrawn. Word 10 then
        // gives offset 4, hence 5.
        if (*drawn < uneven) continue;
        const std::uint64_t offset = span == 0 ? *drawn : *drawn % span;
        // Added as unsigned, so a negative low wraps round to the right result: -3 with offset 5
        // gives 2.
        return static_cast<long long>(static_cast<std::uint64_t>(low) + offset);
    }
    log("secure random: no draw fell in range after ", kMaxDraws, " words");
    return std::nullopt;
}

SecureRandom& SecureRandom::current() {
    if (!installed()) installed() = std::make_shared<SystemSecureRandom>();
    return *installed();
}

void SecureRandom::install(std::shared_ptr<SecureRandom> source) {
    installed() = std::move(source);
}

std::optional<std::uint64_t> SystemSecureRandom::word() {
    unsigned char bytes[sizeof(std::uint64_t)];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        log("secure random: the system generator failed");
        return std::nullopt;
    }
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::optional<std::uint64_t> FixedSecureRandom::word() {
    if (next_ >= words_.size()) return std::nullopt;
    return words_[next_++];
}

}  // namespace engine
