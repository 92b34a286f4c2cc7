#pragma once
// Where the layout of a screen class is found, in the layout format in force: layout modules (".json")
// unless the `useLayoutModules` switch of gameCfg is unset, then exported node trees (".csb").

#include <string>

class LayoutPath {
  public:
    // "ccs/ui/" + folder + "/" + name + the ending of the layout format in force.
    static std::string uiPath(const std::string& folder, const std::string& name);
    // Whether screens are built from layout modules (a gameCfg that is not loaded, or holds no switch,
    // counts as set).
    static bool useLayoutModules();
};
