#pragma once
// The store's ship-draw page: four cards, one a single-draw kind (1 to 4), each with its picture and its
// strip: the range of qualities the kind gives, its token, "X1" or "free" while the kind's free draw is
// due, and the tokens held, all following the models every frame. A card's tap opens the kind's draw
// choice; `shopleadButton` over card 2 does so for kind 2 and lets the first guide go on,
// `shop3Button` over card 3 for kind 3. The cards slide in once each time the page is shown and rest
// where the slide-in ends.
//
// The strips' nodes share their names, so the page's fields of those names are card 4's; each card's are
// found by name inside its strip `Panel1` to `Panel4`.

#include <string>

#include "app/core/ui/BaseUi.h"

class ShopUi : public BaseUi {
  public:
    static constexpr int kCards = 4;
    static constexpr int kSlideInEnd = 65;

    ShopUi();

    // A node of card `card`'s strip, by name.
    engine::Node* stripNode(int card, const std::string& name) const;
    // The card picture of kind 1 to 4, in the edition's language.
    static std::string cardPicture(int card);
    void playSlideIn();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void shopleadButtonClick();
    void shop3ButtonClick();

    void fastTick(double dt) override;
    void onEnter() override;

  protected:
    void bindLocalString() override;
    void bindUiNode() override;

  private:
    void showCard(int card);
    static void openChoice(int kind);
};
