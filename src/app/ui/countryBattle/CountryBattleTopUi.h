#pragma once
// The older, landscape heads-up bar over a country-war map (1 the camp battle, 2 the peak war): the
// player's header (portrait, level, name, VIP, military rank, camp, war points), the counters of spy
// items, gold and gems with their buy buttons, the close button, the row of battle log, rules, hub and
// ranking, the troop card, in the camp battle the chat strip and in the peak war the countdown and the
// system-message strip. The ranking button toggles a ranking pop-up that asks the server afresh each time
// it is built. The map screen carries the portrait bar; this one is made by name. What the main screen
// asks of it, on the class: whether a battle window of a war runs now. The parts it shares with the
// portrait bar are CountryBattleTopBar's.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/ui/countryBattle/CountryBattleTopBar.h"

class CommonCountDownDialog;
class CountryBattleSystemMessageUi;

namespace engine {
class Panel;
}

class CountryBattleTopUi : public CountryBattleTopBar {
  public:
    static constexpr double kTroopHeight = 450;
    static constexpr double kButtonPitch = 100;
    static constexpr double kFirstButtonX = 50;
    static constexpr int kMaxRankRows = 12;
    static constexpr double kRankRowPitch = 34;
    static constexpr double kRankPanelHeight = 500;
    static constexpr double kCampRankWidth = 500;
    static constexpr double kPeakRankWidth = 700;
    static constexpr int kRankPanelOpacity = 200;
    static constexpr double kCampIconScale = 0.15;

    // 0 when no type is given.
    explicit CountryBattleTopUi(std::optional<int> countryType = std::nullopt);

    // True while the server time lies inside a window of the war (1 the camp battle, the default; 2 the
    // peak war): s <= now <= s + `activelast` of countryMapActiveCfg for a start time s of the war's map;
    // false for any other type and without start times.
    static bool checkActiveIsOpen(int countryType = 1);
    // The rules box of the war: the camp battle's names the weekdays of its starts and the hour of its
    // last one in local time.
    static void showExplainUI(int countryType);

    void fastTick(double dt) override;

    void vipButtonClick();
    void leftButtonClick();
    void leftTipButtonClick();
    void middleButtonClick();
    void explainButtonClick();
    void battleButtonClick();
    void rankingButtonClick();

    void leftTipButtonTouchPressed();
    void leftTipButtonTouchRelease();
    void fightingTipButtonTouchPressed();
    void fightingTipButtonTouchRelease();

    void showRankingNode();
    void showRankingPeakWarNode();

    BaseUi* mainChatUi() const { return chatUi(); }
    // The activity information in `activeBattlePanel`: a plain screen of the activity dialog's layout.
    BaseUi* countryBattleFeelingActiveUi() const { return countryBattleFeelingActiveUi_.get(); }
    CountryBattleSystemMessageUi* systemMessageUi() const { return systemMessageUi_.get(); }
    CommonCountDownDialog* tipBubble() const { return tipBubble_.get(); }
    // The ranking pop-up shown in the pop-up area, or none.
    engine::Panel* rankingPanel() const { return rankingPanel_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;
    bool battleRunning() const override { return checkActiveIsOpen(); }
    void refreshHeader() override;

  private:
    void bindPressAndHold(const char* button, void (CountryBattleTopUi::*pressed)(),
                          void (CountryBattleTopUi::*released)());
    void layOutButtonRow();
    void addActiveInfo();
    void showTip(const std::string& text, engine::Node* under);
    void closeTip();
    // The dark pop-up with its title and column titles; the columns are at these shares of its width.
    std::shared_ptr<engine::Panel> buildRankingPanel(double width, const std::vector<std::string>& titles,
                                                     const std::vector<double>& shares);
    void fillRanking(const nlohmann::json& rows, bool peakWar);

    std::shared_ptr<BaseUi> countryBattleFeelingActiveUi_;
    std::shared_ptr<CountryBattleSystemMessageUi> systemMessageUi_;
    std::shared_ptr<CommonCountDownDialog> tipBubble_;
    std::shared_ptr<engine::Panel> rankingPanel_;
    std::vector<double> rankingShares_;
    bool popupShown_ = false;
};
