#pragma once
// The full-screen war map of one war (1 the camp battle, 2 the peak war): the sea chart under the heads-up
// bar. It tells the country-battle controller which war is shown, keeps the war's map fresh by asking for
// it every few seconds while no node information is open over it, and tells the player once each time the
// troop has been sunk while the screen is open.

#include <memory>
#include <optional>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/core/Scheduler.h"

class CountryBattleBottomUi;
class WarMap;

class CountryBattleDialog : public BaseDialog {
  public:
    static constexpr const char* kNodeDialog = "CountryBattleBattleInfoDialog";

    explicit CountryBattleDialog(std::optional<int> countryType = std::nullopt);
    ~CountryBattleDialog() override;

    void onEnter() override;
    void onExit() override;
    void fastTick(double dt) override;

    int countryType() const { return countryType_; }
    CountryBattleBottomUi* countryBattleBottomUi() const { return countryBattleBottomUi_.get(); }
    BaseUi* countryBattleTopUi() const { return countryBattleTopUi_.get(); }

  protected:
    void init() override;

  private:
    void registerWithController();
    void refresh();

    int countryType_;
    WarMap& countryBattleModel_;
    std::shared_ptr<CountryBattleBottomUi> countryBattleBottomUi_;
    std::shared_ptr<BaseUi> countryBattleTopUi_;
    engine::Scheduler::TimerId refreshHandler_ = 0;
};
