/*
 * Checks the two audio back ends: the silent one, which only records what it was asked to play,
 * and the mixer, which plays through SDL. The mixer is opened under a driver chosen by the
 * SDL_AUDIODRIVER environment variable, so that variable has to be set before `open` is called.
 * Sound files are built in memory and written to a temporary resource root, and log lines are
 * collected to count how often a failure is reported. Where the machine does not suit a mixer
 * test, it skips itself.
 */
#include "engine/media/AudioMixerEngine.h"
#include "engine/media/AudioSilentEngine.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using engine::AudioEngine;
using engine::AudioMixerEngine;
using engine::AudioSilentEngine;

namespace {

// A second of 16-bit mono silence as a WAV file.
std::string wav() {
    const std::uint32_t rate = 22050, samples = rate;
    std::string data;
    // Writes the low `bytes` bytes of a number, lowest first, as WAV requires: 22050 is 0x5622, so
    // four bytes come out as 22 56 00 00.
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            data.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    data += "RIFF";
    // The RIFF size counts everything after its own field: 4 bytes for "WAVE", 24 for the format
    // chunk, 8 for the data chunk's header, then the samples. With 22050 samples of two bytes that
    // is 36 + 44100 = 44136.
    put(36 + samples * 2, 4);
    data += "WAVEfmt ";
    // The format fields have a fixed order: chunk length, PCM, one channel, samples per second,
    // bytes per second, bytes per sample frame, bits per sample. A change of sample width must be
    // carried through the last three and the data sizes.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    data += "data";
    put(samples * 2, 4);
    data.append(samples * 2, '\0');
    return data;
}

}  // namespace

// What the process writes to its standard error while `run` runs.
template <class Run>
std::string standardErrorOf(Run run) {
    // Redirects the file descriptor itself, so text that a C library writes directly is caught
    // too; swapping the buffer of `std::cerr` would miss it.
    testing_support::TempDir dir;
    const auto file = dir.write("stderr.txt", "");
    std::fflush(stderr);
    // Keeps a second descriptor for the real standard error, the only way back once `dup2` has
    // replaced it.
    const int saved = dup(STDERR_FILENO);
    const int into = ::open(file.c_str(), O_WRONLY);
    dup2(into, STDERR_FILENO);
    run();
    // Flushes before switching back, or text still buffered would go to the real standard error
    // and be missing from the result.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(into);
    close(saved);
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Audio, AMachineWithoutASoundCardGetsTheClientsOneLineAndNoneOfTheSoundLibrarys) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the pointer from `getenv` may no longer be valid after `setenv`
    // changes the variable.
    const std::string before = driver ? driver : "";
    // ALSA, which SDL falls back on where no sound server runs, prints a line for every device name it
    // tries when there is no card.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::vector<std::string> logged;
    engine::Log::setSink([&](const std::string& line) { logged.push_back(line); });
    std::shared_ptr<AudioMixerEngine> audio;
    const std::string printed = standardErrorOf([&] { audio = AudioMixerEngine::open(); });
    // Put back before any check or skip can leave the test, so later tests see the original
    // driver. An empty `before` stands for an unset variable.
    before.empty() ? unsetenv("SDL_AUDIODRIVER") : setenv("SDL_AUDIODRIVER", before.c_str(), 1);

    // Comes before the skip, so a machine with a sound card must also print nothing.
    EXPECT_EQ(printed, "");
    if (audio) GTEST_SKIP() << "this machine has a sound card";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("sound is off"), std::string::npos) << logged[0];
}

TEST(Audio, TheSilentEngineKeepsWhatWasAskedFor) {
    AudioSilentEngine audio;
    audio.playMusic("audio/login_bg.m4a", true);
    EXPECT_EQ(audio.musicFile(), "audio/login_bg.m4a");
    EXPECT_TRUE(audio.musicLoops());
    audio.playMusic("audio/home.m4a", false);
    EXPECT_EQ(audio.musicFile(), "audio/home.m4a");
    audio.stopMusic();
    EXPECT_EQ(audio.musicFile(), "");

    audio.playEffect("audio/click.m4a");
    // While paused, an effect is dropped for good but music is remembered. Of the three effects
    // asked for here only the two clicks are counted, while `musicFile` already names the new
    // music before the resume.
    audio.pauseAll();
    audio.playEffect("audio/win.m4a");  // not started while the app is away
    audio.playMusic("audio/home.m4a", true);
    EXPECT_EQ(audio.musicFile(), "audio/home.m4a");
    audio.resumeAll();
    audio.playEffect("audio/click.m4a");
    EXPECT_EQ(audio.effectsPlayed(), (std::vector<std::string>{"audio/click.m4a", "audio/click.m4a"}));
    EXPECT_FALSE(audio.paused());

    // This test installs no engine, so `current` must hand out a silent one by itself.
    EXPECT_NE(dynamic_cast<AudioSilentEngine*>(&AudioEngine::current()), nullptr);
}

TEST(Audio, TheMixerPlaysOverlappingEffectsAndIsSilentForMissingFiles) {
    // SDL's dummy driver mixes without a sound card, so the real back end runs headless here.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = AudioMixerEngine::open();
    if (!audio) GTEST_SKIP() << "SDL has no dummy audio driver here";
    testing_support::TempDir dir;
    dir.write("audio/click.wav", wav());
    dir.write("audio/music.wav", wav());
    dir.write("audio/broken.wav", "not a sound");
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(dir.path());
    std::vector<std::string> logged;
    engine::Log::setSink([&](const std::string& line) { logged.push_back(line); });

    // The clip lasts one second, so the first copy is still sounding when the second starts and
    // both are counted.
    audio->playEffect("audio/click.wav");
    audio->playEffect("audio/click.wav");
    EXPECT_EQ(audio->activeEffects(), 2);
    audio->playEffect("audio/missing.wav");
    audio->playEffect("audio/missing.wav");
    audio->playEffect("audio/broken.wav");
    EXPECT_EQ(audio->activeEffects(), 2);
    // Three failed requests give two lines: the missing file was asked for twice but reported
    // once, and the broken one adds its own.
    EXPECT_EQ(logged.size(), 2u) << "each unplayable file is reported once";

    audio->playMusic("audio/music.wav", true);
    EXPECT_TRUE(audio->musicSounding());
    audio->pauseAll();
    // An effect asked for during the pause is not started, so the count stays at the two clicks
    // from before.
    audio->playEffect("audio/click.wav");
    EXPECT_EQ(audio->activeEffects(), 2);
    audio->resumeAll();
    audio->stopMusic();
    EXPECT_FALSE(audio->musicSounding());
    audio->playMusic("audio/broken.wav", true);
    EXPECT_FALSE(audio->musicSounding());
    audio->playMusic("audio/missing.ogg", true);
    EXPECT_FALSE(audio->musicSounding());
    // The requested name is kept even though nothing sounds, so `musicFile` tells what was asked
    // for and `musicSounding` whether it plays.
    EXPECT_EQ(audio->musicFile(), "audio/missing.ogg");
    // The two failed music requests bring the count from 2 to 4, although broken.wav had already
    // been reported as an effect.
    EXPECT_EQ(logged.size(), 4u);
    audio->stopAllEffects();
    EXPECT_EQ(audio->activeEffects(), 0);
}
