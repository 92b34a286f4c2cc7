#pragma once
// How the main scene reaches the dialog stack: showing a dialog made by its class name and closing every
// dialog. The dialog stack installs its own two operations when it joins the app. Until it has, a dialog is
// added to the running scene at the dialog z-order (10), and closing every dialog removes the dialogs
// shown here.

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

    // Passing empty operations puts the stand-ins back.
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
