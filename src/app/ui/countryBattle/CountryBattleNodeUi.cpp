/*
 * Shows one node of the war map and keeps it in step with the model. build creates the lasting
 * parts from the node's table row; the event marker, the fires and the owner change effect are
 * made when needed. While the node is in the scene, fastTick compares the map data with what was
 * last shown and touches a part only where the two differ, and tick does the same for the resource
 * badge. effectChangeTo runs beside this and, through markDisableFasttick_, keeps the mark's tint
 * to itself from the blast until its end callback.
 */
#include "app/ui/countryBattle/CountryBattleNodeUi.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/countryMapBaseCfg.h"
#include "app/models/WarMap.h"
#include "app/network/base.h"
#include "app/ui/countryBattle/CountryBattleMapLook.h"
#include "app/ui/countryBattle/CountryBattleNodeChangeUi.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

using namespace countryBattleLook;

constexpr const char* kPlate = "ccs/UiImages/mainUiFeeling/mainui_bg.png";
// Bottom to top.
enum Layer { kRearFire, kLand, kFlag, kEvent, kName, kResource, kMembers, kFrontFire, kEffect };

struct FirePoint {
    engine::Vec2 at;
    double scale;
};

// The fire points of land types 1 to 4, the same for both layers.
const std::vector<FirePoint>& firePoints(long long landType) {
    // Static, so the returned reference stays valid after the call; a land type such as 5 gets the
    // empty list.
    static const std::vector<FirePoint> one = {{{110, 70}, 1}};
    static const std::vector<FirePoint> none;
    return landType >= 1 && landType <= 4 ? one : none;
}

std::shared_ptr<engine::Node> fire(const char* file, engine::Vec2 at, double scale) {
    auto effect = engine::ParticleSystem::create(file);
    effect->setPosition(at);
    // Sets both axes, so it has to come before the flatter height: scale 1 ends as 1 wide and 0.8
    // high.
    effect->setScale(scale);
    // The flames rise flatter than the effect was drawn.
    effect->setScaleY(scale * 0.8);
    return effect;
}

}  // namespace

// build runs after make_shared because its click handler needs weak_from_this, which is still
// empty inside the constructor.
std::shared_ptr<CountryBattleNodeUi> CountryBattleNodeUi::create(std::string nodeId, Callback callback) {
    auto node = std::make_shared<CountryBattleNodeUi>(std::move(nodeId), std::move(callback));
    node->build();
    return node;
}

CountryBattleNodeUi::CountryBattleNodeUi(std::string nodeId, Callback callback)
    : nodeId_(std::move(nodeId)),
      callback_(std::move(callback)),
      countryType_(CountryBattleController::instance().countryType),
      countryBattleModel_(CountryBattleController::getCountryBattleModel(countryType_)),
      mapBaseCfg_(CountryBattleController::getMapBaseCfg(countryType_)) {}

CountryBattleNodeUi::~CountryBattleNodeUi() {
    if (inTick_) base().removeFromNeedRefresh(this);
}

void CountryBattleNodeUi::build() {
    setName("node" + nodeId_);
    setContentSize({width, height});
    capital_ = isCapitalNode(mapBaseCfg_, nodeId_);
    const nlohmann::json& row = engine::member(mapBaseCfg_.get("map"), nodeId_);
    // An unreadable land type gives picture 1 here, while fireLayer falls back to 0 and shows no
    // flames.
    const std::string land = std::to_string(engine::wholeOr(engine::member(row, "landtype"), 1, "landtype"));

    auto button =
        engine::Button::create(std::string(kPictures) + "countrybattle_img_landtype" + land + ".png");
    button->setName("landButton");
    button->setPosition(width / 2, height / 2);
    button->addClickEventListener(engine::Lifetime::of(weak_from_this()).guard([this](engine::Widget&) {
        if (callback_) callback_(nodeId_);
    }));
    landButton_ = button.get();
    addChild(button, kLand);

    // A picture of its own over the land, so that showOwner can tint it without tinting the land
    // itself.
    auto mark =
        engine::Sprite::create(std::string(kPictures) + "countrybattle_img_landtype" + land + "a.png");
    mark->setName("markSprite");
    mark->setAnchorPoint({0, 0});
    mark_ = mark.get();
    button->addChild(mark);

    auto flag = engine::Sprite::create(flagPicture(1));
    flag->setName("flagSprite");
    flag->setPosition(100, 130);
    flag_ = flag.get();
    addChild(flag, kFlag);

    auto plate = engine::Sprite::create(kPlate);
    plate->setName("namePlate");
    plate->setPosition(115, 15);
    auto label = engine::Label::create(
        CountryBattleUtil::getNodeNameByID(countryType_, nlohmann::json(nodeId_)).value_or(nodeId_), "", 20);
    label->setName("nameLabel");
    label->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    name_ = label.get();
    plate->addChild(label);
    addChild(plate, kName);

    // Both badges start hidden and at the same height; showResource moves the member badge down to
    // -55 when both need room.
    auto res = badge("countrybattle_img_daoju.png", resLabel_, -20);
    res->setName("resBadge");
    resBadge_ = res.get();
    addChild(res, kResource);
    auto mem = badge("countrybattle_img_renyuan.png", memLabel_, -20);
    mem->setName("memBadge");
    const engine::Color3B own = nameColour(myCountry(countryType_));
    memLabel_->setTextColor({own.r, own.g, own.b, 255});
    memBadge_ = mem.get();
    addChild(mem, kMembers);
    resBadge_->setVisible(false);
    memBadge_->setVisible(false);
    resLabel_->setString(engine::valueText(engine::member(row, "res")) + "/" + getlocal("seconds2"));

    // Until the first frame with data a capital shows its own camp, every other node camp 1.
    long long first = 1;
    // A capital's id doubles as its camp number: node "2" starts with camp 2, and an id that is
    // not a number gives 1.
    if (capital_) first = whole(nlohmann::json(nodeId_), 1);
    showOwner(first);
}

// Hands the text label out through `label` for later changes; the holder owns it, so the pointer
// is good only while the holder lives.
std::shared_ptr<engine::Node> CountryBattleNodeUi::badge(const std::string& icon, engine::Label*& label,
                                                         double y) {
    auto holder = std::make_shared<engine::Node>();
    holder->setPosition(115, y);
    auto plate = engine::Sprite::create(kPlate);
    holder->addChild(plate);
    auto picture = engine::Sprite::create(std::string(kPictures) + icon);
    picture->setPosition(-50, 0);
    holder->addChild(picture);
    auto text = engine::Label::create("", "", 20);
    label = text.get();
    holder->addChild(text);
    return holder;
}

void CountryBattleNodeUi::onEnter() {
    engine::Panel::onEnter();
    if (!inTick_) base().addNeedRefresh(std::dynamic_pointer_cast<Refreshable>(shared_from_this()));
    inTick_ = true;
}

void CountryBattleNodeUi::onExit() {
    if (inTick_) base().removeFromNeedRefresh(this);
    inTick_ = false;
    engine::Panel::onExit();
}

void CountryBattleNodeUi::fastTick(double) {
    const nlohmann::json& mapInfo = countryBattleModel_.getMapInfo();
    const nlohmann::json& state = engine::member(engine::member(mapInfo, "map"), nodeId_);
    // Without a record for this node the look from build, or the last one shown, stays.
    if (!state.is_object()) return;
    showOwner(whole(engine::member(state, "c")));
    showEvent(countryBattleModel_.getEventById(nodeId_));
    showFire(whole(engine::member(state, "f")) == 1);
    const nlohmann::json& counts = engine::member(engine::member(mapInfo, "mem"), nodeId_);
    // Capitals show no member count; elsewhere a missing list leaves the last number standing.
    if (!capital_ && counts.is_array()) showMembers(counts);
}

void CountryBattleNodeUi::tick(double) {
    showResource();
}

void CountryBattleNodeUi::showOwner(long long camp) {
    if (owner_ == camp) return;
    owner_ = camp;
    const engine::Color3B colour = nameColour(camp);
    name_->setTextColor({colour.r, colour.g, colour.b, 255});
    const std::string flag = flagPicture(camp);
    // Camp 0 has no flag, so flag and mark disappear and only the name takes a colour.
    flag_->setVisible(!flag.empty());
    mark_->setVisible(!flag.empty());
    if (flag.empty()) return;
    flag_->showPicture(flag);
    // After the blast the effect has already tinted the mark, and this must not overwrite it
    // before the effect ends.
    if (!markDisableFasttick_) mark_->setColor(markColour(camp));
}

void CountryBattleNodeUi::showEvent(const std::optional<std::string>& reward) {
    if (reward == eventReward) return;
    eventReward = reward;
    if (eventMarker_) {
        eventMarker_->removeFromParent();
        eventMarker_.reset();
    }
    if (!reward) return;
    auto marker = engine::Sprite::create(std::string(kPictures) + "countrybattle_img_jianglitishi.png");
    marker->setName("eventMarker");
    marker->setPosition(115, 150);
    const RewardList rewards = parseReward(*reward);
    // Only the first reward supplies the icon; if it has none, the bare marker is shown.
    if (!rewards.empty() && !rewards.front().icon.empty()) {
        auto icon = engine::Sprite::create(rewards.front().icon);
        icon->setName("eventIcon");
        icon->setScale(0.7);
        icon->setPosition(marker->contentSize().width / 2, marker->contentSize().height / 2 + 10);
        marker->addChild(icon);
    }
    eventMarker_ = marker;
    addChild(marker, kEvent);
}

// Gathers the flames under one parent so that showFire can drop a whole layer at once. The points
// are in node coordinates because the layer itself stays at the origin.
std::shared_ptr<engine::Node> CountryBattleNodeUi::fireLayer(bool front) const {
    auto layer = std::make_shared<engine::Node>();
    layer->setName(front ? "frontFire" : "rearFire");
    const long long land = engine::wholeOr(
        engine::member(engine::member(mapBaseCfg_.get("map"), nodeId_), "landtype"), 0, "landtype");
    for (const FirePoint& point : firePoints(land))
        layer->addChild(front ? createFireNode2(point.at, point.scale)
                              : createFireNode1(point.at, point.scale));
    return layer;
}

std::shared_ptr<engine::Node> CountryBattleNodeUi::createFireNode1(engine::Vec2 at, double scale) {
    return fire("ccs/Particle/mainui_boss01.plist", at, scale);
}

std::shared_ptr<engine::Node> CountryBattleNodeUi::createFireNode2(engine::Vec2 at, double scale) {
    return fire("ccs/Particle/mainui_boss.plist", at, scale);
}

void CountryBattleNodeUi::showFire(bool burning) {
    if (isFire == burning) return;
    isFire = burning;
    // The loop takes addresses so that reset clears the members themselves, not copies.
    for (auto* layer : {&rearFire_, &frontFire_}) {
        if (*layer) (*layer)->removeFromParent();
        layer->reset();
    }
    if (!burning) return;
    // The rear layer lies below the land and the front one above the badges, which puts the node
    // between the flames.
    rearFire_ = fireLayer(false);
    addChild(rearFire_, kRearFire);
    frontFire_ = fireLayer(true);
    addChild(frontFire_, kFrontFire);
}

void CountryBattleNodeUi::showMembers(const nlohmann::json& counts) {
    // Counts 3 and 4 show as 7, but the first alone decides visibility: 0 and 5 keep the badge
    // hidden.
    const long long first = whole(listAt(counts, 1));
    const std::string sum = std::to_string(first + whole(listAt(counts, 2)));
    if (members_ != sum) {
        members_ = sum;
        memLabel_->setString(sum);
    }
    if (membersShown_ != (first != 0)) {
        membersShown_ = first != 0;
        memBadge_->setVisible(first != 0);
    }
}

void CountryBattleNodeUi::showResource() {
    const nlohmann::json& res = engine::member(engine::member(mapBaseCfg_.get("map"), nodeId_), "res");
    // A missing or zero value hides the badge, and the member badge then takes its place at -20.
    const bool shown = engine::numberOrTextOf(res).value_or(0) != 0;
    if (resShown_ == shown) return;
    resShown_ = shown;
    resBadge_->setVisible(shown);
    memBadge_->setPosition(115, shown ? -55 : -20);
}

// Plays the change to `country` above the node's other parts. If the effect reaches its end after
// the node is gone, endCallback still runs.
void CountryBattleNodeUi::effectChangeTo(long long country, std::function<void()> endCallback) {
    auto effect = BaseUi::make<CountryBattleNodeChangeUi>(country);
    effect->setName("changeEffect");
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // A strong pointer here would let the effect, which stores the callback, keep itself alive if
    // playEnd never came.
    std::weak_ptr<engine::Node> weakEffect = effect;
    effect->setMaxBombCallback(engine::Lifetime::of(weak).guard([this, country] {
        // Set at the blast, not at the start: until then showOwner still tints the mark.
        markDisableFasttick_ = true;
        mark_->setColor(markColour(country));
    }));
    effect->setEndCallback([weak, weakEffect, done = std::move(endCallback)] {
        if (auto shown = weakEffect.lock()) shown->removeFromParent();
        // The strong pointer keeps the node alive while done runs, in case done lets go of it; the
        // mark is released only afterwards.
        auto self = std::static_pointer_cast<CountryBattleNodeUi>(weak.lock());
        if (done) done();
        if (self) self->markDisableFasttick_ = false;
    });
    addChild(effect, kEffect);
}
