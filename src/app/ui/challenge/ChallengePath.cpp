/*
 * Maps a gate's stage count to one of three fixed routes and tells where the spots and chests of
 * that route lie. The choice is made in `routeSpots` alone: the layout name and both position
 * lookups go through it, which keeps the drawn arrows and the coordinates in step. The position
 * functions are static and need no built route. An instance adds only the count it was given and
 * access to its arrows by node name.
 */
#include "app/ui/challenge/ChallengePath.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, ChallengePath, int);
static const DevOpener devOpener{"ChallengePath",
                                 {.arguments = {{"stages", DevOpener::Kind::Number}}, .sample = "10"}};

namespace {

// A plain literal type, as the constexpr tables need; `placeAt` converts an entry to the engine's
// vector.
struct Place {
    double x;
    double y;
};

// Spot and chest centres of each stage, in the route's frame (origin at the panel's lower-left corner).
// A chest lies on the arrow from its stage to the next; the 10-stage route gives stage 10 the chest place
// of stage 9, the other two routes give their last stage none.
constexpr std::array<Place, 6> kSpots6{
    {{82, 438}, {252, 354}, {114, 181}, {341, 151}, {532, 234}, {604, 368}}};
// The array length is itself a rule: with five entries for six stages, `placeAt` finds nothing for
// stage 6. Adding an entry would give the last stage a chest place.
constexpr std::array<Place, 5> kChests6{{{174, 397}, {158, 272}, {228, 150}, {420, 178}, {504, 295}}};
constexpr std::array<Place, 10> kSpots10{{{69, 459},
                                          {185, 335},
                                          {65, 215},
                                          {206, 113},
                                          {334, 240},
                                          {399, 440},
                                          {504, 268},
                                          {510, 90},
                                          {635, 235},
                                          {638, 428}}};
// Because the last two entries are equal, chests drawn for stages 9 and 10 share the centre (577,
// 310).
constexpr std::array<Place, 10> kChests10{{{147, 417},
                                           {82, 295},
                                           {105, 97},
                                           {245, 195},
                                           {345, 325},
                                           {427, 300},
                                           {452, 170},
                                           {567, 132},
                                           {577, 310},
                                           {577, 310}}};
constexpr std::array<Place, 13> kSpots13{{{80, 465},
                                          {194, 380},
                                          {60, 236},
                                          {135, 62},
                                          {270, 180},
                                          {316, 328},
                                          {338, 507},
                                          {487, 404},
                                          {459, 236},
                                          {344, 95},
                                          {542, 81},
                                          {626, 269},
                                          {645, 417}}};
constexpr std::array<Place, 12> kChests13{{{170, 441},
                                           {113, 322},
                                           {58, 121},
                                           {177, 146},
                                           {240, 261},
                                           {273, 406},
                                           {427, 470},
                                           {507, 299},
                                           {403, 159},
                                           {448, 79},
                                           {567, 156},
                                           {585, 319}}};

// Stages count from 1 and entries from 0, so stage 3 of the 6-stage route reads entry 2, (114,
// 181). The lower bound is tested before the cast, since 0 or a negative stage would otherwise
// wrap to a huge index.
std::optional<engine::Vec2> placeAt(std::span<const Place> places, int stage) {
    if (stage < 1 || stage > static_cast<int>(places.size())) return std::nullopt;
    const Place& place = places[static_cast<std::size_t>(stage - 1)];
    return engine::Vec2{place.x, place.y};
}

// The cases have to match the values `routeSpots` can return; 13 is served by the default. A new
// route needs a case here and in both position functions.
const char* layoutOf(int num) {
    switch (ChallengePath::routeSpots(num)) {
        case 6:
            return "ChallengeBigChallengePass6Ui";
        case 10:
            return "ChallengeBigChallengePass10Ui";
        default:
            return "ChallengeBigChallengePass13Ui";
    }
}

}  // namespace

// The base is built before `num_` is set, so the layout is chosen from the parameter. `num_` keeps
// the count as given and not the route's: for 8 stages it stays 8 while the 13-stage layout is
// loaded.
ChallengePath::ChallengePath(int num) : BaseUi(uiPath("challenge", layoutOf(num))), num_(num) {}

// The condition groups as (6 or 10) ? num : 13, so 0, 8 and 15 all give 13.
int ChallengePath::routeSpots(int num) {
    return num == 6 || num == 10 ? num : 13;
}

// The stage is checked against the route and not against `num`: a gate of 8 stages still gets
// (459, 236) for stage 9, so the caller has to stop at its own count.
std::optional<engine::Vec2> ChallengePath::spotPosition(int num, int stage) {
    switch (routeSpots(num)) {
        case 6:
            return placeAt(kSpots6, stage);
        case 10:
            return placeAt(kSpots10, stage);
        default:
            return placeAt(kSpots13, stage);
    }
}

// Here too the route's table decides. A gate of 12 stages gets a chest place for its last stage,
// (585, 319), because the 13-stage route runs on past it.
std::optional<engine::Vec2> ChallengePath::chestPosition(int num, int stage) {
    switch (routeSpots(num)) {
        case 6:
            return placeAt(kChests6, stage);
        case 10:
            return placeAt(kChests10, stage);
        default:
            return placeAt(kChests13, stage);
    }
}

engine::Node* ChallengePath::getArrowByIndex(int index) const {
    return findField("BattleArrows" + std::to_string(index));
}

void ChallengePath::setArrowVisible(int index, bool isVisible) {
    setShown(getArrowByIndex(index), isVisible);
}

// Despite the name this works on arrows, and it only hides: arrows below `fromId` keep their
// state, and `setArrowVisible` is the way to bring one back. The last stage has no arrow, so `end`
// is excluded. With 10 stages and `fromId` 4, arrows 4 to 9 go; with 15 stages and `fromId` 12,
// `end` is 13 and only arrow 12 goes.
void ChallengePath::setStarVisible(int fromId) {
    // Arrows past the route's own end do not exist, whatever count the route was built for.
    const int end = std::min(num_, routeSpots(num_));
    for (int index = std::max(fromId, 1); index < end; ++index)
        setArrowVisible(index, false);
}

engine::Node* ChallengePath::getDotlineByIndex(int index) const {
    return findField("dottedLine" + std::to_string(index));
}

void ChallengePath::setDotlineVisible(int index, bool isVisible) {
    setShown(getDotlineByIndex(index), isVisible);
}
