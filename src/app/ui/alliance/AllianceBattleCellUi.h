#pragma once
// One member card of the alliance battle's fight screen: the member's ship picture and quality frame,
// name, win rate, war points, attacks left and stars, and on the enemy side the attack button. The card
// addresses its member by position in its side's `mem` and re-reads the row every frame, so it follows
// the pairing's refreshes; a position that the list no longer holds shows empty texts and no attack.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AllianceBattleCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kOwnSide = 1;
    static constexpr int kEnemySide = 2;
    static constexpr int kViewOnly = 1;
    static constexpr int kMayAttack = 2;

    AllianceBattleCellUi(int index, int typp, std::optional<int> addType = std::nullopt,
                         std::optional<int> attack = std::nullopt,
                         std::optional<std::string> seepId = std::nullopt);

    // The field of the mode's model: `AllianceBattle` in mode 1, `AllianceContest` in the contest's modes.
    static const nlohmann::json& modelGet(int mode, const std::string& key);
    // The whole part of wins x 100 / (wins + losses) and "%"; "0%" without fights.
    static std::string winRate(long long wins, long long losses);

    void attackButtonClick();
    void fastTick(double dt) override;

    bool dimmed() const { return dimmed_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    const nlohmann::json& side() const;
    void drawShip(const std::string& type);
    void showEmpty();

    int index_;
    int typp_;
    int addType_;
    int attack_;
    std::optional<std::string> seepId_;
    nlohmann::json data_;
    std::string tankId_;
    bool dimmed_ = true;
};
