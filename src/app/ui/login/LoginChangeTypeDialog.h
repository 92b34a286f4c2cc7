#pragma once
// The change of login type on the "jp" edition: the stored login plug-in id comes first in the list and
// its slot, the lowest, holds the confirmation row, which offers to switch to the other id (the last
// offered id that is not the stored one): a prompt naming it, a cancel button that closes the dialog and a
// confirm button that sends that id by the type rule. Every other offered id has a type button above. When
// the other id has no row in the login-type table the prompt names nobody and the confirm button is left
// out.

#include "app/ui/login/LoginTypeDialog.h"

class LoginChangeTypeDialog : public LoginTypeDialog {
  public:
    static constexpr engine::Size kRowSize{500, 120};

    // `loginStatus` is the login screen's status, which the dialog does not read.
    LoginChangeTypeDialog(Callback callBack, const std::vector<std::string>& plugins, int loginStatus);

    // The id the confirmation row offers ("0" when no offered id differs from the stored one).
    const std::string& loginType() const { return loginType_; }

  protected:
    void createList() override;
    void createOkAndCancelButtons(const std::string& prompt);

  private:
    struct Offer {
        std::vector<std::string> list;
        std::string other;
    };
    // The stored id first, then every offered id that differs from it; the last of those is the other.
    static Offer storedFirst(const std::vector<std::string>& plugins);
    LoginChangeTypeDialog(Callback callBack, Offer offer);

    std::string loginType_;
};
