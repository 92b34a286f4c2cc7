#pragma once
// A short effect of the paint-scheme screens: a layout with one sprite and a timeline of its own
// ("paintingRemouldBao", "paintingRemouldLine", "paintingRemouldSheng", "PaintingObtainWingEffect"). It
// loops from frame 0 once built, as every layout does; its screen plays one pass with `playCCSAction`
// (0, end, false). The timeline's events reach the callback its screen set.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class PaintingEffectUi : public BaseUi {
  public:
    static constexpr const char* kEndEvent = "feEnd";
    using EventCallback = std::function<void(const std::string& event)>;

    explicit PaintingEffectUi(std::string name);

    std::string className() const override { return name_; }
    void setEventCallback(EventCallback callback) { eventCallback_ = std::move(callback); }

  protected:
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    std::string name_;
    EventCallback eventCallback_;
};
