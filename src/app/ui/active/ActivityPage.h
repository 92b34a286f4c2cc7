#pragma once
// What the activity pages share: the window text of an activity's dates, the countdown to its end (red
// from its last day on, for the pages that mark it), the bitmap-font title, the header placed by the
// game constants, the reward strips with the precious-reward highlight, the claim of a row and the way to
// the recharge screen. A page calls these from its own hooks; none of them keeps state, since the
// countdown's red is kept by the label itself (nothing sets it back).

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/net/SocketService.h"

class BaseUi;
class ListView;
class RichTextNode;
namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace activityPage {

inline constexpr double kLastDaySeconds = 86400;
inline constexpr engine::Color3B kLastDayColour{255, 50, 50};

// "limtanktimeinfo" with the month and day of `st` and of `et` − 1, local calendar dates: an activity
// that ends at midnight shows the day before as its last day.
std::string windowText(const nlohmann::json& state);
// The local calendar month (1-12) and day of a server timestamp.
struct MonthDay {
    int month;
    int day;
};
MonthDay localMonthDay(double seconds);
// `et` less the server time, not clamped.
double secondsLeft(const nlohmann::json& state);

// The common header while the state exists: the window text on `active_time` and the countdown on
// `alltimeLable`; with `redLastDay` the countdown turns red once 86400 s or fewer are left, for good.
// Without a state the labels keep what they showed.
void refreshHeader(BaseUi& page, const nlohmann::json& state, bool redLastDay);
// The countdown alone, for the pages whose window line shows something else.
void refreshCountdown(BaseUi& page, const nlohmann::json& state, bool redLastDay);

// The title of `key` in the edition's "activity_font.fnt" (the edition's own font when that bitmap font is
// not shipped), centred at `at` in `parent`.
std::shared_ptr<engine::Label> addTitle(engine::Node& parent, engine::Vec2 at, const std::string& key,
                                        double scale = 1);
// A label of `text` in the same font (or in the edition's bitmap font `fontFile`, with the same fallback),
// centred at `at` in `parent`.
inline constexpr const char* kActivityFont = "activity_font.fnt";
std::shared_ptr<engine::Label> addActivityFontLabel(engine::Node& parent, engine::Vec2 at,
                                                    const std::string& text, double scale = 1,
                                                    const std::string& fontFile = kActivityFont);
// `text` in the bitmap font `fontFile` in place of the page's hidden label `labelField`.
std::shared_ptr<engine::Label> fontLabelInPlaceOf(BaseUi& page, const std::string& labelField,
                                                  const std::string& text, const std::string& fontFile);
// The same in place of the page's hidden label `labelField`, in that label's parent.
std::shared_ptr<engine::Label> titleInPlaceOf(BaseUi& page, const std::string& labelField,
                                              const std::string& key, double scale = 1);

// A label of `text` in the edition's "arttext.fnt" (its own font where that is not shipped) at `scale`,
// centred where the page's label `labelField` stood, in that label's parent; the label is hidden.
std::shared_ptr<engine::Label> artTextInPlaceOf(BaseUi& page, const std::string& labelField,
                                                const std::string& text, double scale);

// The description `key` as colour-tag rich text in a box of `box` at `fontSize`, where the page's label
// `labelField` stands, anchored at its left edge; the label is hidden.
std::shared_ptr<RichTextNode> richTextInPlaceOf(BaseUi& page, const std::string& labelField,
                                                const std::string& key, engine::Size box, int fontSize);
// The same for a text already made.
std::shared_ptr<RichTextNode> richTextOfTextInPlaceOf(BaseUi& page, const std::string& labelField,
                                                      const std::string& text, engine::Size box,
                                                      int fontSize);

// The wrap width of a description whose left edge stands at `x` in `panel`: `width`, narrowed so that its
// rows keep `margin` from the panel's right edge (English rows fill the width that shorter designed texts
// left free).
double wrapWidthWithin(const engine::Node& panel, double x, double width, double margin);
// Lays the labels out in one row from the first one's place, each starting `gap` after the right end of
// the one before.
void labelsInARow(BaseUi& owner, const std::vector<std::string>& labelFields, double gap);

// The header of the pages placed by the game constants: the countdown line at `activity_base_x` (its
// layout height kept), the window line at (`activity_base_x`, `activity_base_y`) with its text
// `activity_spaceTitleAndContent` after its title, and the description line `activity_spaceTitleAndTitle`
// below it; titles in `activity_fontSize`, texts in `activity_fontSize_small`. Each named plate is centred
// on its title and stretched to 1.3 times the title's width.
struct HeaderPlates {
    std::string countdown;  // behind `alltimeLableTitle`
    std::string window;     // behind `active_timeTitle`
    std::string content;    // behind `active_content`
};
void placeHeaderByGameCfg(BaseUi& page, const HeaderPlates& plates);
// The plate `plateField` centred behind the title `titleField`, stretched to 1.3 times the title's width
// (measured against the plate picture "ccs/UiImages/camp/TankTip.png").
void stretchPlate(BaseUi& page, const std::string& plateField, const std::string& titleField);

// A third header line, `activity_spaceTitleAndTitle` twice and 10 points below the window line: the title
// `titleField` at `activity_base_x`, its text `activity_spaceTitleAndContent` after it, the plate centred on
// the title; fonts as in the lines above.
inline constexpr double kThirdLineGap = 10;
void placeThirdHeaderRow(BaseUi& page, const std::string& titleField, const std::string& textField,
                         const std::string& plate);

// The time line of a page without an end, its texts set: `leftTimeTitleLabel` anchored at its left middle
// at `activity_base_x` of gameCfg in `activity_fontSize`, `leftTimeLabel` right after it in
// `activity_fontSize_small`.
void placeEndlessTimeLine(BaseUi& page);

// The figure of a sale rate as the discount and medal-sale pages show it: `rate` × 10 rounded to two
// decimals and written without trailing zeros (0.8 gives "8", 0.75 "7.5", 0.7 "7", not 7.000000000000001).
std::string rateFigure(double rate);

// The go-to-recharge buttons: the recharge screen over the hub.
void openRecharge();

// The go-to-country-battle buttons, through the camp battle's gate: closed (no level, or the switch off)
// the toast "unopened", below the level the notice, else the in-server war map.
inline constexpr int kOwnServerMap = 1;
void openCountryBattle();

// A horizontal list over `panel` with one reward cell (`CommonItemCellUi`, name shown) per item of the
// reward string, each in a slot of `cell`; `detailTap` lets a tap on a picture open the item-detail box.
std::shared_ptr<ListView> rewardStrip(engine::Node& panel, const std::string& rewards, engine::Size cell,
                                      bool detailTap);

// A horizontal list over `panel` with one bare reward icon (`CommonItemCellIconUi`: picture, quality frame,
// count above 1) per record of the reward string, centred in slots of `cell`. With `fixedUpTo` rewards or
// fewer the strip takes no touches; with `detailTap` a tap on an icon opens the item-detail box.
std::shared_ptr<ListView> rewardIconStrip(engine::Node& panel, const std::string& rewards, engine::Size cell,
                                          std::size_t fixedUpTo, bool detailTap);

// Gems (type 4), blueprints (6), parts (2) and the item "1009" are highlighted among a row's rewards.
bool isPreciousReward(const std::string& item);
inline constexpr int kHighlightFrames = 10;
inline constexpr double kHighlightFrameSeconds = 0.08;
inline constexpr double kHighlightScale = 1.6;
// The selection glow: the ten frames "ccs/UiImages/activity/huodong<n>.png" at 0.08 s each, for ever.
std::shared_ptr<engine::Sprite> selectionGlow();
// The endless glow behind a precious reward's picture, inside its quality frame `frame`, centred on the
// icon of `iconSize` at 1.6 times its size.
std::shared_ptr<engine::Sprite> addPreciousHighlight(engine::Node& frame, engine::Size iconSize);

// A row's claim: `send` carries the request with the reply handler below; `sent` runs right after it.
// The reply goes to checkServerData: on a refusal (whose error the server's text has shown) the toast
// "GetFail" and nothing else; on success the row's `button` is disabled at once (while the row still
// lives: a reply after the page left touches no node), the rewards pop up, "GetSuccess" shows and a waiting
// tutorial step goes on.
void claimRow(BaseUi& row, const std::string& buttonField, const std::string& rewards,
              const std::function<void(engine::ReplyCallback)>& send, const std::function<void()>& sent = {});
// The same flow for the rows whose rewards the server picks: the popup shows the reply's `data.rewards`;
// `nextLead` false leaves the tutorial where it is.
void claimRowRewardsOfReply(BaseUi& row, const std::string& buttonField,
                            const std::function<void(engine::ReplyCallback)>& send,
                            const std::function<void()>& sent, bool nextLead);

// The rewards of a milestone row straight in `panel`: one reward cell an item (icon, count, wrapped name
// and the detail tap), the n-th (from 0) with its left edge at `firstLeft` + n × `stride` and its top
// `topGap` below the panel's top; a precious reward has the highlight behind its picture.
void placeRewardIcons(engine::Node& panel, const std::string& rewards, double firstLeft, double stride,
                      double topGap);

// A milestone row's claim: `send` carries the request with the reply handler below. A refusal shows only
// the server's error text. On success the row's `button` is disabled (while the row still lives), the
// rewards that `rewardsOf` takes from the reply show in the reward dialog ("storage_getreward_title", one
// confirm button), "GetSuccess" shows, and with `leadOn` a waiting tutorial step goes on.
void claimMilestone(BaseUi& row, const std::string& buttonField,
                    const std::function<std::string(const nlohmann::json& reply)>& rewardsOf,
                    const std::function<void(engine::ReplyCallback)>& send, bool leadOn);

// The keys of a configuration's row map in display order: keys that read as whole numbers by their
// number (day 10 after day 9), before any other key, those by text.
std::vector<std::string> sortedMarks(const nlohmann::json& rows);
// The same for the keys whose entries are records, leaving out a table's notes.
std::vector<std::string> stepKeys(const nlohmann::json& rows);

// Whether the count of claimed marks in `claimed` (a record, else none) differs from `seen` (none before
// the first frame), which then takes it: a milestone page lists its steps again when a claim takes one away.
bool claimedCountMoved(const nlohmann::json& claimed, std::optional<std::size_t>& seen);

// The claim button of a mark's three states: not reached (disabled), claimable (enabled) and claimed
// (disabled, titled "GrowthPlanCellGet2"; nothing sets the title back).
enum class MarkState { NotReached, Claimable, Claimed };
void showMarkButton(BaseUi& owner, const std::string& buttonField, MarkState state);

}  // namespace activityPage
