#pragma once
// One ship on the battle field: its image, wakes, name, life bar and badges, its place in the formation,
// its idle bobbing, its shot clock, its weapons, and what a hit does to it.
//
// The scene makes one for every manned slot of both fleets (side 1 the defender at the upper right, side 2
// the attacker at the lower left), ticks it every frame once the fight has begun, and hands it its volley
// (`setFire`) and, at the same moment, each of its targets the hit it is to take (`beAttacked`). The firing
// unit shows its shots on its own shot clock (one every 0.2 s); each target flies its projectile from the
// shooter's gun and applies the hit on arrival: a miss splash, the damage figure and the life bar, the
// damage smoke, or its sinking. Nothing is reported back to the firing; the effects are placed by the scene.
//
// Every point of a ship comes from its `posList` in tankCfg (six points in its fight image, origin at the
// image's bottom left) less its pivot (points 5, 6), which sits at the container's origin. A boss ship
// (90001 to 90005) measures its bar against the boss's full hit points (the report's `maxWorldHp`).
//
// The unit holds no owner: its nodes live in the field's layers, and what its actions call back holds it
// weakly, so a unit that the scene has dropped does nothing more. It knows the scene only as its `Field`.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/battle/BattleReport.h"
#include "app/scenes/battle/ShotReplay.h"
#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

class BattleTank : public ReplayUnit, public std::enable_shared_from_this<BattleTank> {
  public:
    static constexpr double kShotClock = 0.2;
    static constexpr int kIdleCycleFrames = 60;
    // Container contents that are not children by name.
    static constexpr int kWakeTag = 2;
    static constexpr int kWakeZ = 4;
    static constexpr int kShipZ = 5;
    static constexpr int kSmokeZ = 6;
    static constexpr int kNameZ = 20;
    static constexpr int kLifePlateZ = 22;
    static constexpr int kLifeBarZ = 23;
    static constexpr int kJoltTag = 31;

    // The state of the colour tween of the ship image.
    struct Params {
        double passTime = 0;
        double duration = 0;
        engine::Color3B beforeColor;
        engine::Color3B endColor;
        double changeR = 0, changeG = 0, changeB = 0;
    };

    // What a unit asks of the field it fights on: the fight's kind and the boss's full hit points, the
    // layers its pictures go into, and the placing of its misses, hits, shakes, wrecks and bursts, which
    // the field orders with those of the other units. The battle scene is one.
    class Field {
      public:
        virtual const std::string& getBattleType() const = 0;
        virtual double getBossBlood() const = 0;
        // The sea kind of side 1 or 2; 2 is ice.
        virtual double maptype(int side) const = 0;
        // The ship layer of "l" (the attacker) or "r" (the defender).
        virtual engine::Node* getTankLayer(const std::string& side) const = 0;
        virtual engine::Node* shellLayer(int side) const = 0;
        virtual engine::Node* bombStopLayer(int side) const = 0;
        virtual engine::Node* torpedoLayer() const = 0;
        // Above both sides: damage figures, floating miss sprites, bombers.
        virtual engine::Node* fieldTopLayer() const = 0;
        // Positions are in the side's ship layer.
        virtual void addMissEffect(int side, engine::Vec2 pos, double scale, BattleTank* unit) = 0;
        virtual void addMissSprite(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) = 0;
        virtual void addDamageSprite(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite,
                                     int critical) = 0;
        virtual void mapShake(int side) = 0;
        virtual void addDie(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) = 0;
        virtual void addShellEffect(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) = 0;
        virtual void addDustEffect(int side, engine::Vec2 pos, std::shared_ptr<engine::Node> sprite) = 0;

      protected:
        ~Field() = default;
    };

    BattleTank(FleetSlot slot, int pos, int area, bool isSpace, Field* field);
    ~BattleTank() override;

    // Builds the unit and adds its container to its side's ship layer; it joins the fight on the next
    // frame.
    void init();

    // --- The firing's view of the unit
    int side() const override { return area; }
    int slot() const override { return pos; }
    bool spaced() const override { return isSpace; }
    void markSpace() override { isSpace = true; }
    bool dead() const override { return bdead; }
    long long shipClass() const override { return tankType; }
    int guns() const override { return fireQuantity; }
    // Runs the jolt, the shot clock and the idle motion; nothing before the entry or once dead.
    void tick(double dt) override;
    // A volley of one shot a target (two at once for a two-gun ship with one target); `flashInterval` has
    // no effect.
    void setFire(double flashInterval, int num, const std::vector<ReplayUnit*>& targets,
                 bool is_skill) override;
    // This unit is hit by `firetank`: the projectile leaves from its gun (its second gun when `second`) and
    // the hit applies on arrival; a virtual hit shows no damage figure.
    void beAttacked(double delay, ReplayUnit& firetank, const BattleHit& data, bool second,
                    bool isVirtual) override;
    // Drops a skill charge sprite still on the unit.
    void stopSchedu() override;

    void showTankName(bool isShow);
    void playDieAnim();
    void addSmoke();

    // The colour tween of the ship image, stepped every frame.
    void startEffect(engine::Node& node, engine::Color3B endColor, double seconds);
    void update(double dt);
    // Steps the tween by `dt`; true once it is over.
    static bool customMoveToUpdate(engine::Node& node, Params& state, double dt);
    void stopEffect();

    // --- Weapons
    // One shot of the shot clock: shows it.
    void fire(bool second, int fireNum, bool norecord, BattleTank* target, bool is_skill);
    void shootbullet(BattleTank* target, bool second, bool is_skill);
    void playPlaneBombingEffect();
    std::shared_ptr<engine::Node> getBulletByType(int weapon) const;
    std::shared_ptr<engine::Node> getTorpedoBullet() const;
    void showbeAttackeffect(int weapon);
    // Kept for the effects nothing shows yet: a missile launch, the shell burst and the dust of the unit.
    void fireMissile(double scale);
    void showShellEffect();
    void showDustEffect();

    // --- Points of a ship type, as offsets from its pivot
    static engine::Vec2 getTankFirePoint(const std::string& id);
    // The second gun; the main gun when either number of the second is 0.
    static engine::Vec2 getTankFireBowPoint(const std::string& id);
    static engine::Vec2 getLifePoint(const std::string& id);
    static engine::Vec2 getTankBellowPoint(const std::string& id);
    static engine::Vec2 getTankBellowBowPoint(const std::string& id);
    // The main gun, and the second gun for a two-gun class.
    static std::vector<engine::Vec2> getTankFirePoints(const std::string& id);
    // The fight image: the painting's when one is worn, else the ship's.
    std::string getTankSpriteById(const std::string& id) const;
    static std::string getPaintIconByType(long long paint);
    // The ship class, 0 for a type without one.
    static int getTankType(const std::string& id);
    static double getTankScale() { return 1; }
    // Orders of ship types in the old catalogue (-1 for a type not in it).
    static int getTankOrderByTankId(const std::string& id);
    engine::Node* getContainer() const { return container.get(); }
    engine::Vec2 getHoloPoint() const;
    double getLvDaiY(bool isRight) const;
    engine::Vec2 getYanChen() const;
    engine::Vec2 getUPLvDai() const;
    engine::Vec2 getDOWNLvDai() const;
    // Blinks a sprite twice and hides it.
    static void feadAnmitoin(engine::Node& sprite);
    // Drops the volley's targets.
    void dispose();

    // --- State
    std::string id;
    std::string tankModelId;
    int quality = 0;
    double maxLife = 0;
    std::vector<long long> painting{0};
    int pos = 1;
    int area = 1;
    bool isSpace = false;
    bool bdead = false;
    bool inBattle = false;
    int tankType = 0;
    int fireQuantity = 1;
    int fireType = 1;
    std::shared_ptr<engine::Node> container;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Label> tankNamelabel;
    std::shared_ptr<engine::ProgressTimer> lifeProgress;
    engine::Vec2 tankPosition;
    engine::Vec2 randPosition;
    bool randMove = false;
    int randMoveDirect = 1;
    long long tickIndex = 0;
    double timer = 0;
    int fireNum = 0;
    int curFireNum = 0;
    std::vector<std::weak_ptr<BattleTank>> targets;
    bool is_skill = false;
    bool needShock = false;
    bool hasSmoke = false;
    std::shared_ptr<engine::Node> gathering;
    Params params;
    Field* parentScene = nullptr;

  private:
    bool isBoss() const;
    engine::Vec2 homePosition() const;
    int zOrder() const;
    void addName();
    void addBuffArrow();
    void addLifeBar();
    void addBossParticles();
    void showShock();
    void randmove();
    void moveHome();
    void arrived();
    void hitOutcome(const BattleHit& hit, int weapon, engine::Vec2 aim, bool isVirtual);
    void restoreName();

    engine::Scheduler::TimerId tween_ = 0;
};
