#pragma once
// The rule of a line-up screen that carries, beside its line-up controls, its own upgrade, refit, training
// and retire buttons, two list tabs (the line-up and the ships off it) and an officer panel: which of its
// controls show, which tab is usable, and where the ship's panels stand, for the ship selected there. The
// screen hands over what it shows each frame; a control the screen lacks is passed over.

#include <optional>
#include <string>

#include "app/models/CampModels.h"

class BaseUi;

namespace engine {
class Node;
}

class CampDialogVisibleOrNotController {
  public:
    // What the rule reads of its screen.
    struct Screen {
        // 1: the line-up list is shown; 2: the ships off it.
        int listType = 1;
        // The models of the fleet shown: the player's own or, read-only, another player's.
        CampModels models{false};
        // The selected ship.
        std::optional<std::string> tankId;
        // The officer panel open over the screen, and the medal panel; none while closed.
        const engine::Node* officerCampUi = nullptr;
        const engine::Node* medalCampUi = nullptr;
    };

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

        bool operator==(const Flags&) const = default;
    };

    // While an officer panel is open the ship's panels stand at this share of the screen's width, else at
    // its centre.
    static constexpr double kOfficerPlace = 0.75;

    // The flags of the screen's state, from its models, the officer switch and the officers' level.
    static Flags flagsOf(const Screen& screen);
    static void fastTickVisible(BaseUi& campDialog, const Screen& screen);
    static void fastTickVisible(BaseUi& campDialog, const Flags& flags);
};
