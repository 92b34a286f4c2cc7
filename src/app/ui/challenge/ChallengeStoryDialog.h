#pragma once
// A chapter's story: the chapter's title, its picture, its story text in a scroll view and a small map of
// the chapters on which those already passed are red and this chapter's marker blinks for as long as the
// dialog lives. It reads the campaign progress, sends nothing and changes nothing. It does not dim what
// lies beneath it.
//
// Its close flies it into the story label of the normal chapter map when that map is in the running scene
// (0.3 s, shrinking to nothing about its lower-left corner), else it closes at once. No game screen opens
// it; development builds reach it through the driver.

#include <memory>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class ScrollView;
}

class ChallengeStoryDialog : public BaseDialog {
  public:
    static constexpr double kPictureScale = 1.085;
    static constexpr int kTextSize = 24;
    static constexpr double kBlinkInSeconds = 0.8;
    static constexpr double kBlinkHoldSeconds = 0.3;
    static constexpr double kBlinkOutSeconds = 1.5;
    static constexpr double kFlightSeconds = 0.3;
    static constexpr const char* kMapPicture = "ccs/UiImages/challenge/storyMap.png";
    static constexpr const char* kMarkerPicture = "ccs/UiImages/challenge/storyMarker.png";

    // `pWaveIndex`: the chapter, from 1.
    explicit ChallengeStoryDialog(int pWaveIndex);

    void close() override;

    int pWaveIndex() const { return pWaveIndex_; }
    // The map holder and its markers, one a chapter from 1 (nullptr past the chapters drawn).
    engine::Node* mapHolder() const { return holder_.get(); }
    engine::Node* marker(int chapter) const;
    engine::ScrollView* storyView() const { return storyView_.get(); }
    bool isFlying() const { return flying_; }

  protected:
    void init() override;

  private:
    void initLoadingUi();
    void addRightImage();

    int pWaveIndex_;
    std::shared_ptr<engine::Node> holder_;
    std::vector<std::shared_ptr<engine::Node>> markers_;
    std::shared_ptr<engine::ScrollView> storyView_;
    bool flying_ = false;
};
