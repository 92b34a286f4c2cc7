#pragma once
// The heads-up bar over the war map of one war (1 the camp battle, 2 the peak war): a header with the
// player's portrait, level, war points, spy items, gold and gems and the map's close button; the bottom
// row of ranking, rules, contest place and fight log; the activity-information corner; the troop card;
// and in the camp battle the chat strip, in the peak war the countdown panel. Every frame it redraws the
// header, shows the ranking only while it applies, and, in the camp battle, opens the end notice once
// the battle is over. Its only request is the spy-item purchase. The parts it shares with the older bar
// are CountryBattleTopBar's.

#include <string>

#include "app/ui/countryBattle/CountryBattleTopBar.h"

class GameTable;

class CountryBattleFeelingTopUi : public CountryBattleTopBar {
  public:
    explicit CountryBattleFeelingTopUi(int countryType);

    // True while one of the camp battle's three windows holds the server time: at the list's first and
    // second start and at its last from the third on (a start the list lacks counts as 0), each lasting
    // `activelast` of countryMapActiveCfg, the end second excluded. False without start times.
    static bool checkActiveIsOpen();
    // The rules box of the war: the camp battle's names the weekdays of its starts and the hour of its
    // last one in local time.
    static void showExplainUI(int countryType);

    void leftButtonClick();
    void rankingButtonClick();
    void battleButtonClick();
    void serverBattleButtonClick();
    void explainButtonClick();
    void infoButtonClick();

    BaseUi* mainUiFeelingChatUi() const { return chatUi(); }

  protected:
    void init() override;
    void bindLocalString() override;
    bool battleRunning() const override { return checkActiveIsOpen(); }
    void refreshHeader() override;

  private:
    void placeTroopUi();

    const GameTable* mapBaseCfg_ = nullptr;
};
