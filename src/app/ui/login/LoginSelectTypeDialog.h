#pragma once
// The first choice of a login type, when the platform offers several login plug-ins: one button per known
// id, in the platform's order from the bottom up. While an account is being bound the two guest ids
// ("300002", "100106") are left out: a guest account is what binding replaces.

#include "app/ui/login/LoginTypeDialog.h"

class LoginSelectTypeDialog : public LoginTypeDialog {
  public:
    LoginSelectTypeDialog(Callback callBack, const std::vector<std::string>& plugins, bool binding);

  protected:
    void createList() override;
};
