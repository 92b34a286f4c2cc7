#pragma once
// Steps that the campaign screens share: the one-page first-attack hint, the prices of a stage's attack
// resets and the question before buying one, and the sweep level test.

#include <functional>
#include <memory>
#include <optional>
#include <string>

class BaseUi;

namespace engine {
class Node;
}

namespace challenge_route {

inline constexpr int kHintTag = 1001;
inline constexpr int kHintOrder = 10;
// Above every button of the screen: the hint takes each touch first.
inline constexpr int kHintPriority = -1000;

// A full-screen dim holding the instructor (blinking eyes) and a bubble with the stage's hint under
// "challenge_dialog_" and its id. Its first touch turns its touch off and runs `onFirstTouch`, which
// removes the layer and fights; later touches only swallow.
std::shared_ptr<engine::Node> makeHintLayer(const std::string& stageId, std::function<void()> onFirstTouch);

// The resets of the stage used today and the price of the next one; nothing once every price of
// `resetCost` is used (or the stage lists none).
std::optional<long long> nextResetPrice(const std::string& stageId);
// The price the cost line shows: the next reset's, or the last price once all are used; nothing for a
// stage without prices.
std::optional<long long> shownResetPrice(const std::string& stageId);

// What the reset question does on yes when the gems fall short of the price: toast "error_gemNotEnough"
// and stay, or close and offer a recharge.
enum class ShortOfGems { Say, OfferRecharge };
// The question "challenge_reset_confirm" with the next reset's price, titled `title`, before a reset of
// the stage's attempts; once every price is used, the toast "challenge_reset_max" instead. Yes with the
// gems sends the reset on `owner`'s behalf; its accepted reply closes the question and toasts
// "challenge_reset_succuess". Once `owner` is gone, yes only closes the question, and a reply that finds
// it gone is checked silently. True when the question opened.
bool offerReset(BaseUi& owner, const std::string& stageId, const std::string& title, ShortOfGems shortOfGems);

// Whether the player's level reaches the sweep level (a table without it asks none); below it toasts
// "challenge_saodang_needLevel".
bool sweepLevelReached();

}  // namespace challenge_route
