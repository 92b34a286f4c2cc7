#pragma once
// The platform table: one row per edition (publisher, store channel and language), keyed by the edition
// key ("pdevsdk", "p11002001", ...). A row gives the edition's language, font, store products, server gate
// and web addresses, logo, login animation and feature switches. Built from config/platCfg.json when first
// used and again by reset (the logout reset).

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

class PlatCfg {
  public:
    // One edition's row. A field the row lacks reads as null, "", 0 or false.
    class Row {
      public:
        Row();
        explicit Row(const nlohmann::json& values);

        const nlohmann::json& get(const std::string& key) const;
        bool has(const std::string& key) const;
        std::string text(const std::string& key) const;
        long long number(const std::string& key) const;
        bool flag(const std::string& key) const;
        // The store's product id of a recharge product key ("g1" ...), or "" when the row sells none.
        std::string productId(const std::string& productKey) const;

      private:
        std::shared_ptr<const nlohmann::json> values_;
    };

    static PlatCfg& instance();

    // The row of `key`, or nullptr when the table has none.
    const Row* row(const std::string& key) const;
    // The running edition's row (that of platId); an empty row, reported once, when it has none.
    const Row& running() const;
    std::vector<std::string> keys() const;

    // Rebuilds the table from its file, dropping the loaded copy.
    void reset();

  private:
    PlatCfg();

    std::unordered_map<std::string, Row> rows_;
    Row empty_;
    mutable std::string reportedMissing_;
};

inline PlatCfg& platCfg() {
    return PlatCfg::instance();
}
