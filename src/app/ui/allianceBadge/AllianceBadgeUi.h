#pragma once
// An animated alliance badge, one of fifteen (`AllianceBadge1Ui` to `AllianceBadge15Ui`, each its own
// layout): the badge art and its particle systems, running or still. Steady badges run every system; the
// pulse badges restart their burst systems at each "begin" of their timeline; badge 10 fires its three
// bullet holes in turn on the timeline's "hole01" to "hole03".

#include <nlohmann/json.hpp>
#include <vector>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AllianceBadgeUi : public BaseListViewCellUi {
  public:
    // What sets one badge apart: its numbered particle systems, the ones that burst at "begin", and its
    // timeline's length in frames (0: none).
    struct Kind {
        int particles;
        std::vector<int> bursts;
        int duration;
    };
    static const Kind& kindOf(int badge);

    // Only an `isShow` of true runs the particles.
    AllianceBadgeUi(int badge, const nlohmann::json& isShow);

    int badge() const { return badge_; }
    void setParticleShow(const nlohmann::json& isShow);

  protected:
    void bindUiNode() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    void restart(const std::string& system);
    void stop(const std::string& system);

    int badge_;
    bool isShow_;
};
