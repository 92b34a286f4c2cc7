/*
 * Plays music and effects through AudioManger and compares what reaches a recording back end, as
 * lines such as "effect audio/click.m4a once". The two settings switches are handed in as
 * callbacks, so a test chooses on, off or absent before it plays anything. Sound names are turned
 * into files by one table, and moves between scenes into music by another. Refused or broken input
 * is checked by what stays unplayed and what is logged.
 */
#include <gtest/gtest.h>

#include "ResFixture.h"

using Strings = std::vector<std::string>;

namespace {

class AudioTest : public ResFixture {
  protected:
    // Bound once, while the fixture is built. A test that calls AudioManger::reset() has to fetch
    // instance() again instead of going on through this reference.
    AudioManger& manager = AudioManger::instance();

    // Replaces both switches at once. The values are captured by copy, since the callbacks outlive
    // this call; nullopt stands for a setting that is absent.
    void switches(std::optional<long long> music, std::optional<long long> effects) {
        manager.setSwitches([music] { return music; }, [effects] { return effects; });
    }
};

}  // namespace

TEST_F(AudioTest, MusicForEachMove) {
    struct Case {
        std::string previous, target;
        Strings calls;
    };
    const std::vector<Case> cases = {
        {"challenge", "MainScene", {"music audio/home.m4a loop"}},
        {"MainScene", "challenge", {"music audio/challenge2.m4a loop"}},
        {"LoginScene", "ChooseUserPic", {"music audio/home.m4a loop"}},
        {"LoginScene", "MainScene", {"music audio/home.m4a loop"}},
        {"MainScene", "LoginScene", {"music audio/login_bg.m4a loop"}},
        {"challenge", "BattleScene", {"music audio/battle_bg.m4a loop"}},
        // A battle entered from a place the table does not name, and left for one.
        {"arena", "BattleScene", {"music audio/battle_bg.m4a loop"}},
        {"BattleScene", "BattleScene", {"music audio/battle_bg.m4a loop"}},
        {"BattleScene", "arena", {"music audio/home.m4a loop"}},
        {"BattleScene", "challenge", {"music audio/challenge2.m4a loop"}},
        // A move nobody knows leaves the music alone.
        {"arena", "shop", {}},
        {"ChooseUserPic", "LoginScene", {}},
    };
    switches(1, 0);
    for (const auto& c : cases) {
        audio->calls.clear();
        manager.playBgmByTarget(c.previous, c.target);
        EXPECT_EQ(audio->calls, c.calls) << c.previous << " -> " << c.target;
    }
}

TEST_F(AudioTest, MusicSwitchOffStopsWhatTheLoginScreenStarted) {
    switches(std::nullopt, std::nullopt);
    // justPlayMusic ignores the switch: with both settings absent login_bg still starts, while
    // playMusic is refused and leaves login_bg running.
    manager.justPlayMusic("login_bg", true);
    EXPECT_EQ(audio->music, "audio/login_bg.m4a");
    manager.playMusic("home", true);
    EXPECT_EQ(audio->music, "audio/login_bg.m4a");
    switches(0, 1);
    // The move asks for home, but with music at 0 the running piece is stopped. Merely refusing
    // home would leave login_bg playing in MainScene.
    manager.playBgmByTarget("LoginScene", "MainScene");
    EXPECT_EQ(audio->calls, (Strings{"music audio/login_bg.m4a loop", "stop"}));
    EXPECT_EQ(audio->music, "");
}

TEST_F(AudioTest, SwitchesGateMusicAndEffectsOnlyAtOne) {
    // Only 1 counts as on, so 2 is as silent as 0 or an absent setting, and neither switch affects
    // the other.
    const std::vector<std::optional<long long>> values = {std::nullopt, 0, 1, 2};
    for (auto music : values) {
        for (auto effects : values) {
            switches(music, effects);
            audio->calls.clear();
            manager.playMusic("home", false);
            manager.playSound("click");
            manager.playSkillSound("1903");
            Strings expected;
            if (music == 1) expected.push_back("music audio/home.m4a once");
            if (effects == 1) {
                expected.push_back("effect audio/click.m4a once");
                expected.push_back("effect audio/skill/1903.mp3 once");
            }
            EXPECT_EQ(audio->calls, expected) << music.value_or(-1) << " " << effects.value_or(-1);
        }
    }
    // Before the settings are read at all, both are off.
    AudioManger::reset();
    audio->calls.clear();
    AudioManger::instance().playSound("click");
    AudioManger::instance().playMusic("home", true);
    EXPECT_TRUE(audio->calls.empty());
}

TEST_F(AudioTest, ShipSoundsFollowTheShipId) {
    // Parity picks the sound: 80600 gives fire1, 80601 fire2. In C++ -3 % 2 is -1, so comparing
    // the remainder with 1 would miss an odd negative id.
    const std::vector<std::pair<long long, std::string>> fire = {
        {80600, "fire1"}, {80601, "fire2"}, {0, "fire1"}, {-3, "fire2"}};
    // The id modulo 3 picks the sound: 3 gives 0 and hit1, 4 gives 1 and hit2, 5 gives 2 and hit3.
    // In C++ -1 % 3 is -1, which has to be brought up to 2 for hit3.
    const std::vector<std::pair<long long, std::string>> hit = {
        {5, "hit3"}, {3, "hit1"}, {4, "hit2"}, {-1, "hit3"}};
    switches(0, 1);
    for (const auto& [id, sound] : fire) {
        audio->calls.clear();
        manager.playTankFire(id);
        EXPECT_EQ(audio->calls, Strings{"effect audio/" + sound + ".m4a once"}) << id;
    }
    for (const auto& [id, sound] : hit) {
        audio->calls.clear();
        manager.playTankHit(id);
        EXPECT_EQ(audio->calls, Strings{"effect audio/" + sound + ".mp3 once"}) << id;
    }
}

TEST_F(AudioTest, UnknownNamesAndUnsafeSkillIdsPlayNothing) {
    switches(1, 1);
    manager.playSound("no_such_sound", true);
    manager.playMusic("no_such_music", true);
    manager.playSkillSound("../../config/x");
    manager.playSkillSound("");
    manager.playSound("tank_dead", true);
    EXPECT_EQ(audio->calls, Strings{"effect audio/tank_dead.m4a loop"});
    EXPECT_EQ(logged.size(), 4u);
}

TEST_F(AudioTest, BrokenTablesLeaveTheGameSilentButRunning) {
    // Written before the first play call, since the tables have to be read after this point for
    // the broken copies to be seen.
    temp.write("config/audioCfg.json", "{ not json");
    temp.write("config/bgmCfg.json", "[1, 2]");
    switches(1, 1);
    manager.playSound("click");
    manager.playBgmByTarget("MainScene", "challenge");
    EXPECT_TRUE(audio->calls.empty());
    ASSERT_GE(logged.size(), 2u);
    EXPECT_EQ(logged[0], "audioCfg: config/audioCfg.json is not a JSON object; every sound is silent");
}

TEST_F(AudioTest, SoundTableMapsNamesToPackagedFiles) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"homeBg", "audio/home_bg.m4a"},
        {"fight_vs", "audio/Fight_VS.m4a"},
        {"fire_miss", "audio/miss.m4a"},
        {"getreward", "audio/baoxianglingjiang.m4a"},
        {"drafting", "audio/soundeffect/drafting.aac"},
        {"takeCard10", "audio/soundeffect/takeCard10.m4a"},
        {"SkilFont", "audio/skill/skilFontAudio.mp3"},
        {"womenSay", "audio/women.mp3"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(audioCfg::instance().file(name), file) << name;
    // An unlisted name has no file; no path is made up from the name.
    EXPECT_EQ(audioCfg::instance().file("Button"), std::nullopt);
}
