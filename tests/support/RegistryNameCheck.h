#pragma once
// Finds every class name that the program asks the class registry for, in source text, layout files and
// data tables, and reports the names that nothing registers for the base they are asked for, so that a
// misspelt name fails a test instead of a screen that silently does not open.
//
// Source text: the calls below whose first argument is a string literal, or a constant `Class::kName`
// (resolved from a `kName = "..."` in a source file named after the class), with the base they make:
//   enterScene(...)                      engine::Scene
//   create<Base>(...), has<Base>(...), createWith<Base, ...>(...)   Base
//   SceneDialogs::open(...), makeScreen(...)                        BaseUi
//   openDialogUi(...)                    BaseUi, and the name must be one of the openers
// A layout's nested screen (`kind` "nested") asks for its `class` as a BaseUi; when no class of that name
// is written, the builder makes a plain screen of ccs/ui/<folder>/<class>.json, so such a layout file
// answers for it. Data keys that hold class names are named by the caller (`addDataValues`).
//
// Names of classes still to be written may be forgiven; one that is registered by now, or that nothing
// asks for any more, is reported too, so that the list stays true.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"

namespace testing_support {

struct ClassNameUse {
    std::string name;
    // The base type as the code names it ("engine::Scene", "BaseUi").
    std::string base;
    // "file:line", or what else holds the name.
    std::string where;
    // A nested screen's own layout, which a plain screen is built from when no class of the name exists.
    std::optional<std::filesystem::path> plainLayout;
    // Asked through openDialogUi: it must be on the openers table as well.
    bool opener = false;
};

class RegistryNameCheck {
  public:
    // Every .h and .cpp file below `root`; files are named relative to `relativeTo`.
    void addSourceTree(const std::filesystem::path& root, const std::filesystem::path& relativeTo);
    void addSource(const std::string& text, const std::string& file);
    // Every .json file below `layoutRoot` (the folder that holds the ccs/ui/<folder> layouts).
    void addLayoutTree(const std::filesystem::path& layoutRoot, const std::filesystem::path& relativeTo);
    void addLayout(const nlohmann::json& layout, const std::string& file,
                   const std::filesystem::path& layoutRoot);
    // Every value under `key`, at any depth of `data`, names a class of `base`.
    void addDataValues(const nlohmann::json& data, const std::string& key, const std::string& base,
                       const std::string& file);
    void addUse(ClassNameUse use) { uses_.push_back(std::move(use)); }
    void setOpeners(std::set<std::string> openers) { openers_ = std::move(openers); }

    // The uses found, with their constants resolved.
    std::vector<ClassNameUse> uses() const;
    // One line per fault: a name not registered for its base (unless it is to come), an opener call of a
    // name off the openers table, a constant that cannot be resolved, a layout file that is not JSON, and
    // a name to come that is registered by now or asked for nowhere. Empty when all is well.
    std::vector<std::string> problems(const engine::ClassRegistry& registry,
                                      const std::set<std::string>& toCome = {}) const;

  private:
    struct ConstantUse {
        ClassNameUse use;
        std::string constant;
    };

    std::vector<ClassNameUse> uses_;
    std::vector<ConstantUse> constantUses_;
    // "Class::kName" -> its text.
    std::map<std::string, std::string> constants_;
    // The classes whose definition the sources hold.
    std::set<std::string> written_;
    std::set<std::string> openers_;
    std::vector<std::string> unreadable_;
};

}  // namespace testing_support
