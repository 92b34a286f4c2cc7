#pragma once
// The rule by which an entry point opens a feature: the feature's unlock level in `bigSwitchCfg` (or one
// of its own table), its server switch in `SwitchRecord` and the player's level, tested in that order (some
// entries test the level before the switch). A refused entry raises a toast chosen by key; the toasts of the
// level name the level.

#include <optional>
#include <string>

struct Gate {
    // The `bigSwitchCfg` key of the unlock level; empty for a feature without one.
    std::string levelKey{};
    // The level of a feature whose level is no `bigSwitchCfg` key: a row of its own table, a fixed level.
    // It takes the place of levelKey.
    std::optional<double> level{};
    // The level taken when `bigSwitchCfg` lacks levelKey (0: open to all); without one such a feature
    // stays closed.
    std::optional<double> absentLevel{};
    // A level of 0 closes the feature (the in-server country battle, military rank); elsewhere 0 means
    // no level is needed.
    bool zeroCloses = false;
    // The `SwitchRecord` key; empty for a feature without a switch.
    std::string switchKey{};
    // How this entry reads an absent switch.
    bool absentSwitchIsOn = false;
    // The toast of a closed feature: "unopened", "unopened2" or "notOpen".
    std::string switchRefusal = "unopened";
    // The toast below the level ("buildingOpenlevelUnlock", "longMarch_unLockTick", ...); empty where the
    // entry shows a locked look or a dialog of its own instead.
    std::string levelRefusal{};
    bool levelFirst = false;
};

struct GateResult {
    enum class Outcome { Open, Closed, SwitchOff, BelowLevel };
    Outcome outcome = Outcome::Open;
    // The toast key, empty when open or when the entry shows its own refusal.
    std::string toast;
    // The level the feature needs, 0 for none.
    double needLevel = 0;
    bool open() const { return outcome == Outcome::Open; }
};

class FeatureGate {
  public:
    // Whether the signed-in player may enter, and why not.
    static GateResult check(const Gate& gate);
    // `check`, raising the refusal toast; true when the feature opens.
    static bool enter(const Gate& gate);
    // The text of a refusal, for an entry that shows it its own way: the toast, naming the level when it
    // is the toast of the level; empty when open or when the entry shows a refusal of its own.
    static std::string refusal(const GateResult& result);

    // The medal and officer screens as the main bar and the store's tabs enter them: the switch first
    // ("funMedal", read as on while absent, else "unopened"; "funOfficer", on only at 1, else
    // "unopened2"), then the level, refused with "buildingOpenlevelUnlock".
    static Gate medalEntry();
    static Gate officerEntry();
};
