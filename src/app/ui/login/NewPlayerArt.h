#pragma once
// What the screens of character creation share about camps and portraits: the camp numbers, the portrait
// numbers made from them, and the names of their pictures and frame sets.
//
// A portrait number is 1 to 12, four portraits per camp in camp order: the place within the camp (1 to 4)
// plus 4 times (camp - 1). The camp reaches the server only inside this number.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace NewPlayerArt {

constexpr int kCamps = 3;
constexpr int kPortraitsPerCamp = 4;
constexpr int kPortraits = kCamps * kPortraitsPerCamp;

// The glow over the Join buttons: frames 1 to 6 of this set, from this sheet.
constexpr const char* kJoinGlowSheet = "ccs/plist/effectButton.plist";
constexpr const char* kJoinGlowTexture = "ccs/plist/effectButton.webp";
constexpr const char* kJoinGlowFrames = "ccs/UiImages/effectButton/effectButton%d.png";
constexpr int kJoinGlowLast = 6;

// A camp number 1 to 3 from a record value (a number or its text), or nothing.
std::optional<int> campNumber(const nlohmann::json& value);
// The portrait number of place `place` (1 to 4) of camp `camp`, or nothing when it is not 1 to 12.
std::optional<int> portraitNumber(int place, int camp);

// The recommendation badge and the Back picture, in the edition's language.
std::string recommendationBadge();
std::string backPicture();
// The camp's emblem loop and selection effect, with the frame number's place ("%02d", "%03d").
std::string emblemFrames(int camp);
std::string selectionFrames(int camp);
// The full-figure portrait of place `place` of camp `camp`.
std::string portrait(int camp, int place);

}  // namespace NewPlayerArt
