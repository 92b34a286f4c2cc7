#pragma once
// The limited-ship draw with its ranking: the featured ship (the configured blueprint's) with its
// pictures, the draw buttons, the player's points and place, the window with the time left in brackets
// (refreshed every frame) and the ranking list itself. It reads the state of the activity model. Its close
// button also lets go of the frames of the draw animation.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/ui/active/draws/LimTankDrawDialog.h"

class ListView;

class LimTankDialog : public LimTankDrawDialog {
  public:
    static constexpr int kDrawFrames = 12;
    static constexpr const char* kDrawFrame = "ccs/BigImages/shopGetCard/kuang00";
    static constexpr const char* kTitleFont = "arttext.fnt";

    LimTankDialog();

    const nlohmann::json& state() const override;
    std::string featuredPaper() const override;
    ListView* listView() const { return listView_.get(); }

    void closeButtonClick() override;

  protected:
    void init() override;
    void bindLocalString() override;
    void showTimeLeft(const nlohmann::json& state, double left) override;
    const char* pointsLabel() const override { return "rankNumLable"; }
    void rankingAsked() override;
    void showRanking(const nlohmann::json& data) override;

  private:
    std::shared_ptr<ListView> listView_;
};
