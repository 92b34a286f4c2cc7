#pragma once
// A chapter page of the campaign: the chapter's background, a header with the chapter's title and four gate
// spots at fixed points of the page. A spot of an elite page opens its elite stage's page, one of a normal
// page the gate route map of that gate, counted over the whole campaign. The elite page view shows eight
// of these; the page takes the touches that reach it, so nothing beneath it reacts.
//
// `ChallengeJuniorChapterUiNew` below is the same page with its own background, whose elite spots start
// the fight at once.

#include <array>
#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

namespace engine {
class Button;
}

class ChallengeChapterUi : public BaseUi {
  public:
    static constexpr int kSpots = 4;
    static constexpr std::array<engine::Vec2, kSpots> kSpotPoints{
        engine::Vec2{400, 300}, engine::Vec2{800, 300}, engine::Vec2{800, 600}, engine::Vec2{400, 600}};
    static constexpr int kTitleSize = 32;

    // `index`: the chapter, 1 to 8.
    ChallengeChapterUi(bool isElite, int index);

    int getIndex() const { return index_; }
    bool isElite() const { return isElite_; }
    bool hasBg() const { return hasBg_; }
    // Places the background, once.
    void setBg();
    // Spot 1 to 4 of this page's chapter; nullptr for another chapter or spot.
    engine::Button* getSpot(int chapter, int spot) const;
    // What releasing spot 1 to 4 does.
    virtual void onSpotReleased(int spot);

  protected:
    void init() override;
    // The background's picture: a sheet frame ("#...") or a file.
    virtual std::string backgroundPicture() const;
    // The gate of spot `spot`, counted over the whole campaign.
    int gateOf(int spot) const { return (index_ - 1) * kSpots + spot; }
    // The normal page's spot: the gate route map of the spot's gate.
    void openGate(int spot) const;

  private:
    bool isElite_;
    int index_;
    bool hasBg_ = false;
    std::array<std::shared_ptr<engine::Button>, kSpots> spots_{};
};

class ChallengeJuniorChapterUiNew : public ChallengeChapterUi {
  public:
    using ChallengeChapterUi::ChallengeChapterUi;

    void onSpotReleased(int spot) override;

  protected:
    std::string backgroundPicture() const override;
};
