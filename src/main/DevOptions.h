#pragma once
// The development driver's forms on the fleet program's command line (development builds only, DEBUG not
// 0): --auto-login logs in with the account panel's fields (the development account where they are empty)
// as soon as the login screen has its server list; --open CLASS[=ARG,...] opens a screen once the main
// scene is entered, --tap PATH (repeatable) taps a field path one second of game time after the step
// before, --attack-stage ID attacks a campaign stage. Each of these is one row of the table in the .cpp
// that adds its steps to the driver, in the order the forms stand on the command line (so a tap can
// press a button of the battle that an attack started), and each implies --auto-login, since its steps
// wait for the main scene. --list-openers prints every class --open takes with its sample arguments and
// exits; --dump-taps prints the running scene before each tap presses.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/dev/DevDriver.h"

class DevOptions {
  public:
    void addTo(CLI::App& cli);
    // After the command line is parsed: the order in which the driver's forms were given.
    void takeOrder(const CLI::App& cli);
    // After the build's configuration is read: nothing when the run goes on (the driver's steps start with
    // the frames); 2, with the reason on the standard error, when a form was refused; 0 once the openers
    // are listed.
    std::optional<int> start();
    // At the end of the run: 0, or 1 with the reason on the standard error when a step failed or was not
    // reached.
    int finish() const;

  private:
    bool autoLogin_ = false;
    bool listOpeners_ = false;
    bool dumpTaps_ = false;
    std::vector<std::vector<std::string>> values_;
    std::vector<const CLI::Option*> options_;
    // Indexes into the forms, one for each form given, in command-line order.
    std::vector<std::size_t> order_;
    DevDriver driver_;
};
