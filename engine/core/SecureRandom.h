#pragma once
// Chance that nobody may guess: proposed passwords and account names. Drawn from the system's
// cryptographic generator (OpenSSL's RAND_bytes), never from the seedable game source (`Random`). Tests
// install a source of fixed words instead.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class SecureRandom {
  public:
    // Redraws that `between` makes at most before it gives up: each succeeds with a chance above one half.
    static constexpr int kMaxDraws = 64;

    virtual ~SecureRandom() = default;

    // One uniformly random 64-bit word; nothing when the generator fails.
    virtual std::optional<std::uint64_t> word() = 0;

    // A whole number from `low` to `high` (both included, in this order), each equally likely: a word from
    // the short top range that does not divide evenly is drawn again, so no value is favoured. Nothing
    // when the bounds are reversed or the generator fails.
    std::optional<long long> between(long long low, long long high);

    // The source in force; the system generator until another is installed.
    static SecureRandom& current();
    // nullptr restores the system generator.
    static void install(std::shared_ptr<SecureRandom> source);
};

// The system generator.
class SystemSecureRandom : public SecureRandom {
  public:
    std::optional<std::uint64_t> word() override;
};

// For tests: hands out the words given, in order, then fails.
class FixedSecureRandom : public SecureRandom {
  public:
    explicit FixedSecureRandom(std::vector<std::uint64_t> words) : words_(std::move(words)) {}
    std::optional<std::uint64_t> word() override;
    std::size_t used() const { return next_; }

  private:
    std::vector<std::uint64_t> words_;
    std::size_t next_ = 0;
};

}  // namespace engine
