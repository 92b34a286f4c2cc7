#pragma once
// The names that `BaseDialog::openDialogUi` opens: how a screen, or a data table's row, opens a dialog of
// another area by name without knowing its class. A dialog class registers itself as an opener in its own
// source file, on a line beside its registrar, so that adding an opener touches that file only:
//
//   REGISTER_CLASS(BaseUi, VipDialog);
//
//   static const DialogOpener dialogOpener{"VipDialog"};
//
// openDialogUi makes such a class by name from its arguments and shows it. An opener that is no class
// (the alliance screens', which load the player's alliance before they choose their dialog) is installed,
// with the action it runs instead, by the layer that owns it; a fresh process has none of those until they
// are installed again. An opener object that goes takes its registration with it.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class DialogOpener {
  public:
    // Runs in place of making a class, with the argument list that openDialogUi was handed.
    using Action = std::function<void(const nlohmann::json& args)>;

    // The dialog class of that name, made through the class registry.
    explicit DialogOpener(std::string className);
    ~DialogOpener();
    DialogOpener(const DialogOpener&) = delete;
    DialogOpener& operator=(const DialogOpener&) = delete;

    // The opener `name` that runs `action`; an empty action takes the installed opener away.
    static void install(const std::string& name, Action action);
    static bool has(const std::string& name);
    // The action of an installed opener; nullptr for a dialog class's opener and for a name of none.
    static const Action* actionOf(const std::string& name);
    // Every opener's name, sorted.
    static std::vector<std::string> names();
    // Drops the installed openers; the dialog classes' own stay.
    static void resetInstalled();

  private:
    std::string className_;
};
