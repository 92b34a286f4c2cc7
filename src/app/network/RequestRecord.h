#pragma once
// A request record or chat message as it is built: its top-level fields in the order they were first
// set, each a JSON value, kept as values until the record is written once, as it goes out. The fields'
// own objects are written with their keys sorted, as every JSON object of the client is.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RequestRecord {
  public:
    using Field = std::pair<std::string, nlohmann::json>;

    // The field `key`, made null after the others when it is not set yet.
    nlohmann::json& operator[](std::string_view key);
    // The value of `key`, or nullptr.
    const nlohmann::json* find(std::string_view key) const;
    void erase(std::string_view key);

    std::vector<Field>::const_iterator begin() const { return fields_.begin(); }
    std::vector<Field>::const_iterator end() const { return fields_.end(); }

    // The JSON text of the record.
    std::string text() const;

  private:
    std::vector<Field> fields_;
};
