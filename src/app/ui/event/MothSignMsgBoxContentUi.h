#pragma once
// The item-detail content of a message box: one reward's icon, its name in its quality colour, a count
// line and its description, with an optional rich-text line above (`receiveStr`: which day a monthly
// sign-in reward belongs to and how it is received). Without that line the panel reports a lower height
// (0.77 of its plate's), so the box grows less. Only the first reward of the string shows.

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class RichTextNode;

class MothSignMsgBoxContentUi : public BaseUi {
  public:
    static constexpr double kShortHeightOfPlate = 0.77;
    static constexpr double kReceiveLineLift = 13;
    static constexpr engine::Size kReceiveLineSize{400, 30};
    static constexpr int kReceiveLineFontSize = 22;

    // `vip` is accepted and not shown; `ShowType` 0 is the only kind that is filled.
    explicit MothSignMsgBoxContentUi(std::string tipReward, std::optional<int> vip = std::nullopt,
                                     std::optional<int> ShowType = std::nullopt,
                                     std::optional<std::string> receiveStr = std::nullopt);

    RichTextNode* receiveLine() const { return receiveLine_; }

  protected:
    void bindUiNode() override;

  private:
    void addReceiveLine();
    void fillReward();

    std::string tipReward_;
    int vip_;
    int ShowType_;
    std::optional<std::string> receiveStr_;
    RichTextNode* receiveLine_ = nullptr;
};
