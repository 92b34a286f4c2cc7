#pragma once
// An alliance screen that other alliance code reloads after a reply: the join list, the information tab's
// log and the member list rebuild their lists, the audit tab fetches its applications again, the
// management dialog redraws its level and construction. The reloading code finds the screen by class
// name while it is shown (`AllianceRefreshTarget::find`) and calls `allianceRefresh`.

#include <string>

class AllianceRefreshTarget {
  public:
    virtual ~AllianceRefreshTarget() = default;
    virtual void allianceRefresh() = 0;

    // Reloads the panel registered under `className` among the showing panels; nothing when there is
    // none, or when it is no refresh target.
    static void refreshPanel(const std::string& className);
    // Reloads the open dialog of that class; nothing when none is open.
    static void refreshDialog(const std::string& className);
};
