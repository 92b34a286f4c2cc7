#pragma once
// The gold mine's first screen: the own mine in the middle and up to four opponents' mines found by a
// server search at the corners; the player's gold and gems; the plunder tries left with their purchase;
// the running plunder cooldown with its clearing for gems; a new search behind a three-second wait, the
// plunder log and the help text.
//
// A search reply is applied only while this screen is the first open main screen, so a reply that comes
// after it closed, or one meant for another, changes nothing. A search asked with a refresh value plays the
// two-second radar overlay before the slots change; one without fills them at once.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/ui/battle/controller/AttackController.h"

class FrameAnimation;
class GoldMineBuildUi;

class GoldMineMainDialog : public BaseDialog, public GoldUserSearch {
  public:
    static constexpr int kSlots = 5;
    static constexpr int kOpponents = 4;
    static constexpr double kSearchUnit = 1;
    static constexpr double kWeatherDelay = 1.0 / 24;
    static constexpr const char* kSlotsField = "pBuildArr";
    static constexpr const char* kOverlayName = "goldMineSearchLayer";
    static constexpr const char* kWeatherSheets[] = {"RES_Weather0", "RES_Weather1"};
    static constexpr const char* kWeatherPicture = "ccs/UiImages/battleBgRes/sunny_weather_001.png";
    static constexpr const char* kWeatherFrames = "ccs/UiImages/battleBgRes/sunny_weather_%03d.png";
    static constexpr int kWeatherFrameCount = 8;
    static constexpr double kWeatherFrameSeconds = 0.125;

    GoldMineMainDialog();
    ~GoldMineMainDialog() override;

    // "minegold.searchgold"; `refresh` true only when given as true.
    void searchGoldUser(std::optional<bool> refresh) override;
    // Opponent slots 1 to 4 from entries 1 to 4: a record shows its slot, an empty entry or none hides it;
    // a list that is absent changes nothing.
    void updateGoldUser(const nlohmann::json& list);
    // The full-screen radar overlay of `seconds` a unit; the callback runs as it goes, after two units.
    void addSearchLeadLayer(double seconds, std::function<void()> callback);
    void addBgWeather();

    void explainButtonClick();
    void searchButtonClick();
    void seeButtonClick();
    void buyRobButtonClick();
    // The offer to clear the plunder cooldown for gems; it needs no screen, so the plunder confirmation
    // runs it too.
    static void resetRobButtonClick();

    void close() override;
    void fastTick(double dt) override;

    // The slots, 1 the own mine and 2 to 5 the opponents.
    GoldMineBuildUi* slot(int number) const;
    engine::Node* searchLayer() const { return searchLayer_.lock().get(); }
    bool hasWeather() const { return hasWeather_; }
    // Seconds of the search wait left at the server time now; -1 when it is over.
    static long long searchWaitLeft();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void showCooldown(long long left);
    void showSearchButton(long long left);

    std::vector<std::shared_ptr<GoldMineBuildUi>> pBuildArr_;
    FieldPath::Cells cells_;
    bool hasWeather_ = false;
    std::unique_ptr<FrameAnimation> weather_;
    std::weak_ptr<engine::Node> searchLayer_;
};
