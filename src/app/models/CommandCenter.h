#pragma once
// The command centre's supply record as the server last sent it (`commanderdata`: `sn` base supplies held
// at the base time `sdt`, `vipSn` VIP supplies taken today), replaced whole by each fill and emptied at
// logout. Before the first fill the record is empty and its counts read 0.

#include <nlohmann/json.hpp>

class CommandCenter {
  public:
    static CommandCenter& instance();

    // The record becomes the data's `info`, whole.
    void update(const nlohmann::json& data);
    const nlohmann::json& getCommandData() const { return commanderdata_; }
    void clear();

  private:
    CommandCenter() = default;

    nlohmann::json commanderdata_ = nlohmann::json::object();
};
