#pragma once
// What a fight starter needs of the battle entry, which takes the reply of a successful fight command to
// the battle scene. The entry is made by its class name "BattleEntry" through the class registry (base
// type BattleEntry); while no class of that name is registered, a fight is not shown and one line on the
// console says so.

#include <nlohmann/json_fwd.hpp>
#include <string>

class BattleEntry {
  public:
    virtual ~BattleEntry() = default;

    // `replyText` is the fight reply exactly as it arrived; `param` the battle parameters {`type`, `bid`
    // and, for the tutorial's first fight only, `newBie` true}.
    virtual void enterBattle(const std::string& replyText, const nlohmann::json& param) = 0;

    // Hands the fight to the registered entry.
    static void enter(const std::string& replyText, const nlohmann::json& param);
};
