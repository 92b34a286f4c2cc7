#pragma once
// The intro that a new player sees once, between the first login and the main scene. The server switch
// "vedio" chooses the mode: 1 plays the edition's intro film at the top of the screen with timed captions
// under it; any other value fades in the title logo and then shows two pages of story text line by line.
// A Skip button (shown once the film plays, or with the text pages) ends the intro early, once. The intro
// ends by raising the wait layer for 5 s and, 0.5 s later, starting `base` and entering "MainScene". A
// film that never reports playing is covered by a fallback: 3 s after the play request the main scene is
// entered anyway.
//
// Texts come from the language table: "video<page>Font<line>" for the pages, "videoTimeFont<n>" for the
// captions, whose timing is `videoplaytimeCfg`; a missing text ends a page or the captions.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
class Button;
class Label;
class VideoPlayer;
}  // namespace engine

class videoLayer : public engine::Scene {
  public:
    static constexpr const char* kName = "videoLayer";
    // The intro's title logo in the "battle" folder of the edition's language folder.
    static constexpr const char* kLogoFile = "videoLogo.png";
    static constexpr int kCaptionTag = 1;
    static constexpr double kFallbackDelay = 3;

    videoLayer();
    ~videoLayer() override;

    void onEnter() override;
    void onExit() override;

    void playerGameAnimation();
    void playerGameVideo();
    void playVideo();

    // True in video mode (the "vedio" switch is 1).
    bool isVideoMode() const { return videoMode_; }
    // The film path for the running platform; empty on platforms that play none.
    static std::string filmPath();

    std::shared_ptr<engine::VideoPlayer> videoPlayer;
    bool playOrNo = true;
    int clickNum = 0;

  private:
    void addSkipButton();
    void skip();
    void endIntro();
    void showTextLine(int page, int line);
    void showCaption(int caption);

    bool videoMode_ = false;
    bool filmReportedPlaying_ = false;
    bool skipped_ = false;
    bool ending_ = false;
    std::shared_ptr<engine::Button> skipButton_;
    // A removed film is kept until the scene goes, since it may be reporting the event that removed it.
    std::shared_ptr<engine::VideoPlayer> removedPlayer_;
    std::vector<std::weak_ptr<engine::Label>> pageLines_;
    double lastLineTop_ = 0;
    double lastLineHeight_ = 0;
};
