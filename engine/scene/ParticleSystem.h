#pragma once
// A particle emitter read from a particle description (a ".plist" property list: emitter type, rate,
// lifespan, speeds and angles, gravity or radius motion, sizes, colours and rotations with their
// variances, the particle picture and its blending). Particles stay attached to the emitter: they live in
// its space, around its origin, and move with it. The emitter runs on game time while it is on the scene.
//
// A description that is missing or unreadable gives the stand-in emitter (ParticleDescription::standIn: a
// few soft dots drifting out of the emitter's place, in the node's colour), so that a screen without its
// effects still shows where each one plays; the log names the description once.
//
// Drawing: each particle of particles() is the picture texturePicture() (a soft dot when it has none),
// centred at its position in the emitter's space, at its size and rotation, in its colour, blended as
// blendSource() / blendDestination() say (OpenGL factor codes: 770 and 1 add, 770 and 771 blend).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct ParticleDescription {
    enum class Emitter { Gravity, Radius };
    struct Ranged {
        double value = 0;
        double variance = 0;
    };
    struct Colour {
        double r = 1, g = 1, b = 1, a = 1;
    };

    Emitter emitter = Emitter::Gravity;
    int maxParticles = 0;
    double duration = -1;     // seconds of emitting; -1 for ever
    double emissionRate = 0;  // particles a second
    Ranged lifespan, angle, startSize, finishSize, startSpin, finishSpin;
    Colour startColor, startColorVariance, finishColor, finishColorVariance;
    Vec2 sourcePosition, sourcePositionVariance;
    // Gravity emitters.
    Vec2 gravity;
    Ranged speed, radialAcceleration, tangentialAcceleration;
    // Radius emitters.
    Ranged maxRadius, minRadius, rotatePerSecond;
    std::string texture;  // the picture, relative to the description's folder
    int blendSource = 770;
    int blendDestination = 771;

    // Nothing when the text is no usable description.
    static std::optional<ParticleDescription> parse(std::string_view plist, std::string* error = nullptr);
    // What an emitter without a usable description shows: a few white dots (the node's colour tints
    // them) that drift a short way out of its place and fade, for ever.
    static ParticleDescription standIn();
};

struct Particle {
    Vec2 position;
    Vec2 direction;  // gravity: velocity in pixels a second
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    double angle = 0;  // radius: degrees around the source
    double degreesPerSecond = 0;
    double radius = 0;
    double radiusDelta = 0;
    double size = 0;
    double sizeDelta = 0;
    double rotation = 0;
    double rotationDelta = 0;
    ParticleDescription::Colour color;
    ParticleDescription::Colour colorDelta;
    double timeToLive = 0;

    Color4B color4B() const;
};

class ParticleSystem : public Node {
  public:
    static constexpr int kMostParticles = 10000;

    // An emitter of the description in `file` (looked up in the resource search paths), started.
    static std::shared_ptr<ParticleSystem> create(const std::string& file);
    static std::shared_ptr<ParticleSystem> create(ParticleDescription description);
    ParticleSystem();

    std::string kind() const override { return "ParticleSystem"; }
    std::string describe() const override;

    const std::string& file() const { return file_; }
    const ParticleDescription& description() const { return description_; }
    // The picture's resource name; empty when the description names none.
    const std::string& texturePicture() const { return texture_; }
    int blendSource() const { return description_.blendSource; }
    int blendDestination() const { return description_.blendDestination; }

    // Emitting (the particles already out live on after a stop).
    bool isActive() const { return active_; }
    void stopSystem() { active_ = false; }
    // Clears the particles and starts emitting again from the beginning.
    void resetSystem();

    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t particleCount() const { return particles_.size(); }

    // Advances the emitter by `dt` seconds (the emitter's frame step).
    void update(double dt);

  private:
    void setDescription(ParticleDescription description);
    void emit();

    std::string file_;
    ParticleDescription description_;
    std::string texture_;
    std::vector<Particle> particles_;
    bool active_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;
};

}  // namespace engine
