#pragma once
// One medal's attribute panel: the large icon, the name in its quality's colour, level, quality, both
// bonuses and the experience bar with its figures ("ep/next", or "Max" without a next level or at the
// level cap). Its owner may show a pending upgrade in the preview fields (the levels and the bonus it
// adds, the experience it adds and the second bar's fill); without one they are empty and the second bar
// stands where the first does. The worn-by line stays hidden. It follows the models every frame.

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class MedalRecord;

class MedalDetailUi : public BaseUi {
  public:
    struct Preview {
        std::string addLv;
        std::string addValue;
        std::string add;
        double secondPercent = 0;
    };

    MedalDetailUi();

    void setMedalId(const std::string& medalId, bool isOther = false);
    const std::string& medalId() const { return medalId_; }
    void setPreview(std::optional<Preview> preview);

    // The experience figures of a medal: "ep/next", or "Max" without a next level or at the level cap.
    static std::string expText(const MedalRecord& medals, const std::string& medalId);
    // The first bar's fill in percent: `ep` of the next level's experience; 100 at "Max".
    static double expPercent(const MedalRecord& medals, const std::string& medalId);

    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;

  private:
    void draw();

    std::string medalId_;
    bool isOther_ = false;
    std::optional<Preview> preview_;
};
