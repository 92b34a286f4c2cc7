#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <set>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ResetRegistry.h"
#include "engine/media/PropertyList.h"
#include "engine/scene/DumpText.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

constexpr double kToRadians = std::numbers::pi / 180;

// A setting as a number; property lists hold some numbers as text.
double number(const nlohmann::json& dict, const char* key, double fallback = 0) {
    // A key without a usable number yields the fallback, so an incomplete property list still
    // parses.
    return numberOrTextOf(member(dict, key)).value_or(fallback);
}

// A blend factor code (an OpenGL enumeration value); a code no int holds is the default.
int blendCode(const nlohmann::json& dict, const char* key, int fallback) {
    // Two steps can fail, reading a number and taking it as a whole one; either way the fallback
    // is used. The range test comes before the cast because converting a double or wider integer
    // that int can't hold would not keep its value.
    auto code = numberOrTextOf(member(dict, key));
    auto whole = code ? wholeNumber(*code, key) : std::nullopt;
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max()) {
        // A missing key is normal and gets no message here; only a whole number outside int's
        // range does.
        if (whole) log("particle setting \"", key, "\" is no blend code; the default is taken");
        return fallback;
    }
    return static_cast<int>(*whole);
}

ParticleDescription::Ranged ranged(const nlohmann::json& dict, const char* key, const char* varianceKey) {
    return {number(dict, key), number(dict, varianceKey)};
}

// Channels absent from the property list become 0, unlike the default of 1 in a Colour that is
// never assigned.
ParticleDescription::Colour colour(const nlohmann::json& dict, const std::string& prefix) {
    return {number(dict, (prefix + "Red").c_str()), number(dict, (prefix + "Green").c_str()),
            number(dict, (prefix + "Blue").c_str()), number(dict, (prefix + "Alpha").c_str())};
}

// A value spread evenly over value - variance to value + variance.
double spread(const ParticleDescription::Ranged& r) {
    // The unit value is stretched from 0..1 to -1..1 before scaling: value 90 with variance 180
    // gives -90 to 270, a full turn.
    return r.value + r.variance * (Random::current().unit() * 2 - 1);
}

double spread(double value, double variance) {
    return spread({value, variance});
}

double clampUnit(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Keeps the trailing slash so that a file name can be appended directly: "fx/fire.plist" gives
// "fx/", and a path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Many screens share one description; each problem with it is told once.
std::set<std::string>& reportedDescriptions() {
    // Being local to the function, the set is built on first use, whatever the order in which
    // static objects of other files are initialised.
    static std::set<std::string> reported;
    return reported;
}

// Emptying the set on a reset lets a description that is still faulty be logged again afterwards.
const ResetRegistry::Entry kReset{"ParticleSystem", ResetRegistry::Layer::Engine,
                                  [] { reportedDescriptions().clear(); }};

}  // namespace

// Returns nothing only when the text is not a property list with a dictionary at its top. `error`
// can also be filled beside a valid result, as a warning, so callers must test the result and not
// the error text to detect failure.
std::optional<ParticleDescription> ParticleDescription::parse(std::string_view plist, std::string* error) {
    auto parsed = parsePropertyList(plist);
    if (!parsed || !parsed->is_object()) {
        if (error) *error = "not a property list of particle settings";
        return std::nullopt;
    }
    const nlohmann::json& d = *parsed;
    ParticleDescription p;
    // Any value other than 1, a missing one included, means gravity.
    p.emitter = number(d, "emitterType") == 1 ? Emitter::Radius : Emitter::Gravity;
    const double most = number(d, "maxParticles");
    // Clamping as a double before the cast keeps huge values out of the int conversion; a request
    // for 20000 becomes 10000 and a negative one 0.
    p.maxParticles =
        static_cast<int>(std::clamp(most, 0.0, static_cast<double>(ParticleSystem::kMostParticles)));
    if (most > ParticleSystem::kMostParticles) {
        if (error) *error = "asks for " + numberText(most) + " particles; kept to the most an emitter has";
    }
    p.duration = number(d, "duration", -1);
    p.lifespan = ranged(d, "particleLifespan", "particleLifespanVariance");
    p.angle = ranged(d, "angle", "angleVariance");
    p.startSize = ranged(d, "startParticleSize", "startParticleSizeVariance");
    p.finishSize = ranged(d, "finishParticleSize", "finishParticleSizeVariance");
    p.startSpin = ranged(d, "rotationStart", "rotationStartVariance");
    p.finishSpin = ranged(d, "rotationEnd", "rotationEndVariance");
    p.startColor = colour(d, "startColor");
    p.startColorVariance = colour(d, "startColorVariance");
    p.finishColor = colour(d, "finishColor");
    p.finishColorVariance = colour(d, "finishColorVariance");
    p.sourcePosition = {number(d, "sourcePositionx"), number(d, "sourcePositiony")};
    p.sourcePositionVariance = {number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey")};
    p.gravity = {number(d, "gravityx"), number(d, "gravityy")};
    p.speed = ranged(d, "speed", "speedVariance");
    // The variance keys here and on the next setting are spelled with "Accel", not "Acceleration";
    // they have to match the property list exactly, since a misspelt key silently reads as 0.
    p.radialAcceleration = ranged(d, "radialAcceleration", "radialAccelVariance");
    p.tangentialAcceleration = ranged(d, "tangentialAcceleration", "tangentialAccelVariance");
    p.maxRadius = ranged(d, "maxRadius", "maxRadiusVariance");
    p.minRadius = ranged(d, "minRadius", "minRadiusVariance");
    p.rotatePerSecond = ranged(d, "rotatePerSecond", "rotatePerSecondVariance");
    if (auto it = d.find("textureFileName"); it != d.end() && it->is_string())
        p.texture = it->get<std::string>();
    p.blendSource = blendCode(d, "blendFuncSource", 770);
    p.blendDestination = blendCode(d, "blendFuncDestination", 771);
    const double life = p.lifespan.value;
    // Without an explicit rate, the emitter is paced to hold about maxParticles alive: 100
    // particles living 2 seconds give 50 a second. A lifespan of 0 or less gives rate 0, which
    // resetSystem() treats as nothing to emit.
    p.emissionRate = number(d, "emissionRate", life > 0 ? p.maxParticles / life : 0);
    return p;
}

ParticleDescription ParticleDescription::standIn() {
    ParticleDescription d;
    d.maxParticles = 6;
    d.emissionRate = 5;
    d.lifespan = {1.2, 0.3};
    d.angle = {90, 180};
    d.speed = {20, 8};
    d.startSize = {8, 2};
    d.finishSize = {3, 1};
    d.startColor = {1, 1, 1, 0.9};
    d.finishColor = {1, 1, 1, 0};
    // A default Colour is 1 in each channel, which as a variance would scatter the colours across
    // the whole range, so both variances are zeroed explicitly.
    d.startColorVariance = d.finishColorVariance = {0, 0, 0, 0};
    return d;
}

Color4B Particle::color4B() const {
    // Clamping comes before the cast because the running colour can drift slightly outside 0..1
    // through rounding; 0.5 becomes 128.
    auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(clampUnit(v) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    auto system = std::make_shared<ParticleSystem>();
    system->file_ = file;
    auto report = [&file](const std::string& problem) {
        // insert() reports whether the name was new, so only the first problem of a file is
        // logged, even when several emitters load it.
        if (reportedDescriptions().insert(file).second) log("particle description ", file, ": ", problem);
    };
    auto text = FileUtils::instance().getStringFromFile(file);
    std::string error;
    auto description = text ? ParticleDescription::parse(*text, &error) : std::nullopt;
    if (!text)
        report("missing; a stand-in emitter shows its place");
    else if (!description)
        report(error + "; a stand-in emitter shows its place");
    else if (!error.empty())
        report(error);
    if (!description) {
        system->setDescription(ParticleDescription::standIn());
        return system;
    }
    // A bare picture name is taken from the description's own folder: "dot.png" in "fx/fire.plist"
    // becomes "fx/dot.png". A name that already holds a slash is left as it is.
    if (!description->texture.empty() && description->texture.find('/') == std::string::npos)
        description->texture = folderOf(file) + description->texture;
    system->setDescription(std::move(*description));
    return system;
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(ParticleDescription description) {
    auto system = std::make_shared<ParticleSystem>();
    system->setDescription(std::move(description));
    return system;
}

ParticleSystem::ParticleSystem() {
    setAnchorPoint({0.5, 0.5});
    // The callback holds a plain `this`; that relies on the node's timers ending when it is
    // cleaned up or destroyed. Until a description is set, active_ is false and there are no
    // particles, so a step changes nothing.
    scheduleUpdate([this](double dt) { update(dt); });
}

std::string ParticleSystem::describe() const {
    std::string line = Node::describe();
    if (!file_.empty()) line += " file=" + dumpQuoted(file_);
    if (!active_) line += " stopped";
    return line;
}

void ParticleSystem::setDescription(ParticleDescription description) {
    description_ = std::move(description);
    texture_ = description_.texture;
    // Room for the full count is taken up front; update() never emits beyond maxParticles, so
    // adding particles does not reallocate.
    particles_.reserve(static_cast<std::size_t>(description_.maxParticles));
    // Must follow the assignment above, because active_ is worked out from the new description.
    resetSystem();
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    // An active emitter therefore has a positive rate, which update() relies on when it divides by
    // it.
    active_ = description_.maxParticles > 0 && description_.emissionRate > 0;
}

void ParticleSystem::update(double dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    if (active_) {
        const double interval = 1 / description_.emissionRate;
        emitCounter_ += dt;
        // Time is spent in whole intervals and the rest carried over: at 5 a second the interval
        // is 0.2, so a step of 0.5 emits two particles and leaves 0.1 for the next.
        while (emitCounter_ > interval &&
               particles_.size() < static_cast<std::size_t>(description_.maxParticles)) {
            emit();
            emitCounter_ -= interval;
        }
        // A full emitter does not save up particles for later.
        if (emitCounter_ > interval) emitCounter_ = interval;
        elapsed_ += dt;
        // Checked after emitting, so the step that passes the duration still emits, and a duration
        // of 0 emits during one step. A negative duration never ends. Particles already out live
        // on.
        if (description_.duration >= 0 && elapsed_ > description_.duration) active_ = false;
    }
    const bool gravity = description_.emitter == ParticleDescription::Emitter::Gravity;
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        // Dead particles are skipped here and erased after the loop, as erasing inside it would
        // invalidate the iteration.
        if (p.timeToLive <= 0) continue;
        if (gravity) {
            Vec2 radial;
            const Vec2 offset = p.position - description_.sourcePosition;
            const double distance = std::hypot(offset.x, offset.y);
            // A particle exactly at the source has no outward direction; the test avoids dividing
            // by zero.
            if (distance > 0) radial = offset * (1 / distance);
            // The outward direction turned by 90 degrees: (1, 0) becomes (0, 1), scaled by the
            // tangential acceleration.
            const Vec2 tangential{-radial.y * p.tangentialAcceleration, radial.x * p.tangentialAcceleration};
            const Vec2 acceleration = radial * p.radialAcceleration + tangential + description_.gravity;
            p.direction = p.direction + acceleration * dt;
            p.position = p.position + p.direction * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.radiusDelta * dt;
            const double a = p.angle * kToRadians;
            // The position is rebuilt from angle and radius at each step, so the starting place
            // given by emit() is replaced by the first one.
            p.position = description_.sourcePosition + Vec2{std::cos(a) * p.radius, std::sin(a) * p.radius};
        }
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                   p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
        p.size = std::max(0.0, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
}

void ParticleSystem::emit() {
    const ParticleDescription& d = description_;
    Particle p;
    // The lower limit keeps the life positive when the variance exceeds the value; the rates below
    // divide by it.
    p.timeToLive = std::max(spread(d.lifespan), 0.001);
    p.position =
        d.sourcePosition + Vec2{spread(0, d.sourcePositionVariance.x), spread(0, d.sourcePositionVariance.y)};
    // Both end colours are clamped before the rate is taken, so the fade runs between colours that
    // can be shown. Alpha going from 1 to 0 over 2 seconds changes by -0.5 a second.
    const ParticleDescription::Colour start{clampUnit(spread(d.startColor.r, d.startColorVariance.r)),
                                            clampUnit(spread(d.startColor.g, d.startColorVariance.g)),
                                            clampUnit(spread(d.startColor.b, d.startColorVariance.b)),
                                            clampUnit(spread(d.startColor.a, d.startColorVariance.a))};
    const ParticleDescription::Colour end{clampUnit(spread(d.finishColor.r, d.finishColorVariance.r)),
                                          clampUnit(spread(d.finishColor.g, d.finishColorVariance.g)),
                                          clampUnit(spread(d.finishColor.b, d.finishColorVariance.b)),
                                          clampUnit(spread(d.finishColor.a, d.finishColorVariance.a))};
    const double life = p.timeToLive;
    p.color = start;
    p.colorDelta = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};
    p.size = std::max(0.0, spread(d.startSize));
    // A finishing size of -1 keeps the starting size.
    const double endSize = d.finishSize.value == -1 ? p.size : std::max(0.0, spread(d.finishSize));
    // From size 8 to 3 over 2 seconds this is -2.5 a second; when the starting size is kept, it is
    // 0.
    p.sizeDelta = (endSize - p.size) / life;
    p.rotation = spread(d.startSpin);
    p.rotationDelta = (spread(d.finishSpin) - p.rotation) / life;
    const double angle = spread(d.angle);
    if (d.emitter == ParticleDescription::Emitter::Gravity) {
        const double speed = spread(d.speed);
        p.direction = {std::cos(angle * kToRadians) * speed, std::sin(angle * kToRadians) * speed};
        p.radialAcceleration = spread(d.radialAcceleration);
        p.tangentialAcceleration = spread(d.tangentialAcceleration);
    } else {
        // Radius particles start at the maximum radius and head for the minimum: from 100 to 20
        // over 2 seconds the radius changes by -40 a second.
        p.radius = spread(d.maxRadius);
        p.radiusDelta = (spread(d.minRadius) - p.radius) / life;
        p.angle = angle;
        p.degreesPerSecond = spread(d.rotatePerSecond);
    }
    particles_.push_back(p);
}

}  // namespace engine
