/*
 * Draws the scrolling war map and moves the ships on it. init builds the node widgets, the
 * player's ship and its wake; from then on fastTick recomputes every ship's place from the server
 * clock and the model's map info, so a late or skipped frame causes no drift. Dots and NPC ships
 * are rebuilt only when their route data changes, while the glide along a leg is worked out each
 * frame. A tap on a node opens the ring of actions over it.
 */
#include "app/ui/countryBattle/CountryBattleBottomUi.h"

#include <algorithm>
#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/countryMapBaseCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/GoodScrollView.h"
#include "app/models/WarMap.h"
#include "app/ui/countryBattle/CountryBattleMapLook.h"
#include "app/ui/countryBattle/CountryBattleMapTankUi.h"
#include "app/ui/countryBattle/CountryBattleNodeUi.h"
#include "app/ui/countryBattle/CountryBattlePopSelectDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

REGISTER_CLASS(BaseUi, CountryBattleBottomUi);

namespace {

using namespace countryBattleLook;

constexpr const char* kDot = "ccs/UiImages/countryBattle/wayPoint.png";
constexpr const char* kWake = "ccs/Particle/shui.plist";
// fastTick compares this with the top dialog's class name to decide whether zooming is enabled, so
// it must match that class exactly.
constexpr const char* kMapDialog = "CountryBattleDialog";
// Inside mapNodePanel, bottom to top.
enum Layer { kNodes, kNpcShips, kDots, kWakeLayer, kOwnShip };

std::string layoutName(int countryType) {
    return countryType == 1 ? "CountryBattleBottomUi" : "CountryBattleBottomForLegendUi";
}

double share(double waited, double glide) {
    if (glide <= 0) return waited > 0 ? 1 : 0;
    return std::min(std::max(waited, 0.0) / glide, 1.0);
}

// The npcway entries by key: a list counts its entries from 1, an object keeps its own keys.
std::vector<std::pair<std::string, const nlohmann::json*>> npcEntries(const nlohmann::json& npcway) {
    // The pairs point into npcway and must not outlive it or a change to it.
    std::vector<std::pair<std::string, const nlohmann::json*>> entries;
    if (npcway.is_array()) {
        for (std::size_t i = 0; i < npcway.size(); ++i)
            entries.emplace_back(std::to_string(i + 1), &npcway[i]);
    } else if (npcway.is_object()) {
        for (const auto& [key, record] : npcway.items())
            entries.emplace_back(key, &record);
    }
    return entries;
}

// The reverse of npcEntries: key "2" finds the second entry of a list, or the entry named "2" of
// an object. The two must agree on keys, or a ship would follow another fleet's record.
const nlohmann::json& npcRecord(const nlohmann::json& npcway, const std::string& key) {
    if (npcway.is_object()) return engine::member(npcway, key);
    const long long index = whole(nlohmann::json(key), 0);
    return listAt(npcway, index);
}

}  // namespace

// The war type is read once here and picks layout, model and map table together, so a later change
// in the controller does not affect a map already built.
CountryBattleBottomUi::CountryBattleBottomUi()
    : BaseUi(uiPath("countryBattle", layoutName(CountryBattleController::instance().countryType))),
      countryType_(CountryBattleController::instance().countryType),
      countryBattleModel_(CountryBattleController::getCountryBattleModel(countryType_)),
      mapBaseCfg_(CountryBattleController::getMapBaseCfg(countryType_)) {}

CountryBattleBottomUi::~CountryBattleBottomUi() = default;

void CountryBattleBottomUi::init() {
    BaseUi::init();
    walkTime_ = mapTimer(mapBaseCfg_, "walktime", 5);
    playerMovePlay_ = mapTimer(mapBaseCfg_, "playermoveplay", 2);
    npcWalkTime_ = mapTimer(mapBaseCfg_, "npcwalktime", 24);
    npcMovePlay_ = mapTimer(mapBaseCfg_, "npcmoveplay", 5);
    mapScrollView_ = field<engine::ScrollView>("mapScrollView");
    mapContainPanel_ = field("mapContainPanel");
    mapNodePanel_ = field("mapNodePanel");
    if (!mapScrollView_ || !mapContainPanel_ || !mapNodePanel_) return;

    auto tapped = guarded([this](const std::string& nodeId) { onNodeClick(nodeId); });
    const nlohmann::json& nodes = mapBaseCfg_.get("map");
    // Node ids are tried as "1", "2", "3" and so on until one has no row, so a gap in the
    // numbering ends the map there.
    for (int i = 1; engine::member(nodes, std::to_string(i)).is_object(); ++i) {
        const std::string id = std::to_string(i);
        auto node = CountryBattleNodeUi::create(id, tapped);
        const engine::Vec2 at = point(nlohmann::json(id)).value_or(engine::Vec2{});
        // Half the widget's size is taken off so that its centre, not its corner, lies on the map
        // point.
        node->setPosition(at.x - CountryBattleNodeUi::width / 2, at.y - CountryBattleNodeUi::height / 2);
        mapNodePanel_->addChild(node, kNodes);
        // The raw pointer is stored before the shared one is moved away on the next line;
        // mapNodeTable_ keeps the widget that nodesById_ points to.
        nodesById_[id] = node.get();
        mapNodeTable_[i] = std::move(node);
    }
    npcs_.clear();
    myWay1_.clear();

    wake_ = engine::ParticleSystem::create(kWake);
    wake_->setName("wake");
    wake_->stopSystem();
    mapNodePanel_->addChild(wake_, kWakeLayer);
    troop1TankUi_ = CountryBattleMapTankUi::create(1);
    mapNodePanel_->addChild(troop1TankUi_, kOwnShip);
    if (auto at = point(countryBattleModel_.getTroopPosition(1).value_or("")))
        troop1TankUi_->setPosition(*at);

    // The zooming view exists only with this platform switch on; otherwise goodScrollView_ stays
    // null, which is why its other uses test it first.
    if (platCfg().running().number("isFeelingUi") == 1) {
        auto view = std::static_pointer_cast<engine::ScrollView>(mapScrollView_->shared_from_this());
        goodScrollView_ = GoodScrollView::create(view, {mapContainPanel_->shared_from_this()});
        // The smallest scale follows the window height: 1080 gives 1080 / 1920 = 0.5625. The
        // limits are set before the first zoom is applied.
        goodScrollView_->setMaxMinScale(1, engine::Director::instance().winSize().height / 1920);
        goodScrollView_->scaleTo(kZoom);
    }
}

// Empty when the value is no usable id or the map table has no place for it. Callers choose their
// own fallback, such as skipping a fleet or standing the ship elsewhere.
std::optional<engine::Vec2> CountryBattleBottomUi::point(const nlohmann::json& nodeId) const {
    const auto id = idText(nodeId);
    if (!id) return std::nullopt;
    return nodePoint(mapBaseCfg_, *id);
}

CountryBattleNodeUi* CountryBattleBottomUi::getMapNode(const std::string& nodeId) const {
    const auto found = nodesById_.find(nodeId);
    return found == nodesById_.end() ? nullptr : found->second;
}

// An unknown node reads as 0, which cannot be told apart from a real 0; use point where that
// matters.
double CountryBattleBottomUi::getNodeX(const std::string& nodeId) const {
    return point(nlohmann::json(nodeId)).value_or(engine::Vec2{}).x;
}

double CountryBattleBottomUi::getNodeY(const std::string& nodeId) const {
    return point(nlohmann::json(nodeId)).value_or(engine::Vec2{}).y;
}

// Scrolls so that the node comes as near to the middle of the view as the chart's edges allow.
// Node places are in unscaled chart units, so they are multiplied by the current zoom first.
void CountryBattleBottomUi::focusNode(const std::string& nodeId) {
    if (!mapScrollView_ || !mapContainPanel_) return;
    const double scale = mapContainPanel_->scaleX();
    const double x = getNodeX(nodeId) * scale;
    const double y = getNodeY(nodeId) * scale;
    const engine::Size inner = mapScrollView_->innerContainerSize();
    const engine::Size view = mapScrollView_->contentSize();
    // A chart no larger than the view has nowhere to scroll.
    auto fraction = [](double offset, double room) {
        return room > 0 ? std::clamp(offset / room, 0.0, 1.0) : 0.0;
    };
    // For a chart 2000 wide in a view of 800, a node at x 1000 gives (1000 - 400) / 1200 = 0.5,
    // thus 50 percent. The vertical share is measured from the top while y grows upward, hence
    // inner.height - y on the next line.
    const double px = fraction(x - view.width / 2, inner.width - view.width);
    const double py = fraction(inner.height - y - view.height / 2, inner.height - view.height);
    mapScrollView_->scrollToPercentBothDirection({px * 100, py * 100}, kFocusSeconds);
}

// Returns false for a node that is not on the map, and then done is never called, so the caller
// has to carry on by itself.
bool CountryBattleBottomUi::effectChangeTo(const std::string& node, long long camp,
                                           std::function<void()> done) {
    CountryBattleNodeUi* widget = getMapNode(node);
    if (!widget) return false;
    widget->effectChangeTo(camp, std::move(done));
    return true;
}

void CountryBattleBottomUi::onNodeClick(const std::string& nodeId) {
    // A finger lifted at the end of a pinch must not count as a tap on a node.
    if (goodScrollView_ && goodScrollView_->isScaling()) return;
    // A capital opens its ring only for players of the country that owns its row; for others the
    // tap does nothing.
    if (isCapitalNode(mapBaseCfg_, nodeId)) {
        const nlohmann::json& row = engine::member(mapBaseCfg_.get("map"), nodeId);
        if (whole(engine::member(row, "country")) != myCountry(countryType_)) return;
    }
    CountryBattleNodeUi* widget = getMapNode(nodeId);
    if (!widget) return;
    auto ring = BaseUi::make<CountryBattlePopSelectDialog>(nodeId);
    ring->setActionType(BaseDialog::kPopAction);
    // The centre goes through world space because the widget lives in the scrolled and zoomed map
    // while the ring is placed in its own canvas.
    const engine::Vec2 world =
        widget->convertToWorldSpace({CountryBattleNodeUi::width / 2, CountryBattleNodeUi::height / 2});
    engine::Node* canvas = ring->findField("rootPanel");
    ring->setDialogPosition(canvas ? canvas->convertToNodeSpace(world) : world);
    ring->show();
}

void CountryBattleBottomUi::fastTick(double dt) {
    BaseUi::fastTick(dt);
    if (!mapNodePanel_) return;
    const double t = serverClock();
    const nlohmann::json& mapInfo = countryBattleModel_.getMapInfo();
    if (engine::member(mapInfo, "myinfo").is_object()) placeTroop(t);
    const nlohmann::json& npcway = engine::member(mapInfo, "npcway");
    // New ships are built before placeNpcs runs, so they are placed in the same frame. A null
    // npcway leaves the existing ships alone, whereas an empty list removes them.
    if (!npcway.is_null()) onValueChange("npcway", npcway, [this, &npcway, t] { rebuildNpcs(npcway, t); });
    placeNpcs(t);
    if (goodScrollView_) {
        const auto top = BaseDialog::topDialog();
        const bool onTop = top && top->className() == kMapDialog;
        // Zooming is enabled only while the map dialog is on top, so gestures meant for a dialog
        // above it do not move the map.
        onValueChange("dialogInTop", onTop, [this, onTop] { goodScrollView_->setEnabled(onTop); });
    }
}

// Places the player's ship from the route record, whose place 1 is the node list and place 2 the
// start time. Without nodes or a numeric start, the ship stands on the position the model gives,
// with no wake or dots.
void CountryBattleBottomUi::placeTroop(double t) {
    const nlohmann::json& myinfo = engine::member(countryBattleModel_.getMapInfo(), "myinfo");
    const nlohmann::json& way = listAt(engine::member(myinfo, "way"), 1);
    const nlohmann::json& nodes = listAt(way, 1);
    onValueChange("way1", way, [this, &nodes] { redrawWay(nodes); });

    auto standOnPosition = [this] {
        if (auto at = point(countryBattleModel_.getTroopPosition(1).value_or("")))
            troop1TankUi_->setPosition(*at);
        setWake(false);
        clearWay();
    };
    const auto start = engine::numberOf(listAt(way, 2));
    if (!nodes.is_array() || nodes.empty() || !start) {
        standOnPosition();
        return;
    }
    // A start still in the future counts as no time walked, which keeps the ship on the first
    // node.
    const double walked = std::max(t - *start, 0.0);
    const std::size_t count = nodes.size();
    const double legs = walkTime_ > 0 ? std::floor(walked / walkTime_) : static_cast<double>(count);
    // Four nodes make three legs, so at 5 seconds a leg the route is over after 15 seconds. A
    // single node is over at once, as is any route when the walk time is not positive.
    if (legs + 1 >= static_cast<double>(count)) {
        const auto last = point(nodes.back());
        if (!last) {
            standOnPosition();
            return;
        }
        troop1TankUi_->setPosition(*last);
        setWake(false);
        clearWay();
        return;
    }
    const auto leg = static_cast<std::size_t>(legs);
    const auto from = point(nodes[leg]);
    const auto to = point(nodes[leg + 1]);
    if (!from || !to) {
        standOnPosition();
        return;
    }
    // Each leg begins with one second of rest, then the glide, then rest until the next leg. With
    // a walk time of 5 and a glide of 2, 7 seconds walked is 2 seconds into the second leg, so p
    // is (2 - 1) / 2 = 0.5.
    const double p = share(std::fmod(walked, walkTime_) - 1, playerMovePlay_);
    moveShip(*troop1TankUi_, *from, *to, p);
    wake_->setPosition(troop1TankUi_->position());
    setWake(true);
    // Legs already sailed lose their dots; the current leg hides those the ship has passed.
    for (std::size_t i = 0; i < leg && i < myWay1_.size(); ++i) {
        for (auto& [at, dot] : myWay1_[i].dots)
            dot->removeFromParent();
        // Only the dots go; the leg's entry stays so that an index in myWay1_ still equals the leg
        // number.
        myWay1_[i].dots.clear();
    }
    if (leg < myWay1_.size()) {
        auto& dots = myWay1_[leg].dots;
        // Dots are stored from the leg's start onward, so the first ones are those passed: ten
        // dots at p 0.5 hide five.
        const auto hidden = static_cast<std::size_t>(std::floor(static_cast<double>(dots.size()) * p));
        for (std::size_t i = 0; i < hidden; ++i)
            if (dots[i].second->isVisible()) dots[i].second->setVisible(false);
    }
}

// Direction 1 is for sailing left and 2 for sailing right. On a nearly vertical leg, within
// kFacingSlack, the ship keeps its last facing.
void CountryBattleBottomUi::moveShip(CountryBattleMapTankUi& ship, engine::Vec2 from, engine::Vec2 to,
                                     double p) {
    ship.setPosition(from + (to - from) * p);
    if (to.x < from.x - kFacingSlack)
        ship.lookDirection(1);
    else if (to.x > from.x + kFacingSlack)
        ship.lookDirection(2);
}

void CountryBattleBottomUi::setWake(bool running) {
    // Called every frame, so it acts only on a change; otherwise resetSystem would restart the
    // particles each time and no trail could build up.
    if (wakeRunning_ == running) return;
    wakeRunning_ = running;
    if (running)
        wake_->resetSystem();
    else
        wake_->stopSystem();
}

void CountryBattleBottomUi::clearWay() {
    for (auto& leg : myWay1_)
        for (auto& [at, dot] : leg.dots)
            dot->removeFromParent();
    myWay1_.clear();
}

void CountryBattleBottomUi::redrawWay(const nlohmann::json& nodes) {
    clearWay();
    if (!nodes.is_array()) return;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        // A leg is stored even when one of its ends has no map point. It then has no dots, but the
        // legs after it keep their numbers.
        Leg leg{idText(nodes[i]).value_or("") + "_" + idText(nodes[i + 1]).value_or(""), {}};
        const auto a = point(nodes[i]);
        const auto b = point(nodes[i + 1]);
        if (a && b) {
            const engine::Vec2 along = *b - *a;
            const double distance = std::hypot(along.x, along.y);
            const double d = std::floor(distance);
            // The value at is the distance from the leg's first node, and dividing by the
            // unrounded length turns it into a share of the leg. A leg 120.7 long gets no dot
            // beyond 120.
            for (double at = kDotStart; at <= d; at += kDotStep) {
                auto dot = engine::Sprite::create(kDot);
                dot->setPosition(*a + along * (at / distance));
                mapNodePanel_->addChild(dot, kDots);
                leg.dots.emplace_back(at, std::move(dot));
            }
        }
        myWay1_.push_back(std::move(leg));
    }
}

// Replaces all NPC ships whenever the routes change. In a record, place 1 is a list whose first
// entry goes to the ship's create call, place 2 is the route, place 3 the end node and place 4 the
// start time.
void CountryBattleBottomUi::rebuildNpcs(const nlohmann::json& npcway, double t) {
    for (auto& [key, ship] : npcs_)
        ship->removeFromParent();
    npcs_.clear();
    for (const auto& [key, record] : npcEntries(npcway)) {
        const nlohmann::json& r = *record;
        if (!r.is_array() || r.size() < 4 || !point(listAt(r, 3))) {
            engine::log("countryBattle: NPC route ", key,
                        " is shorter than four places or ends on no map node; skipped");
            continue;
        }
        auto ship = CountryBattleMapTankUi::create(static_cast<int>(whole(listAt(listAt(r, 1), 1))), key, r);
        const double start = engine::numberOr(listAt(r, 4), 0);
        // A ship built while its glide is due gets it one glide later. With a walk time of 24, a
        // glide of 5 and a start at 100, the glide runs from 119 to 124; built at 121, the ship
        // gets dtTime 5 and glides from 124 to 129.
        const bool midGlide = start + (npcWalkTime_ - npcMovePlay_) < t && t < start + npcWalkTime_;
        ship->dtTime = midGlide ? npcMovePlay_ : 0;
        mapNodePanel_->addChild(ship, kNpcShips);
        npcs_[key] = std::move(ship);
    }
}

void CountryBattleBottomUi::placeNpcs(double t) {
    const nlohmann::json& npcway = engine::member(countryBattleModel_.getMapInfo(), "npcway");
    for (auto& [key, ship] : npcs_) {
        // The record is looked up afresh each frame by the ship's key; if it is gone, the ship
        // stays where it was.
        const nlohmann::json& r = npcRecord(npcway, key);
        if (!r.is_array() || r.empty()) continue;
        const auto end = point(listAt(r, 3));
        if (!end) continue;
        // The leg starts at the route's node before its end; an end that opens the route or is missing
        // from it has no leg, and the fleet stands on it.
        std::optional<engine::Vec2> from;
        const nlohmann::json& route = listAt(r, 2);
        const auto endId = idText(listAt(r, 3));
        if (route.is_array())
            for (std::size_t i = 1; i < route.size(); ++i)
                if (idText(route[i]) == endId) {
                    from = point(route[i - 1]);
                    break;
                }
        if (!from) {
            ship->setPosition(*end);
            continue;
        }
        const double start = engine::numberOr(listAt(r, 4), 0);
        const double p = share(t - start - (npcWalkTime_ - npcMovePlay_ + ship->dtTime), npcMovePlay_);
        moveShip(*ship, *from, *end, p);
    }
}

// Lists the distances of the dots still visible, keyed by "from_to" node ids. Legs with none
// visible are absent, and a leg sailed twice on one route shares a single key.
std::map<std::string, std::vector<double>> CountryBattleBottomUi::shownDots() const {
    std::map<std::string, std::vector<double>> shown;
    for (const Leg& leg : myWay1_)
        for (const auto& [at, dot] : leg.dots)
            if (dot->isVisible()) shown[leg.key].push_back(at);
    return shown;
}
