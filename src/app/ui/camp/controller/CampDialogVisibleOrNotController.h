#pragma once
// The rule of a line-up screen that carries, beside its line-up controls, its own upgrade, refit, training
// and retire buttons, two list tabs (the line-up and the ships off it) and an officer panel: which of its
// controls show, which tab is usable, and where the ship's panels stand, for the ship selected there. The
// caller fills the flags from its screen each frame; a control the screen lacks is passed over.

class BaseUi;

class CampDialogVisibleOrNotController {
  public:
    struct Flags {
        // The ship model holds the selected ship.
        bool hasTank = false;
        // The line-up list is shown (not the ships off it).
        bool lineupShow = false;
        // The fleet is the player's own.
        bool meShow = false;
        // An officer panel is open over the screen.
        bool officerShow = false;
        // The medal panel is open.
        bool medalShow = false;
        // The selected ship's line-up entry is the leader's.
        bool isLeader = false;
        // The selected ship stands on position 9 or 10.
        bool isPreTank = false;
        // The server's officer switch is on.
        bool officerSwitch = false;
        // The fleet's owner has the level that officers need.
        bool officerLevelOk = false;
    };

    // While an officer panel is open the ship's panels stand at this share of the screen's width, else at
    // its centre.
    static constexpr double kOfficerPlace = 0.75;

    static void fastTickVisible(BaseUi& campDialog, const Flags& flags);
};
