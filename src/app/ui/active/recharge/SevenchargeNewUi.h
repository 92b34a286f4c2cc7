#pragma once
// The page of the new seven-day recharge ("newsevencharge"): the days charged on a bar of seven segments,
// two special rewards (at 3 and 5 days) paid by one claim button that glows while one is due, one row a
// configured day, the window and the time left (red on the last day) and a description. The special
// rewards and the day rows follow the server's state every frame; the popups show the configured rewards.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;
namespace engine {
class Node;
}

class SevenchargeNewUi : public BaseUi {
  public:
    static constexpr const char* kKey = "newsevencharge";
    static constexpr int kSegments = 7;
    static constexpr int kGlowTag = 7301;
    static constexpr int kGlowFrames = 6;
    static constexpr double kGlowFrameSeconds = 1.0 / 7;
    static constexpr const char* kGlowSheet = "ccs/plist/effectButton.plist";

    // The special claim button, its ticks and its glow for a `total` and the two claimed marks.
    struct SpecialState {
        bool enabled, tick3, tick5, glow;
        bool operator==(const SpecialState&) const = default;
    };
    static SpecialState specialState(double total, bool claimed3, bool claimed5);

    // The cached frame animation of the glow ("effectButton"), built on first use.
    static const std::vector<std::string>& effectButtonFrames();
    // Adds the glow once (one child by its tag) or, for effect type 1, removes it.
    static void setButtonEffect(engine::Node& button);
    static void removeButtonEffect(engine::Node& button, int effectType);

    SevenchargeNewUi();

    void fastTick(double dt) override;
    const std::vector<std::string>& dayKeys() const { return dayKeys_; }
    ListView* dayList() const { return listView_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void updateRewardUi();
    void onTouchBack(const std::string& key);
    void showTotal(double total);
    void chargeButtonClick();
    void getPaperButtonClick();
    void commonItemButtonClick();
    void paperIconButtonClick();

    std::vector<std::string> dayKeys_;
    std::shared_ptr<ListView> listView_;
};
