#pragma once
// One ship's large show picture with a row of quality stars; in its titled form also a title bar with the
// type's name in its quality's colour and the class label, and the hint that any touch closes it (a clear
// button covers the whole screen). It shows a ship type, or a ship of the player's own fleet or of the
// viewed line-up, whose stars count an evolved ship as quality 6. By name it is made from [tankId,
// showType, isInstance, isOther], the flags true or false or 1 or 0 (`--open CampBigImageDialog=2001,2,1`).

#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CampBigImageDialog : public BaseDialog {
  public:
    static constexpr int kPictureOnly = 1;

    // `tankId` is a ship type, or with `isInstance` a ship's instance id (of the viewed line-up with
    // `isOther`); show type 1 (the default) shows the picture and the stars alone.
    CampBigImageDialog(std::string tankId, std::optional<int> showType = std::nullopt,
                       std::optional<bool> isInstance = std::nullopt,
                       std::optional<bool> isOther = std::nullopt);

    void setTankId(const std::string& typeId);
    void setTankInstanceId(const std::string& instanceId);

    const std::string& tankId() const { return tankId_; }
    const std::optional<std::string>& tankInstanceId() const { return tankInstanceId_; }
    bool isOther() const { return isOther_; }

  protected:
    void init() override;

  private:
    // The star row shows `quality`, in place of any earlier row.
    void showStars(int quality);

    std::string argument_;
    int showType_;
    bool isInstance_;
    bool isOther_;
    std::string tankId_;
    std::optional<std::string> tankInstanceId_;
};
