#pragma once
// What the timed activity pages share: the window text of an activity's dates, the countdown to its end
// (red from its last day on, for the pages that mark it), the bitmap-font title and the way to the
// recharge screen. A page calls these from its own hooks; none of them keeps state, since the countdown's
// red is kept by the label itself (nothing sets it back).

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class BaseUi;
namespace engine {
class Label;
class Node;
}  // namespace engine

namespace activityPage {

inline constexpr double kLastDaySeconds = 86400;
inline constexpr engine::Color3B kLastDayColour{255, 50, 50};

// "limtanktimeinfo" with the month and day of `st` and of `et` − 1, local calendar dates: an activity
// that ends at midnight shows the day before as its last day.
std::string windowText(const nlohmann::json& state);
// `et` less the server time, not clamped.
double secondsLeft(const nlohmann::json& state);

// The common header while the state exists: the window text on `active_time` and the countdown on
// `alltimeLable`; with `redLastDay` the countdown turns red once 86400 s or fewer are left, for good.
// Without a state the labels keep what they showed.
void refreshHeader(BaseUi& page, const nlohmann::json& state, bool redLastDay);

// The title of `key` in the edition's "activity_font.fnt" (the edition's own font when that bitmap font is
// not shipped), centred at `at` in `parent`.
std::shared_ptr<engine::Label> addTitle(engine::Node& parent, engine::Vec2 at, const std::string& key,
                                        double scale = 1);
// The same in place of the page's hidden label `labelField`, in that label's parent.
std::shared_ptr<engine::Label> titleInPlaceOf(BaseUi& page, const std::string& labelField,
                                              const std::string& key, double scale = 1);

// The time line of a page without an end, its texts set: `leftTimeTitleLabel` anchored at its left middle
// at `activity_base_x` of gameCfg in `activity_fontSize`, `leftTimeLabel` right after it in
// `activity_fontSize_small`.
void placeEndlessTimeLine(BaseUi& page);

// The go-to-recharge buttons: the recharge screen over the hub.
void openRecharge();

// The keys of a configuration's row map in display order: keys that read as whole numbers by their
// number (day 10 after day 9), before any other key, those by text.
std::vector<std::string> sortedMarks(const nlohmann::json& rows);

// The claim button of a mark's three states: not reached (disabled), claimable (enabled) and claimed
// (disabled, titled "GrowthPlanCellGet2"; nothing sets the title back).
enum class MarkState { NotReached, Claimable, Claimed };
void showMarkButton(BaseUi& owner, const std::string& buttonField, MarkState state);

}  // namespace activityPage
