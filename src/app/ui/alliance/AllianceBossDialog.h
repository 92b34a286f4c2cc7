#pragma once
// The alliance bosses: one tab per offered boss over a sea scene, each tab's page an `AllianceBossUi`.
// The boss info is fetched each time the dialog enters the scene; the tabs, their order (by unlock level)
// and the boss badges follow the last info received. The tab last chosen stays chosen when the tabs are
// built again.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class AllianceBossDialog : public BaseDialog {
  public:
    static constexpr int kPlaces = 4;
    static constexpr int kWaveFrames = 8;
    static constexpr double kWaveFrameSeconds = 0.125;

    AllianceBossDialog();

    // The boss records of a boss info, sorted by `unlocklv` (then by key), each with its key as `saveKey`.
    static nlohmann::json sortedBosses(const nlohmann::json& bossinfo);
    // The number after the "b" of a boss key, when it is a plain whole number of a few digits.
    static std::optional<int> bossNumber(const std::string& key);
    // The attack slots left on a boss: the own alliance's `maxmn` less `attmnum`.
    static long long slotsLeft(const nlohmann::json& boss);
    static long long allianceLevel();

    void requestBossInfoData();
    void infoButtonClick();
    void onEnter() override;

    const nlohmann::json& bossInfo() const { return bossInfo_; }
    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }

  protected:
    void init() override;

  private:
    void createTabView(const nlohmann::json& bossinfo);

    std::unique_ptr<TabViewComponent> tabViewComponent_;
    nlohmann::json bossInfo_ = nlohmann::json::array();
    std::optional<std::string> _curTabName;
};
