#pragma once
// The player's own medals, worn on the own line-up. Beside the shared read side it gives the medal limit
// and the preview of a break-up or restore, one entry a medal. A per-account model: the logout returns it
// to its start state.
//
// The part may also carry `scene`, the medal exploration's current scene (1 to 5), which the server
// moves; a part without it keeps the last one.

#include <string>
#include <vector>

#include "app/models/MedalRecord.h"

class Medal : public MedalRecord {
  public:
    static Medal& instance();

    static constexpr long long kFirstScene = 1;
    static constexpr long long kLastScene = 5;

    // Takes the part (`MedalRecord::update`) and its scene when it brings one.
    void take(const nlohmann::json& part);
    // The logout's and the start's state: the record's, and scene 1.
    void resetAll();
    // The current exploration scene: the last one sent when it was 1 to 5, else 1.
    long long getScene() const { return scene_; }

    // `maxMedalNum` of `medalShopCfg`, 300 without it.
    static long long getMedalsUpperLimit();
    // The level bonus of a type at `level` (its `upgradeValue` times the level) and the remould bonus at
    // remould level `clv` (entry `clv` of `remouldValue`), as "+" and the value: a percentage for an
    // attribute type with a factor, the plain value otherwise.
    static std::string getLevelValue(const std::string& typeId, long long level);
    static std::string getClvValue(const std::string& typeId, long long clv);
    // What restoring (mode 1) or breaking up (any other mode) the medals returns, as a reward string:
    // each medal's own entries in list order (restore: the medal itself, then its experience as medals
    // 10908), the honour points (item 1241) last; nothing merged.
    std::string getPartsBreakItems(const std::vector<std::string>& ids, int mode) const;

  protected:
    std::optional<std::string> wearerOf(const std::string& medalId) const override;
    long long playerLevel() const override;

  private:
    Medal() = default;

    long long scene_ = kFirstScene;
};
