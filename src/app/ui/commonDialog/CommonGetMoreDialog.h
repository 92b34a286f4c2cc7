#pragma once
// The guide that a fleet screen opens when the player lacks something (parts material, technology, ships,
// training ammunition, skill books, technology blueprints: click types 1 to 6). It names two ways of
// getting more, each a row with a banner, a line of text and an "into" link: row 1 a game mode where the
// thing is earned, row 2 where it is bought. A tap on a link or anywhere on its row opens that row's
// screen and closes the guide, unless a level gate (and, for the arena, the server) holds it back.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CommonGetMoreDialog : public BaseDialog {
  public:
    explicit CommonGetMoreDialog(int clickType);

    int clickType() const { return _ClickType; }

    void jump1ButtonClick();
    void jump2ButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void open(const std::string& opener, const nlohmann::json& args = nlohmann::json::array());
    void openArenaShop();

    int _ClickType;
    std::string _1LableFont;
    std::string _2LableFont;
};
