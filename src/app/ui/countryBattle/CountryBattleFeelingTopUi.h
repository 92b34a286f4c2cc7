#pragma once
// The heads-up bar over the war map of one war (1 the camp battle, 2 the peak war): a header with the
// player's portrait, level, war points, spy items, gold and gems and the map's close button; the bottom
// row of ranking, rules, contest place and fight log; the activity-information corner; the troop card;
// and in the camp battle the chat strip, in the peak war the countdown panel. Every frame it redraws the
// header, shows the ranking only while it applies, and, in the camp battle, opens the end notice once
// the battle is over. Its only request is the spy-item purchase.

#include <memory>
#include <string>
#include <utility>

#include "app/core/ui/BaseUi.h"

class CountryBattleTroopUi;
class GameTable;

class CountryBattleFeelingTopUi : public BaseUi {
  public:
    static constexpr const char* kClassName = "CountryBattleFeelingTopUi";
    static constexpr const char* kEndNotice = "ContestOverDialog";
    static constexpr int kTroopOrder = 10;
    // Each bottom-row plate is this much wider than its caption.
    static constexpr double kPlateScale = 1.2;

    explicit CountryBattleFeelingTopUi(int countryType);

    std::string className() const override { return kClassName; }
    int countryType() const { return countryType_; }

    // True while one of the camp battle's three windows holds the server time: at the list's first and
    // second start and at its last from the third on (a start the list lacks counts as 0), each lasting
    // `activelast` of countryMapActiveCfg, the end second excluded. False without start times.
    static bool checkActiveIsOpen();
    // The rules box of the war: the camp battle's names the weekdays of its starts and the hour of its
    // last one in local time.
    static void showExplainUI(int countryType);
    // The two values of the camp battle's rules text: "week<weekday>" texts of all starts joined by ",",
    // and "<hour>:<minute>" of the last start without leading zeros ("0:0" without starts).
    static std::pair<std::string, std::string> explainValues();

    void fastTick(double dt) override;

    void closeShowButtonClick();
    void userDetailButtonClick();
    void gemButtonClick();
    void gemBigButtonClick();
    void middleTipButtonClick();
    void leftButtonClick();
    void rankingButtonClick();
    void battleButtonClick();
    void serverBattleButtonClick();
    void explainButtonClick();
    void battleLogButtonClick();
    void infoButtonClick();

    CountryBattleTroopUi* countryBattleTroopUi() const { return countryBattleTroopUi_.get(); }
    BaseUi* mainUiFeelingChatUi() const { return mainUiFeelingChatUi_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void scalePlates();
    void addTroopUi();
    void setUpVariant();
    void refreshHeader();
    void openEndNotice();

    int countryType_;
    std::shared_ptr<CountryBattleTroopUi> countryBattleTroopUi_;
    std::shared_ptr<BaseUi> mainUiFeelingChatUi_;
    const GameTable* mapBaseCfg_ = nullptr;
    bool endNoticeMissingLogged_ = false;
};
