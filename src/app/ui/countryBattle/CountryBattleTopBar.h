#pragma once
// What the two heads-up bars over a war map share: the troop card, the camp battle's chat strip or the
// peak war's details panel, the header's counters (level, gems, spy items, gold), the buttons of the
// close, portrait, gem, gold and fight-log taps, and each frame the ranking that shows only while it
// applies and, in the camp battle, the end notice once the battle is over. Each bar adds its own layout,
// its open check, its rules box and its ranking, battle and spy-item taps.

#include <memory>
#include <string>
#include <utility>

#include "app/core/ui/BaseUi.h"

class CountryBattleTroopUi;

class CountryBattleTopBar : public BaseUi {
  public:
    static constexpr const char* kEndNotice = "ContestOverDialog";
    static constexpr int kTroopOrder = 10;
    // Each bottom-row plate is this much wider than its caption.
    static constexpr double kPlateScale = 1.2;

    int countryType() const { return countryType_; }
    CountryBattleTroopUi* countryBattleTroopUi() const { return countryBattleTroopUi_.get(); }

    // The two values of the camp battle's rules text: "week<weekday>" texts of all starts joined by ",",
    // and "<hour>:<minute>" of the last start without leading zeros ("0:0" without starts).
    static std::pair<std::string, std::string> explainValues();
    // The title and text of the war's rules: the camp battle's name the weekdays of its starts and the
    // hour of its last one in local time.
    static std::pair<std::string, std::string> rulesTexts(int countryType);

    void fastTick(double dt) override;

    void closeShowButtonClick();
    void userDetailButtonClick();
    void gemButtonClick();
    void gemBigButtonClick();
    void middleTipButtonClick();
    void battleLogButtonClick();

  protected:
    // What the shared parts of a bar take from it.
    struct Parts {
        std::string layout;
        // Whether the bar is laid out for the peak war: the details panel shows and the portrait is off.
        bool peakWar;
        // The camp battle's chat strip and the field it goes in.
        const char* chatClass;
        const char* chatHost;
        // What the gold counter opens from the command centre's level.
        const char* supplyScreen;
    };

    CountryBattleTopBar(const Parts& parts, int countryType);

    bool peakWar() const { return peakWar_; }
    BaseUi* chatUi() const { return chatUi_.get(); }

    // Whether the battle the ranking and the end notice follow runs now.
    virtual bool battleRunning() const = 0;
    // The header's texts and pictures each frame; the counters are shared.
    virtual void refreshHeader();

    void addTroopUi(double height);
    // The camp battle's chat strip, or the peak war's details panel with the portrait off.
    void setUpVariant();
    // The caption's plate at kPlateScale of the caption's width; a plate whose picture has no width keeps
    // the size the layout gave it.
    void scalePlate(const std::string& caption);
    // The label's text, set only when it changed.
    void showText(const char* label, const std::string& value);

  private:
    void openEndNotice();

    int countryType_;
    bool peakWar_;
    std::string chatClass_;
    std::string chatHost_;
    std::string supplyScreen_;
    std::shared_ptr<CountryBattleTroopUi> countryBattleTroopUi_;
    std::shared_ptr<BaseUi> chatUi_;
    bool endNoticeMissingLogged_ = false;
};
