#pragma once
// The part upgrade: one own part per page (its level against the next, main value and its gain, refit
// bonus, the ships it fits and the gold of the next level), one level up, or the automatic upgrade, all
// through the camp controller. After a success the icon bursts, the page redraws from the models and the
// opener hears of the part shown. A tap beside the dialog does not close it. The automatic upgrade is
// open from VIP levels whose `autoPartUp` is not 0, or from `partAutoUpgradeNeedLevel`.
//
// `autoUpgradeType` chooses how the automatic upgrade runs: 3 (in force) one request in which the server
// upgrades as far as it allows; 1 the same, then one toast per gain, a second apart; 2 a toggle that
// repeats single upgrades a second apart until a refusal or a second press.
//
// The tutorial reaches the dialog by its class name. Made by name with (part, paging, callback: C++); the
// development driver opens it with a part and, optionally, 2 to page through the wearer's slots.

#include <optional>
#include <string>
#include <vector>

#include "app/ui/camp/CampPartGrowthDialog.h"
#include "engine/core/Scheduler.h"

class CampPartUpgradePageUi;

class CampPartUpgradeDialog : public CampPartGrowthDialog {
  public:
    static inline int autoUpgradeType = 3;
    static constexpr double kStepToastSeconds = 1;

    CampPartUpgradeDialog(std::string partId, CampPartText::Paging fromType = CampPartText::Paging::AllParts,
                          ChangeCallback changeCallback = {});

    void upgradeButtonClick();
    void autoUpgradeButtonClick();
    void onExit() override;

    CampPartUpgradePageUi* page() const;
    bool isAutoUpgrading() const { return isAutoUpgrading_; }
    long long currentShowLevel() const { return currentShowLevel_; }

  protected:
    void init() override;
    std::shared_ptr<BaseUi> newPage() override;
    void showOnPage(BaseUi& page, const std::string& partId) override;

  private:
    // The open gate of the automatic upgrade; false after its toast.
    bool mayUpgradeAutomatically() const;
    void upgraded();
    // Mode 1: the next gain of the list, then the one after a second later.
    void showNextGain();
    void setAutoTitle(const char* key);

    bool isAutoUpgrading_ = false;
    long long currentShowLevel_ = 0;
    std::vector<long long> autoUpgradeUplevels_;
    std::size_t autoUpgradeUplevelsPoint_ = 0;
    engine::Scheduler::TimerId autoUpgradeHandler_ = 0;
};
