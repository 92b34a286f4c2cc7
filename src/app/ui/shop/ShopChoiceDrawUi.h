#pragma once
// The draw choice of one single-draw kind (1 to 4): draw one ship (the upper choice) or ten (the lower, the
// kind's ten-draw kind; kind 4 has none). Each choice shows the quality range, the token spent with the
// count ("free" for a free draw) and the tokens held. A draw that succeeds closes the choice and opens the
// one-ship or ten-ship result. The dim swallows every touch; the back image closes it.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ShopChoiceDrawUi : public BaseDialog {
  public:
    static constexpr double kBackPressedScale = 1.2;
    static constexpr const char* kNoRange = "1~4";
    static constexpr const char* kNone = "—";

    explicit ShopChoiceDrawUi(int kind);

    int drawKind() const { return kind_; }
    // A node of the upper (single draw) panel, which the fields do not name.
    engine::Node* upperNode(const std::string& name) const;

    void itemButton1Click();
    void itemButton2Click();
    void backButtonClick();

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    // Fills a choice's nodes, found by `find`, from a draw kind.
    template <class Find>
    void fill(Find find, int kind, bool single);
    void showNoTenDraw();
    void draw(int kind);

    int kind_;
};
