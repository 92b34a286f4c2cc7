#pragma once
// One game data table as bound for the run of the app: a JSON record of designer data read by key. Ids
// are texts, also where they look like numbers; `row` turns a number into that text for the tables keyed
// by number. The data may be shared with the parse of its file, which outlives the binding: a table that
// changes a value changes a copy of its own.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

class GameTable {
  public:
    explicit GameTable(std::string name);
    GameTable(std::string name, nlohmann::json data);
    GameTable(std::string name, std::shared_ptr<const nlohmann::json> data);
    GameTable(GameTable&&) noexcept;
    GameTable& operator=(GameTable&&) noexcept;
    ~GameTable();

    const std::string& name() const { return name_; }
    const nlohmann::json& data() const;
    bool has(std::string_view key) const;
    // The value under `key`, or null when the table lacks it.
    const nlohmann::json& get(std::string_view key) const;
    // The row keyed by the decimal text of `id`, or null.
    const nlohmann::json& row(long long id) const;
    // Replaces one value for the rest of the run.
    void set(const std::string& key, nlohmann::json value);

  private:
    std::string name_;
    std::shared_ptr<const nlohmann::json> data_;
    // Set once the data is this table's own copy.
    std::shared_ptr<nlohmann::json> own_;
};

// Entry `index` of a list that the data counts from 1, or null when there is no such entry.
const nlohmann::json& listAt(const nlohmann::json& list, long long index);

// The number of entries of a record keyed "1", "2", ... counted up to the first key it lacks; readers that
// walk such a record from 1 see exactly these.
long long walkedCount(const nlohmann::json& record);

// The text form of an id as the tables key it: texts stay as they are, whole numbers become their decimal
// text; anything else gives nothing.
std::optional<std::string> idText(const nlohmann::json& value);

// True for an id or name that may become part of a file path: letters, digits and "_" only, at least one.
bool isPlainId(std::string_view name);
