#pragma once
// The command centre's supply record as the server last sent it (`commanderdata`: `sn` base supplies held
// at the base time `sdt`, `vipSn` VIP supplies taken today), replaced whole by each fill and emptied at
// logout. Before the first fill the record is empty and its counts read 0. Each fill decides the supply
// badge `REDPOINT_COMMANDCENTER_NORMAL`: off below the centre's unlock level, on while supplies are stored,
// else on once more than `recovertime` has passed since `sdt` (lit later by itself when that is still to
// come; the next fill cancels that). Only base supplies light it.
//
// The figures of the supply panel follow from the record, the server clock, the player's level, VIP level
// and military rank, read afresh at each call.

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/centerCfg.h"
#include "app/models/FeatureGate.h"

class CommandCenter {
  public:
    static CommandCenter& instance();

    // The record becomes the data's `info`, whole.
    void update(const nlohmann::json& data);
    const nlohmann::json& getCommandData() const { return commanderdata_; }
    // Leaves the badge and a pending change of it as they are: the next fill decides again.
    void clear();

    // With no record (before the login's fill, after the logout) none are held or left.
    centerCfg::Supplies baseSupplies() const;
    centerCfg::AdvancedSupplies vipSupplies() const;
    centerCfg::SupplyGold supplyGold() const;

    // The centre opens at its level, refused with `levelRefusal`; a table that names none asks none.
    static Gate gate(std::string levelRefusal = {});

  private:
    CommandCenter() = default;
    void updateRedPoint() const;
    long long recordNumber(const char* field) const;

    nlohmann::json commanderdata_ = nlohmann::json::object();
};
