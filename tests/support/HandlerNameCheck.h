#pragma once
// Finds the button handlers that layouts ask for and that their screens' classes do not answer, so that a
// renamed button or a misspelt handler fails a test instead of a button that silently does nothing.
//
// A layout's button `okButton` asks for the handler "okButtonClick" of the screen it is built into. The
// layout ccs/ui/<folder>/<Name>.json is built by the class `Name`, when one is written, and by every class
// whose constructor or `filePath()` names it in a `uiPath(...)` call. A class answers a button when it or
// one of its bases
//   - declares the handler: `FLEET_HANDLERS(Class, okButtonClick, ...)`, or a `setHandler` call of its own
//     (not one on another screen) whose name is the literal "okButtonClick", or is put together from
//     literals around a number ("tab" + std::to_string(i) + "ButtonClick"), in one of its functions;
//   - or reaches the button itself by name, to listen to it, hide it, or bind it from a table: a literal
//     "okButton" or its design name "XYN_okButton", or literals around a number ("tab" and "Button" for
//     tab2Button, "bossBtnLv" for bossBtnLv3).
// A layout that no written class builds is made as a plain screen and is not checked.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

class HandlerNameCheck {
  public:
    // Every .h and .cpp file below `root`.
    void addSourceTree(const std::filesystem::path& root);
    // The source text of the file named `file`, whose stem names the class that owns what stands outside
    // any class body or function of a class.
    void addSource(const std::string& text, const std::string& file);
    // Every .json file below `layoutRoot` (the folder that holds the ccs/ui/<folder> layouts); files are
    // named relative to `relativeTo`.
    void addLayoutTree(const std::filesystem::path& layoutRoot, const std::filesystem::path& relativeTo);
    void addLayout(const nlohmann::json& layout, const std::string& name, const std::string& file);

    // One line per button that no class building its layout answers, unless `unwired` lists it as
    // "<Name>.<button>"; an entry of `unwired` that is answered by now, or that no layout holds, is a line
    // too, so that the list stays true. Empty when all is well.
    std::vector<std::string> problems(const std::set<std::string>& unwired = {}) const;

  private:
    struct Layout {
        std::string file;
        std::vector<std::string> buttons;
    };
    struct ClassFacts {
        std::set<std::string> bases;
        std::set<std::string> handlers;
        // The literal pieces of a handler name put together in code, in order.
        std::vector<std::vector<std::string>> handlerPatterns;
        std::set<std::string> literals;
    };

    bool answers(const std::string& className, const std::string& button, std::set<std::string>& seen) const;

    std::map<std::string, Layout> layouts_;
    std::map<std::string, ClassFacts> classes_;
    std::set<std::string> written_;
    // Layout name -> the classes that build it by path.
    std::map<std::string, std::set<std::string>> builders_;
    std::vector<std::string> unreadable_;
};

}  // namespace testing_support
