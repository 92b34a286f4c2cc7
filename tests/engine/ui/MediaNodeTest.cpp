/*
 * Runs particle emitters and video players through the frame loop and checks what they hold or
 * report after a known number of frames. Files are written into a temporary resource root first,
 * then the node is created from them, added to the scene and advanced with touch.runFrames. Sixty
 * frames make one second, so frame counts are chosen just before or after a lifespan or duration
 * ends. Video events gathered by a listener arrive on a later frame, not inside the call that
 * causes them.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VideoPlayer.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class MediaNodeTest : public ui_test::UiTest {
  protected:
    // The base set-up goes first, so the root and the seed chosen here are the ones in force when
    // the test starts. The fixed seed makes random particle values repeat from run to run.
    void SetUp() override {
        UiTest::SetUp();
        FileUtils::instance().setResourceRoot(dir.path());
        Random::current().seed(7);
    }

    // Builds an emitter description in which every number is a real, maxParticles included. The
    // texture is a bare file name, to be looked up beside the plist. The three parameters decide
    // the timing: the emission rate is maxParticles divided by the lifespan.
    static std::string particlePlist(int maxParticles, double lifespan, double duration) {
        auto real = [](const char* key, double v) {
            return std::string("<key>") + key + "</key><real>" + std::to_string(v) + "</real>";
        };
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + real("maxParticles", maxParticles) +
               real("particleLifespan", lifespan) + real("duration", duration) + real("emitterType", 0) +
               real("angle", 90) + real("speed", 100) + real("gravityy", -50) +
               real("startParticleSize", 20) + real("finishParticleSize", -1) + real("startColorAlpha", 1) +
               real("finishColorAlpha", 0) + real("blendFuncSource", 770) + real("blendFuncDestination", 1) +
               "<key>textureFileName</key><string>spark.png</string></dict></plist>";
    }

    // GoogleTest builds a new fixture for each test, so files written by one test are not there
    // for the next.
    testing_support::TempDir dir;
};

TEST_F(MediaNodeTest, ParticlesAreEmittedFromTheDescriptionAndMoveWithTheEmitter) {
    dir.write("ccs/Particle/fire.plist", particlePlist(50, 1, -1));
    auto system = ParticleSystem::create("ccs/Particle/fire.plist");
    // The texture name is joined to the folder of the plist, not to the resource root. The picture
    // itself is never written; only its path is checked.
    EXPECT_EQ(system->texturePicture(), "ccs/Particle/spark.png");
    EXPECT_EQ(system->blendDestination(), 1);
    system->setPosition(100, 100);
    ParticleSystem* s = add(std::move(system));
    touch.runFrames(30);
    // 50 a second for half a second, rising from the emitter's origin.
    EXPECT_NEAR(static_cast<double>(s->particleCount()), 25, 1);
    // Taken by value, because the comparison after the emitter has moved needs the old position.
    // At most half a second old and launched straight up at 100, it has risen 50 at most, less
    // with gravity pulling down, so 60 is a safe ceiling.
    const Particle first = s->particles().front();
    EXPECT_NEAR(first.position.x, 0, 1e-9);
    EXPECT_GT(first.position.y, 0);
    EXPECT_LT(first.position.y, 60);
    // The described finish size is -1, which keeps the particle at its start size of 20 instead of
    // shrinking it.
    EXPECT_EQ(first.size, 20);
    EXPECT_LT(first.color4B().a, 255);
    // Particles live in the emitter's space: moving it takes them along unchanged.
    s->setPosition(400, 400);
    EXPECT_EQ(s->particles().front().position, first.position);
    // Never more than the description allows, and each lives its lifespan.
    touch.runFrames(120);
    EXPECT_LE(s->particleCount(), 50u);
    s->stopSystem();
    // Seventy frames outlast the lifespan of sixty, so even a particle born just before the stop
    // is gone.
    touch.runFrames(70);
    EXPECT_EQ(s->particleCount(), 0u);
}

TEST_F(MediaNodeTest, AnEmitterWithADurationStopsEmitting) {
    dir.write("short.plist", particlePlist(100, 0.5, 0.2));
    ParticleSystem* s = add(ParticleSystem::create("short.plist"));
    // Emission ends after 0.2 s, or 12 frames, while the first particles live until frame 30. At
    // frame 20 the emitter is therefore idle but not empty; 40 frames later the last ones, due to
    // end near frame 42, have gone too.
    touch.runFrames(20);
    EXPECT_FALSE(s->isActive());
    EXPECT_GT(s->particleCount(), 0u);
    touch.runFrames(40);
    EXPECT_EQ(s->particleCount(), 0u);
    s->resetSystem();
    EXPECT_TRUE(s->isActive());
}

TEST_F(MediaNodeTest, AMissingOrBrokenDescriptionGivesAStandInEmitterNamedOnce) {
    // The key has no value and the plist is never closed. The loop treats this file and one that
    // does not exist alike.
    dir.write("broken.plist", "<plist><dict><key>maxParticles</key></dict>");
    for (const char* file : {"ccs/Particle/none.plist", "broken.plist"}) {
        ParticleSystem* s = add(ParticleSystem::create(file));
        touch.runFrames(120);
        EXPECT_TRUE(s->isActive()) << file;
        // A few small dots close to the emitter's place, untinted so that the node's colour shows.
        EXPECT_GT(s->particleCount(), 0u) << file;
        EXPECT_LE(s->particleCount(), 6u) << file;
        for (const Particle& p : s->particles()) {
            EXPECT_LT(std::hypot(p.position.x, p.position.y), 50) << file;
            EXPECT_LE(p.size, 10) << file;
            EXPECT_EQ(p.color4B().r, 255) << file;
            EXPECT_EQ(p.color4B().b, 255) << file;
        }
        // Exactly one log line per file: creating a second emitter from the same file, as happens
        // next, must not add another.
        EXPECT_EQ(logsMentioning(file), 1) << file;
        add(ParticleSystem::create(file));
        EXPECT_EQ(logsMentioning(file), 1) << "told once: " << file;
        // Its screen stops and starts it like any other.
        s->stopSystem();
        touch.runFrames(120);
        EXPECT_EQ(s->particleCount(), 0u) << file;
    }
}

TEST_F(MediaNodeTest, VideoReportsItsStatesOnTheFrameLoop) {
    // The content is no real film: the player only needs the file to exist, and the running time
    // comes from setDuration.
    dir.write("languageRes/en/video.mp4", "film");
    std::vector<VideoPlayer::EventType> events;
    auto video = VideoPlayer::create({640, 750});
    video->setKeepAspectRatioEnabled(true);
    video->setFileName("languageRes/en/video.mp4");
    video->setDuration(2);
    video->addEventListener([&events](VideoPlayer&, VideoPlayer::EventType e) { events.push_back(e); });
    VideoPlayer* v = add(std::move(video));
    using E = VideoPlayer::EventType;
    v->play();
    // play() only queues its report; the listener hears it on the next frame.
    EXPECT_TRUE(events.empty());
    touch.runFrames(1);
    EXPECT_EQ(events, (std::vector<E>{E::Playing}));
    touch.runFrames(30);
    v->pause();
    touch.runFrames(60);
    v->resume();
    // The 60 paused frames do not count. Of the 120 frames that 2 seconds take, 1 + 30 + 85 = 116
    // have now been played, so the film still runs; ten more carry it past the end.
    touch.runFrames(85);
    EXPECT_TRUE(v->isPlaying());
    touch.runFrames(10);
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(events, (std::vector<E>{E::Playing, E::Paused, E::Playing, E::Completed}));
    events.clear();
    v->play();
    v->stop();
    touch.runFrames(1);
    // Starting and stopping within one frame still gives both reports, in the order of the calls.
    EXPECT_EQ(events, (std::vector<E>{E::Playing, E::Stopped}));
}

TEST_F(MediaNodeTest, AFilmThatCannotBeFoundNeverPlays) {
    std::vector<VideoPlayer::EventType> events;
    auto video = VideoPlayer::create({640, 750});
    video->setFileName("languageRes/xx/video.mp4");
    video->addEventListener([&events](VideoPlayer&, VideoPlayer::EventType e) { events.push_back(e); });
    VideoPlayer* v = add(std::move(video));
    v->play();
    touch.runFrames(60);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(v->isPlaying());
    // Removed while a report waits: the report never comes.
    dir.write("languageRes/xx/video.mp4", "film");
    v->play();
    // The node may be destroyed here, since the test gave its own reference away, so `v` is not
    // used afterwards.
    v->removeFromParent();
    touch.runFrames(5);
    EXPECT_TRUE(events.empty());
}

}  // namespace
