#pragma once
// One science of the science dialog: its icon and name, its level, the bonus in force, and either the
// construction the next upgrade needs with the upgrade button, the alliance level from which the next
// upgrade opens, or "--" at the highest level. The cell redraws from the model every frame; the bonus
// text is laid out again only when the level changes.
//
// An upgrade's reply is answered whether or not the cell still lives: it only toasts and reaches the
// science dialog by name.

#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AllianceTechCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kBonusFontSize = 20;

    explicit AllianceTechCellUi(std::string key);

    const std::string& key() const { return key_; }

    void fastTick(double dt) override;
    void upgradeButtonClick();
    // The icon lies over the picture and does nothing.
    void techIconButtonClick() {}

    // The own alliance's level of a science from its `tech` record: a whole number from 0, 0 when absent
    // or not a whole number from 0; one above the science's highest level counts as the highest (and
    // `aboveTop`, when given, says so).
    static long long scienceLevel(const std::string& key, bool* aboveTop = nullptr);
    // "alliance_Tech_PrivilegeInfo_<key>" with the percentage at `level`, then "%".
    static std::string bonusText(const std::string& key, long long level);
    // The cell's icon and the tip's icon of a science; nothing for a key outside "s1" to "s6".
    static std::optional<std::string> cellIcon(const std::string& key);
    static std::optional<std::string> tipIcon(const std::string& key);

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::string key_;
    std::optional<long long> shownLevel_;
    bool reportedAboveTop_ = false;
};
