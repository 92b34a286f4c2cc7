#pragma once
// The box at the end of a world-boss or alliance-boss battle: its title, for types 2 and 4 the damage and
// the boss, and one item cell per reward (or "worldNpc_noReward" without one). It dims the battle and
// closes only through OK, or the back key, which takes OK's path; closing runs onExit exactly once, which
// leaves the battle.
//
// params = {title, types (1 the kill, 2 an alliance boss, 4 another world-boss fight), reward (a reward
// string), dps, PName (the boss)}.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class BattleScene;
class ListView;

class WorldNpcGetRewardDialog : public BaseDialog {
  public:
    static constexpr double kCellSize = 150;

    WorldNpcGetRewardDialog(nlohmann::json params, std::function<void()> onExit);
    // The battle's maker: [params]; onExit leaves the battle scene, held weakly.
    static std::shared_ptr<WorldNpcGetRewardDialog> create(const nlohmann::json& args, BattleScene& scene);

    void okButtonClick();

  protected:
    void init() override;

  private:
    nlohmann::json params_;
    std::shared_ptr<ListView> listView_;
};
