#pragma once
// The announcement of an arena win that lifted the player into a better section: the old section's
// emblem fades into the new one's under a burst, the new section's name shows, and the rank number turns
// from the old rank into the new one. The close button does nothing while the emblems change (2 s).
// Ranks outside every section (section 0) draw as the last section, as the ladder's plates do.

#include <memory>
#include <optional>

#include "app/core/ui/dialogs/BaseDialog.h"

class FrameAnimation;

class ArenaSectionUpDialog : public BaseDialog {
  public:
    static constexpr int kSections = 4;
    static constexpr double kFadeSeconds = 1;
    static constexpr int kBurstFrames = 13;
    static constexpr double kBurstFrameSeconds = 1.0 / 6;
    static constexpr double kBurstScale = 1.2;
    static constexpr double kNumberScale = 0.8;
    static constexpr const char* kEffectSheet = "RES_ArenaSectionEffect";
    static constexpr const char* kBurstFrames0 = "arena_section_up_%02d.png";
    static constexpr const char* kNumberFont = "font/arena.fnt";
    static constexpr const char* kRankImage = "#ccs/UiImages/common/battle_img_shuzi%02d.png";
    // The node names of the pictures and font label the number animation adds beside `numberLabel4`.
    static constexpr const char* kOldFigure = "oldRankFigure";
    static constexpr const char* kNewFigure = "newRankFigure";

    ArenaSectionUpDialog(std::optional<long long> newRank, std::optional<long long> oldRank);
    ~ArenaSectionUpDialog() override;

    int newSection() const { return newSection_; }
    int oldSection() const { return oldSection_; }
    bool isPlaying() const { return playing_; }

    void closeButtonClick() override;

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void playNumber();
    void playSection();
    engine::Node* sectionPanel(int section) const;
    // A rank as the arena's bitmap font writes it (the edition's own font when it is not shipped).
    std::shared_ptr<engine::Node> fontFigure(long long rank) const;
    std::shared_ptr<engine::Node> rankImage(long long rank) const;

    long long newRank_;
    long long oldRank_;
    int newSection_;
    int oldSection_;
    bool playing_ = false;
    std::unique_ptr<FrameAnimation> burst_;
};
