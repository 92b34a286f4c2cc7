/*
 * Keeps the blueprint data of the last server reply in one State and derives from it the sorted id
 * lists, the draw records and the exchange and free-draw badges. Data enters through update, which
 * stores the raw fields and then runs the steps that read them; the getters answer from what is
 * stored. The config tables supply sort order, quality, draw cooldowns and exchange prices, and
 * Player supplies the VIP level. clear empties part of the state, reset all of it.
 */
#include "app/models/TankPaper.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/paperChargeCfg.h"
#include "app/config/gameConfig/spyCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {
constexpr int kDrawKinds = 5;

// The count-and-value constructor needs parentheses: braces would build the two-element array [5,
// {}] instead of five empty records. setSpyDialogData relies on indexes 0 to 4 being there.
nlohmann::json emptySpyData() {
    return nlohmann::json(kDrawKinds, nlohmann::json::object());
}

// A blueprint without a numeric `sortId` counts as 0 and so comes before those with a positive
// one.
double sortIdOf(const std::string& paperId) {
    return engine::numberOr(engine::member(paperCfg::get(paperId), "sortId"), 0);
}

// Ties keep the order the ids came in, which for both callers is the key order of a json object,
// compared as text: with equal `sortId`, "10" stays before "2".
std::vector<std::string> bySortId(std::vector<std::string> ids) {
    std::stable_sort(ids.begin(), ids.end(),
                     [](const std::string& a, const std::string& b) { return sortIdOf(a) < sortIdOf(b); });
    return ids;
}
}  // namespace

// allPaperIdsForTankSortId and ihaveShips are derived from allPapers and handBook, so whoever
// changes those must run sort and refreshIhaveShips again.
struct TankPaper::State {
    nlohmann::json allPapers = nlohmann::json::object();
    std::vector<std::string> allPaperIdsForTankSortId;
    nlohmann::json handBook = nlohmann::json::object();
    std::vector<std::string> ihaveShips;
    double up1 = 0;
    double up2 = 0;
    nlohmann::json alreadyExchanged = nlohmann::json::object();
    nlohmann::json sinfo = nlohmann::json::object();
    // The two draw times can outlast sinfo: a reply without pt2 or pt3 leaves them standing, while
    // sinfo itself is replaced.
    double iLastSpyTime2 = 0;
    double iLastSpyTime3 = 0;
    nlohmann::json spyData = emptySpyData();
    nlohmann::json friendship = nlohmann::json::object();
};

TankPaper& TankPaper::instance() {
    static TankPaper paper;
    return paper;
}

TankPaper::TankPaper() : state_(std::make_unique<State>()) {}
// Defined here because the unique_ptr has to see the complete State to delete it, and the header
// just declares it.
TankPaper::~TankPaper() = default;

// The order matters: the draw times must be stored before setSpyDialogData and timeFreeDraws, up1
// and up2 before checkRedPoint, allPapers before sort, handBook before refreshIhaveShips. A step
// moved ahead of its field would work on the previous reply. Apart from the draw times, a field
// the reply lacks falls back to empty or 0.
void TankPaper::update(const nlohmann::json& part) {
    if (!part.is_object()) {
        engine::log("TankPaper: the blueprint part is not a record; it is ignored");
        return;
    }
    state_->allPapers = engine::objectOr(engine::member(part, "info"));
    state_->handBook = engine::objectOr(engine::member(part, "handbook"));
    const auto& sinfo = engine::member(part, "sinfo");
    if (auto pt2 = engine::numberOf(engine::member(sinfo, "pt2"))) state_->iLastSpyTime2 = *pt2;
    if (auto pt3 = engine::numberOf(engine::member(sinfo, "pt3"))) state_->iLastSpyTime3 = *pt3;
    setSpyDialogData();
    state_->up1 = engine::numberOr(engine::member(part, "up1"), 0);
    state_->up2 = engine::numberOr(engine::member(part, "up2"), 0);
    state_->alreadyExchanged = engine::objectOr(engine::member(part, "uinfo"));
    state_->sinfo = engine::objectOr(sinfo);
    state_->friendship = engine::objectOr(engine::member(part, "friendship"));
    sort();
    checkRedPoint();
    refreshIhaveShips();
    timeFreeDraws();
}

void TankPaper::timeFreeDraws() {
    const struct {
        int mode;
        double last;
        const char* badge;
    } draws[] = {{2, state_->iLastSpyTime2, "REDPOINT_COST2PANEL"},
                 {3, state_->iLastSpyTime3, "REDPOINT_COST3PANEL"}};
    for (const auto& draw : draws) {
        double cooldown = engine::numberOr(engine::member(spyCfg::row(draw.mode), "cd"), 0);
        // With a last draw at 1000 and a cooldown of 600, server time 1200 gives a wait of 400:
        // the badge goes off and is asked for again in 400. From 1600 on the wait is 0 or less and
        // the badge is lit at once.
        double wait = draw.last + cooldown - static_cast<double>(ModelServices::serverTime());
        if (wait <= 0) {
            ModelServices::redPoint(draw.badge, true);
        } else {
            ModelServices::redPoint(draw.badge, false);
            ModelServices::redPointLater(draw.badge, true, wait);
        }
    }
}

void TankPaper::clear() {
    state_->allPapers = nlohmann::json::object();
    state_->allPaperIdsForTankSortId.clear();
    state_->alreadyExchanged = nlohmann::json::object();
    state_->handBook = nlohmann::json::object();
    state_->sinfo = nlohmann::json::object();
    // Goes back to five empty records, not to an empty array, so that access by index still finds
    // a record before the next update.
    state_->spyData = emptySpyData();
    state_->iLastSpyTime2 = 0;
    state_->iLastSpyTime3 = 0;
    state_->up1 = 0;
    state_->up2 = 0;
}

// Also empties the collected ships and the bond states, which clear leaves. The State object is
// assigned to, not replaced, so references handed out by the getters stay valid and see the empty
// values.
void TankPaper::reset() {
    *state_ = State{};
}

const nlohmann::json& TankPaper::getAllPapers() const {
    return state_->allPapers;
}

const std::vector<std::string>& TankPaper::getAllPaperIdsForTankSortId() const {
    return state_->allPaperIdsForTankSortId;
}

double TankPaper::getCountByPaperId(const std::string& paperId) const {
    return engine::numberOr(engine::member(state_->allPapers, paperId), 0);
}

const nlohmann::json& TankPaper::getHandBook() const {
    return state_->handBook;
}

const std::vector<std::string>& TankPaper::getMainChangeShowHandBook() const {
    return state_->ihaveShips;
}

void TankPaper::refreshIhaveShips() {
    std::vector<std::string> ids;
    // Just the keys count; the value stored under a blueprint is not looked at. One without a
    // quality in the config reads as 0 and is left out.
    for (auto it = state_->handBook.begin(); it != state_->handBook.end(); ++it) {
        double quality = engine::numberOr(engine::member(paperCfg::get(it.key()), "quality"), 0);
        if (quality == 4 || quality == 5) ids.push_back(it.key());
    }
    state_->ihaveShips = bySortId(std::move(ids));
}

const nlohmann::json& TankPaper::getSinfo() const {
    return state_->sinfo;
}

double TankPaper::getLastSpy2Time() const {
    return state_->iLastSpyTime2;
}

double TankPaper::getLastSpy3Time() const {
    return state_->iLastSpyTime3;
}

std::optional<double> TankPaper::getLastSpyTime(int kind) const {
    if (kind == 2) return state_->iLastSpyTime2;
    if (kind == 3) return state_->iLastSpyTime3;
    return std::nullopt;
}

void TankPaper::setSpyDialogData() {
    for (int mode = 1; mode <= kDrawKinds; ++mode) {
        const auto& row = spyCfg::row(mode);
        // Kinds 2 and 3 have a free-draw time; the others get -1. Kind 4, for example, lands at
        // index 3 with `pt` -1.
        double pt = mode == 2 ? state_->iLastSpyTime2 : mode == 3 ? state_->iLastSpyTime3 : -1;
        state_->spyData[static_cast<std::size_t>(mode - 1)] = {{"own", 0},
                                                               {"pt", pt},
                                                               {"gem", engine::member(row, "gem")},
                                                               {"cd", engine::member(row, "cd")},
                                                               {"itemId", engine::member(row, "itemId")}};
    }
}

const nlohmann::json& TankPaper::getSpyDialogData() const {
    return state_->spyData;
}

double TankPaper::getUniversalPaperCountByPaperType(int paperType) const {
    // The argument is one less than the `type` of paperChargeCfg, which is why checkRedPoint
    // subtracts 1 before asking.
    return paperType == 0 ? state_->up1 : state_->up2;
}

double TankPaper::getAlreadyExchangedByPaperType(const std::string& paperId) const {
    return engine::numberOr(engine::member(state_->alreadyExchanged, paperId), 0);
}

void TankPaper::sort() {
    std::vector<std::string> ids;
    // Counts are not checked, so an id sent with a count of 0 is listed too.
    for (auto it = state_->allPapers.begin(); it != state_->allPapers.end(); ++it)
        ids.push_back(it.key());
    state_->allPaperIdsForTankSortId = bySortId(std::move(ids));
}

const nlohmann::json& TankPaper::getFriendship() const {
    return state_->friendship;
}

// One row the player can pay for is enough to open its kind. With VIP 3 and `up2` 10, a row of
// type 2 with `num` 10 and `vipLevel` 3 lights the general badge, as both limits are inclusive.
void TankPaper::checkRedPoint() {
    const double vip = Player::instance().vip();
    bool open[2] = {false, false};
    for (const auto& [ship, row] : paperChargeCfg::table().data().items()) {
        auto kind = engine::wholeOf(engine::member(row, "type"), "type");
        // Keeps the index into open, type minus 1, within its two places.
        if (!kind || (*kind != 1 && *kind != 2)) continue;
        double needed = engine::numberOr(engine::member(row, "num"), 0);
        double level = engine::numberOr(engine::member(row, "vipLevel"), 0);
        if (level <= vip && needed <= getUniversalPaperCountByPaperType(static_cast<int>(*kind) - 1))
            open[*kind - 1] = true;
    }
    ModelServices::redPoint("REDPOINT_ADVANCE_EXCHANGE", open[0]);
    ModelServices::redPoint("REDPOINT_GENERAL_EXCHANGE", open[1]);
}

namespace {
// Player is named under `reads` because checkRedPoint takes the VIP level from it during update.
const ModelCenter::Registration kModel({
    .name = "TankPaper",
    .dataKey = "paper",
    .update = [](const nlohmann::json& part) { TankPaper::instance().update(part); },
    .clear = [] { TankPaper::instance().clear(); },
    .reads = {"Player"},
});
const engine::ResetRegistry::Entry kReset{"TankPaper", engine::ResetRegistry::Layer::Game,
                                          [] { TankPaper::instance().reset(); }};
}  // namespace
