#pragma once
// How the main scene reaches the dialogs it opens by class name: a dialog (a BaseDialog) is shown through
// the dialog stack; any other screen is added to the running scene at the dialog z-order (10) and counts as
// one of its dialogs. Closing every dialog closes the stack's and removes those screens. Tests may install
// operations of their own in place of both.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

class BaseUi;

class SceneDialogs {
  public:
    static constexpr int kDialogOrder = 10;

    using Show = std::function<void(const std::shared_ptr<BaseUi>& dialog)>;
    using CloseAll = std::function<void()>;

    // Passing empty operations puts the standard ones back.
    static void install(Show show, CloseAll closeAll);

    // Makes the screen registered under `className` (base type BaseUi) with the argument list `args` and
    // shows it. A name that is not registered (or whose factory refuses the arguments) writes one line to
    // the console and gives nullptr.
    static std::shared_ptr<BaseUi> open(const std::string& className);
    static std::shared_ptr<BaseUi> open(const std::string& className, const nlohmann::json& args);
    static void show(const std::shared_ptr<BaseUi>& dialog);
    static void closeAllDialog();

    // Forgets the installed operations and the dialogs shown: for tests.
    static void reset();
};
