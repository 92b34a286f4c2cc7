#pragma once
// The short animated card that ends every attack on a war-map node, made from the attack's decoded reply:
// the two fleets fire at each other, then the win or lose banner, both sides' names and fleet speeds, what
// the attacker gained and each side's morale loss. A tap anywhere closes it once the fleets have gone
// (the timeline's "bombOver", frame 145 of 240); the timeline plays once and stops on its last frame.
//
// The reply's records are read by position; a missing place shows as empty. A defender without a name is
// an NPC fleet, named by its NPC text in both wars. In the peak war the exploit and honour lines give way
// to a larger win count.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CountryBattleBattleShowDialog : public BaseDialog {
  public:
    static constexpr int kGuns = 8;
    static constexpr int kShotFrames = 10;
    static constexpr double kFlashFrameTime = 0.08;
    static constexpr double kBulletDistance = 200;
    static constexpr double kBulletTime = 0.2;
    static constexpr int kMoraleFontSize = 20;
    static constexpr int kPeakWinCountSize = 30;
    static constexpr const char* kFlashFrames = "ccs/UiImages/battleResources/kaihuo_0_%03d.png";
    static constexpr const char* kBullet = "ccs/UiImages/battleResources/bullet.png";

    explicit CountryBattleBattleShowDialog(nlohmann::json data);

    void closeButtonClick() override;
    bool bombOver() const { return bombOver_; }

  protected:
    void init() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    void initData();
    std::string defenderName() const;
    std::string moraleLine(const nlohmann::json& side, const std::string& name) const;
    void bomb();
    void createOneBomb(int gun);

    nlohmann::json data_;
    bool bombOver_ = false;
};
