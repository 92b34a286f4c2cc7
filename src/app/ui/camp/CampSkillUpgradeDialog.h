#pragma once
// The skill upgrade of one own ship: the selected skill's current and next level with their values, its
// proficiency on a bar, the cost of an attempt in skill books and the books held, and the ship's three
// skills as tiles that choose the skill shown. An attempt goes through the camp controller: the server
// rolls it, a success moves the skill to its next level (the bar flashes once), a miss adds proficiency
// and the bar rises to it with a glow at its end. The automatic run repeats attempts until a success, a
// refusal, a second press, another skill or leaving the screen. Upgrading the leader skill of a ship
// that does not lead the line-up asks first, while that skill has no proficiency yet.
//
// The tutorial reaches the dialog by its class name and its `upgradeButton` by field name; in tutorial
// steps 5 and 6 each answered attempt moves the overlay on.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CampSkillUpgradeDialog : public BaseDialog {
  public:
    static constexpr int kSkills = 3;
    static constexpr int kLeaderSkill = 3;
    // Percentage points a second by which the bar rises.
    static constexpr double kRiseSpeed = 70;
    // The glow goes on this long after the bar came to rest.
    static constexpr double kFlameAfterRest = 0.3;
    static constexpr int kFlashFrames = 42;
    static constexpr int kGetMoreSkillBooks = 5;
    static constexpr const char* kSound = "drafting";
    static constexpr const char* kValueColour = "00FF00";

    CampSkillUpgradeDialog(std::string tankId, int skillIndex);

    // Writes a tile of the strip (the nested CampSkillUpgradeLeftCellUi, or the plain screen of its layout)
    // for the skill in slot `index` of the ship: its name, icon, quality frame and level.
    static void writeTile(BaseUi& tile, const std::string& tankId, int index);

    void fastTick(double dt) override;
    void onExit() override;

    const std::string& tankId() const { return tankId_; }
    int skillIndex() const { return skillIndex_; }
    bool isAutoUpgrade() const { return isAutoUpgrade_; }
    double shownPercent() const { return shownPercent_; }
    bool isFlameRunning() const { return flameRunning_; }

    void upgradeButtonClick();
    void autoUpgradeButtonClick();
    void getSkillButtonClick();

  protected:
    void init() override;

  private:
    struct Skill {
        std::string id;
        double proficiency = 0;
        const nlohmann::json* row = nullptr;  // null for an id `skillCfg` lacks
    };

    static Skill skillOf(const std::string& tankId, int index);
    // As skillOf for this ship, noting an id that `skillCfg` lacks.
    Skill skillAt(int index) const;
    // The skill's value as the description shows it ("110%"), for this level or the next ("Max").
    std::string valueText(int index, const std::string& skillId, bool next) const;
    std::string description(const Skill& skill, const std::string& value) const;
    void selectSkill(int index);

    void drawTiles();
    void drawBar(const Skill& skill, double dt);
    void placeFlame();
    void setFlameRunning(bool running);

    // Runs `go` now, or after the player confirmed the leader-skill question when it is asked.
    void confirmLeaderSkill(std::function<void()> go);
    bool isLeaderOfLineup() const;
    void stopAutoUpgrade();
    void playFlash();
    // In tutorial steps 5 and 6 the overlay goes on to its next row.
    static void advanceTutorial();
    void noteMissing(const std::string& what, const std::string& id) const;

    std::string tankId_;
    int skillIndex_;
    bool isAutoUpgrade_ = false;
    double shownPercent_ = 0;
    double flameTimer_ = 0;
    bool flameRunning_ = false;
    std::optional<std::string> drawnSkillId_;
    int drawnIndex_ = 0;
    mutable std::set<std::string> loggedMissing_;
};
