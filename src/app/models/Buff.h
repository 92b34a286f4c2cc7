#pragma once
// The two country-battle victory buffs that the server grants, each a record {`v` the bonus as a fraction,
// `st` start time, `et` end time, in server seconds}. Both start as empty records; each buff a part
// carries replaces its own. Emptied at logout.

#include <nlohmann/json.hpp>

class Buff {
  public:
    static Buff& instance();

    void update(const nlohmann::json& part);
    const nlohmann::json& getcountryBattle1() const { return countryBattle1_; }
    const nlohmann::json& getcountryBattle2() const { return countryBattle2_; }
    void clear();

  private:
    Buff() = default;

    nlohmann::json countryBattle1_ = nlohmann::json::object();
    nlohmann::json countryBattle2_ = nlohmann::json::object();
};
