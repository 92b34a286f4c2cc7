#pragma once
// The command centre's supply record as the server last sent it (`commanderdata`: `sn` base supplies held
// at the base time `sdt`, `vipSn` VIP supplies taken today), replaced whole by each fill and emptied at
// logout. Before the first fill the record is empty and its counts read 0. Each fill decides the supply
// badge `REDPOINT_COMMANDCENTER_NORMAL`: off below the centre's unlock level, on while supplies are stored,
// else on once more than `recovertime` has passed since `sdt` (lit later by itself when that is still to
// come).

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
    void updateRedPoint() const;

    nlohmann::json commanderdata_ = nlohmann::json::object();
};
