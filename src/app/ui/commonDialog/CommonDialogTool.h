#pragma once
// The toasts of the whole client and its confirmation box. Toasts are plain nodes on the running scene
// above every dialog (ordinary toasts at 1001, the war-point toast at 1002; the confirmation box at 1000,
// dialogs at 10): they take no touches and are not on the dialog stack.
//
// `tips` stacks the ordinary toasts newest lowest, 3h above the screen's centre and each older one h
// higher, where h is the newest toast's height; each folds away after three seconds. A toast that left
// with its scene (a scene switch within its three seconds) is dropped from the list before a new one is
// placed, so the new one always shows.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class CommonDialog;
class CommonDialogTipsUi;

class CommonDialogTool {
  public:
    static constexpr double tipsTime = 3;
    static constexpr double kFoldSeconds = 0.1;
    static constexpr int tipsZOrder = 1001;
    static constexpr int dialogZOrder = 1000;
    static constexpr int kWarPointTag = 12333;
    // The war-point toast's way in: from 50 above the top edge, after a pause, to 80 below it.
    static constexpr double kWarPointAbove = 50;
    static constexpr double kWarPointBelow = 80;
    static constexpr double kWarPointPause = 0.1;
    static constexpr double kWarPointDrop = 0.3;

    // One ordinary toast of `content` (plain, or value markup), in `color` when given; `autoWidth` has no
    // effect.
    static void tips(const std::string& content, std::optional<engine::Color3B> color = std::nullopt,
                     int autoWidth = 0);
    // Every listed toast leaves at once, without folding.
    static void removeAllTips();
    // The war-point toast for a change of `delta`; `color` and `autoWidth` have no effect.
    static void warPointTips(double delta, int color = 0, int autoWidth = 0);
    // A confirmation box (`CommonDialog`) on the running scene at 1000, shown at once; the dim of the
    // dialog beneath stays. The caller reaches the box through the callback.
    static void dialog(const std::string& title, const std::string& content,
                       std::function<void(CommonDialog& box)> callback);

    // The ordinary toasts on screen, newest first.
    static std::vector<std::shared_ptr<CommonDialogTipsUi>> tipsList();

    static void reset();
};
