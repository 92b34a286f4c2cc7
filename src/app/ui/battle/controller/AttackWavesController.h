#pragma once
// The chain of defence waves (`attackWaveController`): each wave is one fight command
// ("expedition.defense" {passNum}), and the end of one wave's battle asks for the next. A wave's battle
// takes the place of the running battle scene (over the main scene when none runs), built with
// {isAttackWave true}. The first wave's reply names the number of waves and the chain's rewards. With
// `totalWaves` N the chain asks for waves 1 to N + 1, and never for more than `maxDefenseNum` + 1.

#include <nlohmann/json.hpp>

class AttackWavesController {
  public:
    static constexpr long long kMaxDefenseNum = 200;

    static AttackWavesController& instance();

    // Sends the next wave unless a bound is passed.
    void attackWave();
    void setTotalWaves(long long waves) { totalWaves_ = waves; }
    void setRewards(const nlohmann::json& rewards) { rewards_ = rewards; }
    long long getCurWave() const { return curWave_; }
    long long getTotalWaves() const { return totalWaves_; }
    const nlohmann::json& getRewards() const { return rewards_; }
    void setMaxDefenseNum(long long cap) { maxDefenseNum_ = cap; }
    void dispose();

  private:
    AttackWavesController() = default;

    long long curWave_ = 1;
    long long totalWaves_ = 0;
    nlohmann::json rewards_ = nlohmann::json::array();
    long long maxDefenseNum_ = kMaxDefenseNum;
};

inline AttackWavesController& attackWaveController() {
    return AttackWavesController::instance();
}
