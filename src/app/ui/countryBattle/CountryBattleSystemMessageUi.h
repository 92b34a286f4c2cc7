#pragma once
// The peak war's system messages (win streaks, nodes taken by players or by NPC fleets) as a stack of
// coloured lines on a dark band that fades to the right. The first message of the map's `gmsg` list is
// the lowest line; later ones stack upward, past the strip's top when there are many. The strip rebuilds
// every line on each update of the peak-war map while it is on the scene, holding the map's one update
// listener for that time.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Panel.h"

class RichTextNode;
namespace engine {
class LayerGradient;
}

class CountryBattleSystemMessageUi : public engine::Panel {
  public:
    static constexpr double width = 400;
    static constexpr double height = 200;
    static constexpr double kLineX = 10;
    static constexpr double kFirstLineY = 20;
    static constexpr double kBandMargin = 20;
    static constexpr int kFontSize = 22;
    // A win streak from this count on names the node it was won at.
    static constexpr long long kNamedStreak = 60;

    CountryBattleSystemMessageUi();
    static std::shared_ptr<CountryBattleSystemMessageUi> create();

    std::string kind() const override { return "CountryBattleSystemMessageUi"; }

    void onEnter() override;
    void onExit() override;

    void refreshData();
    // The text of one `gmsg` record; empty for a record of an unknown kind.
    static std::string messageText(const nlohmann::json& record);

    engine::LayerGradient* bgLayer() const { return bgLayer_.get(); }
    engine::Panel* logPanel() const { return logPanel_.get(); }
    // msgLabel1, msgLabel2, ...: the lines from the lowest up.
    const std::vector<std::shared_ptr<RichTextNode>>& msgLabels() const { return msgLabels_; }

  private:
    std::shared_ptr<engine::LayerGradient> bgLayer_;
    std::shared_ptr<engine::Panel> logPanel_;
    std::vector<std::shared_ptr<RichTextNode>> msgLabels_;
};
