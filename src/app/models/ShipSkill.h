#pragma once
// What the skill screens, the battle's leader-skill panel and the fleet controller derive from a ship
// skill's row: the value texts of combat and leader skills for this level and the next, the level texts,
// the panel lines of a leader skill's buff, and the refusal of an upgrade attempt.

#include <optional>
#include <string>
#include <vector>

class ShipSkill {
  public:
    // One attribute of a leader skill's buff as the battle panel shows it.
    struct PanelLine {
        std::string value;  // "+" and the value by the attribute display rule
        int quality = 0;    // the skill's quality, the colour of the value
        std::string name;   // the attribute's name
    };

    // A combat skill's damage factor as a percentage ("110%"); "0%" for a skill without a row.
    static std::string combatValueText(const std::string& skillId);
    // A leader skill's first buff attribute as shown ("20%").
    static std::string leaderValueText(const std::string& skillId);
    // The row of the next level; nothing when the skill cannot rise (-1) or is at its highest level (-2).
    static std::optional<std::string> nextSkill(const std::string& skillId);
    // The next level's value, or "Max".
    static std::string nextCombatValueText(const std::string& skillId);
    static std::string nextLeaderValueText(const std::string& skillId);
    // "3/10" for level 3 of `maxskilllevel` 10; the next level's text or "Max".
    static std::string levelText(const std::string& skillId);
    static std::string nextLevelText(const std::string& skillId);
    // One line a buff attribute, in the buff's order; none for a skill without a buff.
    static std::vector<PanelLine> leaderPanelLines(const std::string& skillId);
    // A value text as a value of getlocal, which shows "%%" as one "%".
    static std::string localValue(const std::string& valueText);
    // The toast that refuses an upgrade attempt with `itemsHeld` of the row's upgrade item, in this order:
    // a skill that cannot rise, one at its highest level, too few items; nothing when the attempt may go.
    static std::optional<std::string> upgradeRefusal(const std::string& skillId, double itemsHeld);
};
