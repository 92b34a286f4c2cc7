#pragma once
// The arena fight's panel in the win dialog: the versus plate with both names, the ranks the fight gained,
// the military credit and the arena score it earned (with its activity points when it earned any), and
// the score that the own rank pays after it. The dialog hands it the fight through `setIsWin` before it
// shows; the rank and own-score lines follow the arena model while the panel is on screen.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class ArenaResultUi : public BaseUi {
  public:
    // The tags of the four marked-text lines in `InfoPanel`.
    static constexpr int kCreditLine = 204;
    static constexpr int kScoreWithActivityLine = 201;
    static constexpr int kScoreLine = 202;
    static constexpr int kOwnScoreLine = 203;
    static constexpr double kLineWidth = 600;

    ArenaResultUi();

    // `isWin` counts as a win for anything but absent (null) or false; absent points count as 0.
    void setIsWin(const nlohmann::json& isWin, const nlohmann::json& activityPoint = nullptr,
                  const nlohmann::json& millitaryPoint = nullptr);
    void tick(double dt) override;

    const std::optional<double>& score() const { return score_; }

  protected:
    void bindUiNode() override;

  private:
    // Empties the label `place` and puts the marked line `tag` in its place, replacing an earlier one.
    void putLine(const char* place, int tag, const std::string& text);
    void removeLine(int tag);

    double activityPoint_ = 0;
    double millitaryPoint_ = 0;
    std::optional<double> score_;
};

// The versus plate of the lose dialog's arena and robbing fights: the two names alone.
class ArenaAndRobLoseUi : public BaseUi {
  public:
    ArenaAndRobLoseUi();
    void tick(double dt) override;
};
