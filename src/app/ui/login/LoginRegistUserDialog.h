#pragma once
// The content of the registration box: two fields holding a proposed account name ("r" and nine digits)
// and a proposed password (six digits), which the player may change. The proposals are drawn from the
// secure random source each time the content is built. The password stays readable, since the player must
// note it, but it is private text: it never shows in the scene dump.

#include <string>

#include "app/core/ui/BaseUi.h"

class LoginRegistUserDialog : public BaseUi {
  public:
    static constexpr long long kLowestName = 100000000;
    static constexpr long long kHighestName = 999999999;
    static constexpr long long kLowestPassword = 100000;
    static constexpr long long kHighestPassword = 999999;

    struct Result {
        std::string userName;
        std::string passWord;
    };

    LoginRegistUserDialog();

    // What the two fields hold now.
    Result getResult() const;

  protected:
    void bindLocalString() override;
};
