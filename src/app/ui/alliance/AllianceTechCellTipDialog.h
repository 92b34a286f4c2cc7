#pragma once
// The tip of one science: its name and level, the construction of the next upgrade, and the bonus now
// and after the next upgrade. It does not dim the screen behind it and closes when a touch ends beside its
// box. Nothing in the client opens it yet; made without a key it shows "s1".

#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class RichTextNode;

class AllianceTechCellTipDialog : public BaseDialog {
  public:
    static constexpr double kGap = 20;
    static constexpr int kEffectFontSize = 22;
    static constexpr engine::Size kEffectSize{300, 200};

    explicit AllianceTechCellTipDialog(std::optional<std::string> key = std::nullopt);

    const std::string& key() const { return key_; }
    // "...PrivilegeInfo_<key>" at the level, and below the highest level the next level's percentage.
    static std::string effectText(const std::string& key, long long level);
    RichTextNode* effectNode() const { return effect_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void placeRightOf(const char* placed, const char* anchor);

    std::string key_;
    long long level_;
    std::shared_ptr<RichTextNode> effect_;
};
