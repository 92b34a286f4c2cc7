#pragma once
// The language tables: for each language code ("cn", "en", "hk", "jp", "tw") a map from text key to text.
// A table comes from config/language/<code>.json; a channel that carries its own table of a language in
// config/language/<channel>/<code>.json replaces the shared one as a whole. Only getlocal and getIsExist
// read these tables. A file is parsed once while its text stays the same, also across resets.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>

class WzCfg {
  public:
    using Table = std::unordered_map<std::string, std::string>;

    static WzCfg& instance();

    // Loads the table of `code`, replacing an earlier one: the shared file, or the running edition's
    // channel's file (its `pf`) when that channel has one.
    void load(const std::string& code);
    // Loads the table of `code` over `parts` calls, so that a large file spreads over as many frames: the
    // first reads the file, each decodes a share of it, and the last makes the table as load() would. True
    // when this call made it.
    bool loadPart(const std::string& code, std::size_t parts);
    // The size of the file load() reads for `code` (0 when there is none).
    std::uintmax_t fileBytes(const std::string& code);
    void set(const std::string& code, Table table);
    bool loaded(const std::string& code) const { return tables_.count(code) != 0; }

    // The text of `key` in the table of `code` (loaded first when it is not yet), or nullptr.
    const std::string* text(const std::string& code, const std::string& key);

    void reset();
    // Changes whenever a table is loaded, set or dropped, so that texts made from the tables know when to
    // be made again.
    unsigned generation() const { return generation_; }

  private:
    struct Staged;
    WzCfg();
    ~WzCfg();
    std::string fileOf(const std::string& code);
    void use(const std::string& code, std::shared_ptr<const Table> table);

    std::unordered_map<std::string, std::shared_ptr<const Table>> tables_;
    std::unique_ptr<Staged> staged_;
    unsigned generation_ = 1;
};

inline WzCfg& wzCfg() {
    return WzCfg::instance();
}
