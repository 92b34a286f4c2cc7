#pragma once
// A screen to open by class name, as the command line gives it: "CLASS" or "CLASS=ARG,ARG..."
// ("RankDialog=2", "ContestDialog=1,1"), and the driver's step that opens it.
//
// The class is any that the class registry knows as a screen (base BaseUi) or as a scene, which is pushed
// over the main scene (the battle workbench "BattleScene2", a fight's "BattleScene"), or an installed
// opener of BaseDialog::openDialogUi that is no class (the alliance screens'), which opens through
// openDialogUi as it does in the game. The arguments become
// the class's argument list: as the class's opener declares them (DevOpener), else a number where the
// text reads as one (or true, false) and a text otherwise.
//
// The step sends the opener's request first, when it has one, and waits for its answer; then it pushes the
// opener's scene, when it has one, and waits until it runs; then it makes the class and shows it in its
// host: a dialog as itself, a page of a page host's table in that host, any other panel in the plain host
// dialog (DevHostDialog).

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dev/DevDriver.h"

class BaseUi;

class DevOpen {
  public:
    // How long the opener's request may go unanswered, in game time.
    static constexpr double kAnswerSeconds = 15;

    // Nothing, with the reason in `error`, when the class is not a registered screen or the arguments do
    // not fit its opener.
    static std::optional<DevOpen> parse(std::string_view value, std::string& error);

    const std::string& className() const { return className_; }
    // A JSON list.
    const nlohmann::json& arguments() const { return arguments_; }

    DevDriver::Step step() const;

    // The screen of the registered class `className` made from the argument list, as the step makes it
    // once its request (if any) is answered; nullptr when it cannot be made.
    static std::shared_ptr<BaseUi> make(const std::string& className, const nlohmann::json& arguments);
    // Shows a screen just made in the host its class calls for; false, with the reason in `error`, when it
    // is not on the running scene after.
    static bool showInHost(const std::string& className, const std::shared_ptr<BaseUi>& screen,
                           std::string& error);
    // A class that --open takes, with the sample opening of its opener.
    struct Listed {
        std::string className;
        // The --open value of the sample: "CLASS", or "CLASS=ARG,..." with the opener's sample.
        std::string value;
        // The opener's arguments by name, a "?" after the optional ones; empty without an opener.
        std::string arguments;
    };
    // Every screen and scene class of the registry and every installed opener, by name.
    static std::vector<Listed> catalogue();

  private:
    DevOpen(std::string className, nlohmann::json arguments)
        : className_(std::move(className)), arguments_(std::move(arguments)) {}

    std::string className_;
    nlohmann::json arguments_;
};
