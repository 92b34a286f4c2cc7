#pragma once
// The ship upgrade: one own ship per page (its level, refit level, base attributes, the gain of the next
// level and its gold), one level up, or the automatic upgrade, all through the camp controller. After a
// success the card bursts, the page redraws from the models and the opener hears of the ship. The automatic
// upgrade is open from VIP levels whose `autoShipUp` is not 0, or from `tankAutoUpgradeNeedLevel`.
//
// `autoUpgradeType` chooses how the automatic upgrade runs: 3 (in force) one request in which the server
// raises the ship by several levels; 1 the same, followed by one toast per level gained, a second apart;
// 2 a toggle that repeats single upgrades a second apart until a refusal or a second press.
//
// The tutorial reaches the dialog by its class name and its `upgradeButton` by field name.

#include <optional>
#include <string>

#include "app/ui/camp/CampTankGrowthDialog.h"
#include "engine/core/Scheduler.h"

class CampTankUpgradePageUi;

class CampTankUpgradeDialog : public CampTankGrowthDialog {
  public:
    static inline int autoUpgradeType = 3;
    static constexpr double kLevelToastSeconds = 1;

    CampTankUpgradeDialog(std::string tankId, bool isLineup = false, GrowthCallback upgradeCallBack = {});

    void upgradeButtonClick();
    void autoUpgradeButtonClick();
    void onExit() override;

    CampTankUpgradePageUi* page() const;
    bool isAutoUpgrading() const { return isAutoUpgrading_; }
    long long currentShowLevel() const { return currentShowLevel_; }

  protected:
    void init() override;
    std::shared_ptr<BaseUi> newPage() override;
    void showOnPage(BaseUi& page, const std::string& tankId) override;

  private:
    // The open gate of the automatic upgrade; false after its toast.
    bool mayUpgradeAutomatically() const;
    void upgraded();
    // Mode 1: one toast per level gained, each a second after the one before.
    void showNextLevel();
    void setAutoTitle(const char* key);

    bool isAutoUpgrading_ = false;
    long long currentShowLevel_ = 0;
    engine::Scheduler::TimerId autoUpgradeHandler_ = 0;
};
