#pragma once
// The paint preview: a full-screen dialog in the shared frame with the ship's main picture and a scheme's
// portrait over the backdrop, the ways-to-obtain link for the scheme in view, and one scheme panel below.
//
// Made from a record: `type` 1 (the fleet camp) shows the choice panel for the ship `tankId`, and the
// picture area follows the scheme in front (the ship's own picture and the blank portrait when its type
// has none); `type` 2 and 3 (the paint-scheme screen) show the scheme `pcid` with the compose panel or the
// info panel. The camp's `paintPid` (given only when the ship wears a scheme) names the worn scheme, which
// the choice panel finds from the ship itself. The opener (`parentObj`, the camp) is kept as a weak
// reference; it expects no call, so nothing calls it.
//
// Opening it is the use of paint schemes that the camp's guide halo leads to: it stores true under
// "ud_guide_flag_for_painting" followed by the player's uid (only an uid of digits; else nothing is written
// and one line is logged).

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class PaintingShow : public BaseDialog {
  public:
    static constexpr int kChoose = 1;
    static constexpr int kCompose = 2;
    static constexpr int kInfo = 3;
    static constexpr const char* kGuideFlag = "ud_guide_flag_for_painting";

    explicit PaintingShow(nlohmann::json record, BaseUi* parentObj = nullptr);

    int type() const { return type_; }
    // The record it was made from.
    const nlohmann::json& record() const { return record_; }
    std::shared_ptr<engine::Node> parentObj() const { return parentObj_.lock(); }
    // The scheme the picture area shows, empty for none.
    std::string schemeInView() const;
    // The panel in the lower area.
    BaseUi* panel() const { return panel_; }

    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void btnGetPaintingClick();
    void showPanel();
    void showPictures();
    static void storeGuideFlag();

    nlohmann::json record_;
    std::weak_ptr<engine::Node> parentObj_;
    int type_ = kChoose;
    std::string tankId_;
    std::string schemeId_;
    BaseUi* panel_ = nullptr;
};
