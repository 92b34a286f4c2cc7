#pragma once
// The battle preloader ("LoadingScene"): the scene between a fight reply and its battle. It shows the
// loading screen (background, the edition's logo, a random ship with its name, a tip and the bar), loads
// the battle sprite sheets on a 0.1-s timer and, on its eleventh tick, puts the battle scene made from the
// reply text and the battle parameters over itself, with the battle's music. It is never uncovered: the way
// out of the battle ends it with the battle.
//
// The sheets are the battle sheets of the resource table (`BATTLE_RESOURCES`), each with 16-bit textures
// of 4 bits a channel. Ticks 1 to 9 count entries 2t - 1 and 2t, tick 10 the entries from 19 on; places
// past the list's end are skipped, and every tick makes sure the whole list is loaded, so the bar only
// shows the time passing: 10 % after the first tick, 100 % after the tenth.

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

class LoadingScene : public engine::Scene {
  public:
    static constexpr const char* kName = "LoadingScene";
    static constexpr double kTickInterval = 0.1;
    static constexpr int kLoadTicks = 10;
    static constexpr int kHandOverTick = 11;
    static constexpr int kShipDraw = 100;
    static constexpr long long kBossShipFrom = 90001;
    static constexpr const char* kBossStandIn = "10100";
    static constexpr int kTips = 6;

    LoadingScene(std::string data, nlohmann::json param, bool isBattle);

    void tick();
    // Loads entries i to j (from 1) of the sheet list, those past its end skipped.
    void addSprite(int i, int j);
    void onEnter() override;
    void onExit() override;

    // The ship id drawn for the loading screen: the n-th ship of the ship table (n from 1, at most the
    // number of ships), a boss shown as kBossStandIn; empty for a table without ships. The draw itself is
    // bounded by that number, as the table may hold fewer than kShipDraw ships.
    static std::string shipForDraw(long long n);
    static long long shipCount();

    const std::string& data() const { return data_; }
    const nlohmann::json& param() const { return param_; }
    int tickIndex() const { return tickIndex_; }
    const std::string& shipId() const { return shipId_; }
    int tipId() const { return tipId_; }

    std::shared_ptr<engine::ProgressTimer> progressBar;
    std::shared_ptr<engine::Label> progressLabel;
    std::shared_ptr<engine::Label> loadingTipLabel;

  private:
    void buildScreen();
    void showShip();
    void handOver();

    std::string data_;
    nlohmann::json param_;
    bool isBattle_ = true;
    int tickIndex_ = 0;
    int tipId_ = 1;
    std::string shipId_;
    std::set<int> loaded_;
    engine::Scheduler::TimerId scheIndex_ = 0;
};
