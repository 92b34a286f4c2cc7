/*
 * Turns the development options of the command line into a queue of steps for the driver. addTo
 * registers them with CLI11, takeOrder notes the order they were typed in, and start lets the
 * matching table rows add their steps in that order and starts the driver; once the frames have
 * run, finish turns the outcome into an exit code. The calls must come in that sequence. The
 * table, values_ and options_ share one index, which is also what order_ holds.
 */
#include "DevOptions.h"

#include <algorithm>
#include <iostream>

#include "app/config/BuildConfig.h"
#include "app/dev/DevOpen.h"
#include "app/dev/DevTap.h"
#include "app/network/SocketHelper.h"
#include "app/scenes/MainScene.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/login/LoginSceneUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"

namespace {

constexpr double kTapInterval = 1;

// What the forms' steps may report as they run.
struct StepReport {
    // Before each tap: the tap, its point, the game time, the number of the last game request and the
    // running scene's tree, on the standard output.
    bool beforeTaps = false;
};

// Adds the steps of one value of a form to the driver; the reason when the value is refused.
using AddSteps = std::string (*)(DevDriver& driver, const std::string& value, const StepReport& report);

// A new row in kForms is enough to add an option: registration, ordering and the loop in start all
// go by the table's size.
struct Form {
    const char* option;
    const char* valueName;
    const char* help;
    // When false, CLI11 refuses the option given twice, so values_ holds at most one value for it.
    bool repeatable;
    // Its steps run once the main scene is entered.
    bool inMainScene;
    // An empty return means accepted; other text is printed after the option's name and ends the
    // program with code 2.
    AddSteps add;
};

// Parses the value before the first frame, so a malformed one ends the program at once and not in
// mid-run.
std::string addOpen(DevDriver& driver, const std::string& value, const StepReport&) {
    std::string error;
    auto open = DevOpen::parse(value, error);
    if (!open) return error;
    driver.add("open " + value, open->step());
    return {};
}

// The line that heads each scene of --dump-taps; tests find the taps by it.
void printTap(const DevDriver& driver, const std::string& path, const engine::Vec2& point) {
    std::cout << "== tap " << path << " at " << point.x << "," << point.y << " after " << driver.elapsed()
              << " s and game request " << SocketHelper::instance().requestID() << "\n";
    // With no running scene the head line stands alone.
    if (auto scene = engine::Director::instance().runningScene()) std::cout << engine::dumpScene(*scene);
    std::cout << std::flush;
}

std::string addTap(DevDriver& driver, const std::string& path, const StepReport& report) {
    if (std::string error = DevTap::check(path); !error.empty()) return error;
    // The wait is a step of its own, queued only after the path has passed its check, so a refused
    // tap adds nothing.
    driver.add("wait a second", DevDriver::wait(kTapInterval));
    DevTap::BeforePress beforePress;
    // The callback runs long after this function has returned: path is copied, but the driver is
    // held by reference and must outlive its steps, as the member of DevOptions in main does.
    if (report.beforeTaps)
        beforePress = [&driver, path](const engine::Vec2& point) { printTap(driver, path, point); };
    driver.add("tap " + path, DevTap::step(path, std::move(beforePress)));
    return {};
}

// The campaign screen's road to a stage until that screen exists: the campaign controller attacks it.
std::string addAttackStage(DevDriver& driver, const std::string& stage, const StepReport&) {
    // The empty text needs its own test, since find_first_not_of finds nothing in it and would let
    // it pass. "100a02" is refused for the character at index 3; whether a stage of that id exists
    // is not checked here.
    if (stage.empty() || stage.find_first_not_of("0123456789") != std::string::npos)
        return "a stage id is digits, such as 100102";
    // Done comes back on the first call, whatever became of the attack; a tap that follows has its
    // own second of waiting for the battle.
    driver.add("attack stage " + stage, [stage](double, std::string&) {
        attackChallengeController().attack(stage, false);
        return DevDriver::Progress::Done;
    });
    return {};
}

// One line a class: the --open value of its sample, then its arguments by name.
void listOpeners() {
    for (const DevOpen::Listed& listed : DevOpen::catalogue()) {
        std::cout << listed.value;
        if (!listed.arguments.empty()) std::cout << "    (" << listed.arguments << ")";
        std::cout << "\n";
    }
    std::cout << std::flush;
}

const Form kForms[] = {
    {"--open", "CLASS[=ARG,...]",
     "Development builds: once the main scene is entered, open the screen class with these arguments", false,
     true, &addOpen},
    {"--tap", "PATH",
     "Development builds: a second of game time after the step before, tap the field path "
     "(MainScene.FIELD... or CLASS.FIELD..., a number for a list's cell from 1); repeatable, in order",
     true, true, &addTap},
    {"--attack-stage", "ID",
     "Development builds: once the main scene is entered, attack the normal campaign stage ID as the "
     "campaign "
     "screen would",
     false, true, &addAttackStage},
};

}  // namespace

void DevOptions::addTo(CLI::App& cli) {
    cli.add_flag("--auto-login", autoLogin_,
                 "Development builds: log in with the account panel's fields (the development account where "
                 "they are empty) once the login screen has its server list");
    cli.add_flag(
        "--dump-taps", dumpTaps_,
        "Development builds: before each --tap presses, print the tap, its point, the game time, the "
        "number of the last game request and the running scene's tree");
    cli.add_flag("--list-openers", listOpeners_,
                 "Development builds: print each class that --open takes, as --open takes it with the "
                 "sample arguments of its opener, and exit");
    // CLI11 keeps references to these vectors until it parses, so values_ gets its full size
    // before the loop and must not be resized afterwards.
    values_.assign(std::size(kForms), {});
    options_.clear();
    for (std::size_t i = 0; i < std::size(kForms); ++i) {
        const Form& form = kForms[i];
        // A vector option would otherwise go on taking the words after its first value;
        // expected(1) ties one value to each mention of the option.
        CLI::Option* option =
            cli.add_option(form.option, values_[i], form.help)->type_name(form.valueName)->expected(1);
        if (form.repeatable) option->take_all();
        options_.push_back(option);
    }
}

// Must run while the CLI::App is alive, because the pointers in options_ belong to it. main
// destroys it before calling start, which therefore works from the indexes alone.
void DevOptions::takeOrder(const CLI::App& cli) {
    order_.clear();
    for (const CLI::Option* given : cli.parse_order()) {
        const auto form = std::find(options_.begin(), options_.end(), given);
        // Options outside the table, such as --headless or --seconds, are not found in options_
        // and leave no entry.
        if (form != options_.end()) order_.push_back(static_cast<std::size_t>(form - options_.begin()));
    }
}

std::optional<int> DevOptions::start() {
    // The flags have no row in the table, so the check inside the loop below would not catch them;
    // each gets its own here.
    if (dumpTaps_ && DEBUG == 0) {
        std::cerr << "fleet: --dump-taps is for development builds only (this one has DEBUG 0)\n";
        return 2;
    }
    if (autoLogin_ && DEBUG == 0) {
        std::cerr << "fleet: --auto-login is for development builds only (this one has DEBUG 0)\n";
        return 2;
    }
    // Comes before the forms are looked at, so any given beside it are neither checked nor played.
    // The returned 0 still ends main, which tests whether the optional holds a value, not what the
    // value is.
    if (listOpeners_) {
        if (DEBUG == 0) {
            std::cerr << "fleet: --list-openers is for development builds only (this one has DEBUG 0)\n";
            return 2;
        }
        listOpeners();
        return 0;
    }
    bool inMainScene = false;
    // Counts the values already used of each form. For --tap A --attack-stage 100102 --tap B,
    // order_ is 1, 2, 1 and values_[1] is {A, B}: the first 1 takes A, the 2 takes the stage and
    // the last 1 takes B.
    std::vector<std::size_t> taken(std::size(kForms), 0);
    for (const std::size_t i : order_) {
        // Keeps the index in range should the parse order name an option more often than it has
        // values.
        if (taken[i] >= values_[i].size()) continue;
        const std::string& value = values_[i][taken[i]++];
        if (DEBUG == 0) {
            std::cerr << "fleet: " << kForms[i].option
                      << " is for development builds only (this one has DEBUG 0)\n";
            return 2;
        }
        if (kForms[i].inMainScene) autoLogin_ = true;
        // One wait at the head of the queue serves all later forms, since the steps run one after
        // another.
        if (kForms[i].inMainScene && !inMainScene) {
            driver_.add("wait for the main scene", DevDriver::waitForScene(MainScene::kName));
            inMainScene = true;
        }
        // The report is a temporary: an adder may read it now but must not keep a reference to it
        // in a step.
        if (std::string error = kForms[i].add(driver_, value, StepReport{dumpTaps_}); !error.empty()) {
            std::cerr << "fleet: " << kForms[i].option << ": " << error << "\n";
            return 2;
        }
    }
    // Has to happen before the first frame, and only after the loop, which may have switched
    // autoLogin_ on.
    if (autoLogin_) LoginSceneUi::enableAutoLogin();
    driver_.start();
    return std::nullopt;
}

int DevOptions::finish() const {
    // An empty driver counts as success, as with --auto-login alone. A run that ends, by its time
    // limit or a closed window, with steps still waiting gives 1.
    if (driver_.empty() || (driver_.finished() && !driver_.failed())) return 0;
    std::cerr << "fleet: " << driver_.status() << "\n";
    return 1;
}
