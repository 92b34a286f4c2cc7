#pragma once
// The shooting game of the gunnery activity ("gunner"). Ships sail across six roads of the field; the
// player picks one of four shell types and taps the sea above the control strip to fire from the gun at
// the strip's centre. The client moves the ships and shells and decides the hits; every shell that ends
// is reported to the server once, with the ships then on the field, and the server pays for that shot.
// The dialog never lowers gold or gems itself; it only checks that the player can pay before a shot. The
// rewards won while it is open are shown together when the player leaves.
//
// The field is a landscape canvas of 1334 x 750 (the game's screen), the control strip below y 130; time
// for the tap spacing and the cool-down is the frame loop's, summed from the frames the dialog has seen;
// waves follow the server clock. Every random pick comes from the client's random source.

#include <cstddef>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/SheetHold.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/core/Geometry.h"

class GunnerShell;
class GunnerTank;
namespace engine {
class Sprite;
}

class GunnerDialog : public BaseDialog {
  public:
    static constexpr const char* kKey = "gunner";
    static constexpr engine::Vec2 kGun{667, 45};
    static constexpr double kStripTop = 130;
    static constexpr double kTapSlop = 10;
    static constexpr double kTapSpacing = 0.1;
    static constexpr double kCoolDown = 0.3;
    static constexpr int kShellTypes = 4;
    static constexpr double kShellSpeed = 1067.2;
    static constexpr int kShellOrder = 99;
    static constexpr int kBlastOrder = 999;
    static constexpr int kRewardOrder = 1001;
    static constexpr int kFirstRewardTag = 1000;
    static constexpr int kMaxTankNum = 7;
    static constexpr int kWaveSize = 6;
    static constexpr int kKeyClash = 10086;
    static constexpr double kRightLimit = 1534;
    static constexpr double kLeftLimit = -200;
    static constexpr int kBlastFrames = 8;
    static constexpr double kBlastFrameSeconds = 0.05;
    static constexpr double kBlastScale = 1.4;
    static constexpr double kRewardRise = 100;
    static constexpr double kRewardRiseSeconds = 1.25;
    static constexpr engine::Color3B kShortColour{227, 35, 20};
    static constexpr engine::Color3B kPaidColour{255, 255, 255};
    // The fire sound of each shell type, 1 to 4.
    static constexpr long long kFireSounds[4] = {80600, 80800, 80900, 81100};

    // `config` is the page's configuration table; its entry "1" is the ship table (entry key to
    // {rand, hp, tankId}).
    explicit GunnerDialog(const nlohmann::json& config);

    void initLoading();
    void FireToTank(engine::Vec2 target);
    // `slot` counts from 1.
    void shellEnd(const std::shared_ptr<GunnerShell>& shell, std::size_t slot, bool hit);
    // Reports a shell: `tankKey` is the field key of the ship it hit, none for a miss.
    void sendAndGetReward(const GunnerShell& shell, std::optional<engine::Vec2> hitAt,
                          std::optional<std::string> tankKey);
    void addTanksToBattle();
    // A ship-table entry by the weights `rand`; none when no weight is above 0.
    std::optional<std::string> getTankID() const;
    // The weighted choice over `table`: each entry whose weight (the field `weightField`, or the value
    // itself without one) is above 0 is chosen with probability weight / total; none for a total of 0.
    static std::optional<std::string> getRandKey(const nlohmann::json& table,
                                                 const std::optional<std::string>& weightField);

    void fastTick(double dt) override;
    void closeButtonClick() override;
    void ShellButton1Click() { selectShell(1); }
    void ShellButton2Click() { selectShell(2); }
    void ShellButton3Click() { selectShell(3); }
    void ShellButton4Click() { selectShell(4); }

    int shellType() const { return shellType_; }
    const std::map<std::string, std::shared_ptr<GunnerTank>>& tanks() const { return tanks_; }
    // Ended shells leave an empty slot, so a slot taken at firing stays valid.
    const std::vector<std::shared_ptr<GunnerShell>>& shells() const { return shells_; }
    const std::string& rewards() const { return rewards_; }
    engine::Node* mainPanel() const { return field_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void selectShell(int type);
    void putGlow(int type);
    void onFieldTouch(int type);
    void aimGun(engine::Vec2 target);
    void moveTanks();
    void hitTanks();
    void removeTank(const std::string& key);
    // One log line for the dialog's life.
    void noShipSails(const char* why);
    void showReward(const std::string& reward, std::optional<engine::Vec2> hitAt);
    void floatReward(engine::Vec2 at, const RewardRecord& reward);
    const nlohmann::json& shellRecord(int type) const;
    nlohmann::json fieldTanks() const;

    nlohmann::json tankTable_;
    int shellType_ = 2;
    double clock_ = 0;
    double shellcd_ = 0;
    double lastTouch_ = 0;
    long long lastCallTanks_ = 0;
    std::map<std::string, std::shared_ptr<GunnerTank>> tanks_;
    std::vector<std::shared_ptr<GunnerShell>> shells_;
    std::string rewards_;
    int rewardtag_ = kFirstRewardTag;
    bool tap_ = false;
    bool reportedNoShips_ = false;
    std::shared_ptr<engine::Node> field_;
    std::shared_ptr<engine::Sprite> glow_;
    std::vector<SheetHold> sheets_;
};
