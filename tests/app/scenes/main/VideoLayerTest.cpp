/*
 * Plays the intro scene frame by frame and checks when its lines, captions and Skip button appear
 * and when the main scene takes over. Texts, film switch and platform are set before enter(), as
 * the scene starts its schedule on entry. A bare scene registered as MainScene makes the end
 * visible as a change of the running scene's name. Tutorial reports are counted among the URLs the
 * fake HTTP client was asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "app/app/MyApp.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/ServerCfg.h"
#include "app/config/WzCfg.h"
#include "app/config/resCfg.h"
#include "app/models/SwitchRecord.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/videoLayer.h"
#include "engine/media/TextLayout.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/VideoPlayer.h"
#include "support/FreshProcess.h"

using scene_test::SceneTest;

namespace {

class VideoLayerTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        resCfg::load("cn");
        serverCfg().statsUrl = "https://stats.test/";
        http = testing_support::fakes().http;
        registerClass<engine::Scene>("videoLayer",
                                     [](const nlohmann::json&) { return std::make_shared<videoLayer>(); });
        registerClass<engine::Scene>("MainScene",
                                     [](const nlohmann::json&) { return std::make_shared<engine::Scene>(); });
        // Leaves only the Skip title, so a test has no page lines or captions but those it adds.
        texts({});
    }

    // The language's texts: the Skip title and the given page lines and captions.
    static void texts(WzCfg::Table table) {
        // The table is taken by value so that the title can be added here and the callers list
        // only their own lines.
        table["skip"] = "Skip";
        WzCfg::instance().set("cn", std::move(table));
    }

    std::shared_ptr<videoLayer> enter() {
        app().enterScene("videoLayer");
        auto intro = std::dynamic_pointer_cast<videoLayer>(director().runningScene());
        // Turns the logged lines into failures, which tell why the scene did not start; the caller
        // then gets a null pointer.
        if (!intro)
            for (const auto& line : logged)
                ADD_FAILURE() << line;
        return intro;
    }

    std::string running() const { return director().runningSceneName(); }

    // The seconds until the main scene is entered, to the frame, within `limit` seconds.
    double secondsToMainScene(double limit) {
        // Counts from the moment of the call, so callers add the time they have already run. The
        // fraction of a frame at the end of the limit is dropped.
        const int frames = static_cast<int>(limit / kFrame);
        for (int i = 1; i <= frames; ++i) {
            runFrames(1);
            if (running() == "MainScene") return i * kFrame;
        }
        // Far from any expected time, so running into the limit fails the caller's comparison.
        return -1;
    }

    int tutorialReports(int step) const {
        const std::string part = "user/tutorial?";
        // The closing ampersand keeps step 1 from matching step 10. It also means the step must
        // not be the last parameter of the URL.
        const std::string stepPart = "&step=" + std::to_string(step) + "&";
        return static_cast<int>(std::count_if(
            http->requestedUrls().begin(), http->requestedUrls().end(), [&](const std::string& url) {
                return url.find(part) != std::string::npos && url.find(stepPart) != std::string::npos;
            }));
    }

    // Null until the intro has added the button, which the tests use to tell whether Skip is on
    // offer yet.
    static engine::Button* skipButton(engine::Node& scene) {
        for (const auto& child : scene.children())
            if (auto* button = dynamic_cast<engine::Button*>(child.get())) return button;
        return nullptr;
    }

    // Texts of the direct child labels in the order of the children, so the order in which lines
    // were added can be compared.
    static std::vector<std::string> labels(engine::Node& scene) {
        std::vector<std::string> shown;
        for (const auto& child : scene.children())
            if (auto* label = dynamic_cast<engine::Label*>(child.get())) shown.push_back(label->string());
        return shown;
    }

    std::shared_ptr<engine::FakeHttpClient> http;
};

TEST_F(VideoLayerTest, TextModeShowsTheLogoAndBothPagesThenEntersTheMainScene) {
    texts({{"video1Font1", "a1"},
           {"video1Font2", "a2"},
           {"video1Font3", "a3"},
           {"video2Font1", "b1"},
           {"video2Font2", "b2"}});
    auto intro = enter();
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->isVideoMode());
    EXPECT_EQ(tutorialReports(1), 1);
    // The logo takes 2.5 s; then the Skip button and the first line.
    runFor(2.4);
    EXPECT_EQ(skipButton(*intro), nullptr);
    EXPECT_TRUE(intro->playOrNo);
    // Now 2.6 s in, just past the logo's 2.5 s.
    runFor(0.2);
    ASSERT_NE(skipButton(*intro), nullptr);
    EXPECT_FALSE(intro->playOrNo);
    EXPECT_EQ(intro->clickNum, 1);
    EXPECT_EQ(labels(*intro), (std::vector<std::string>{"a1"}));
    const engine::Size screen = director().winSize();
    auto* first = intro->getChildByTag(1);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->position().x, screen.width / 2);
    EXPECT_DOUBLE_EQ(first->position().y, screen.height * 0.6);
    // Page 1 ends at 2.5 + 2.5 + 2.5 + 3 = 10.5 s; page 2 stands at 20 % of the width.
    runFor(7.8);
    // At 10.4 s the page is still complete: its lines came at 2.5, 5 and 7.5 s, and the last one
    // stays for 3 s.
    EXPECT_EQ(labels(*intro), (std::vector<std::string>{"a1", "a2", "a3"}));
    runFor(0.2);
    EXPECT_EQ(labels(*intro), (std::vector<std::string>{"b1"}));
    // Tag 1 now finds the first line of page 2, so the tags start again with each page.
    EXPECT_DOUBLE_EQ(intro->getChildByTag(1)->position().x, screen.width * 0.2);
    EXPECT_DOUBLE_EQ(intro->getChildByTag(1)->position().y, screen.height * 0.7);
    // Gives up the test's own hold on the scene before the director replaces it.
    intro.reset();
    // 10.5 + 2.5 + 3 + 0.5 = 16.5 s after entering.
    const double toMain = secondsToMainScene(10);
    // 2.4 + 0.2 + 7.8 + 0.2 = 10.6 s had run before the count began, so about 5.9 s should remain.
    EXPECT_NEAR(10.6 + toMain, 16.5, 2 * kFrame);
}

TEST_F(VideoLayerTest, MissingPageTextsEndThePagesAtOnce) {
    struct Case {
        const char* name;
        WzCfg::Table table;
        // From entering to the main scene; for the second row 2.5 + 3 + 0.5 = 6 s.
        double seconds;
    } cases[] = {
        // The logo, then the end: 2.5 + 0.5 s.
        {"no page", {}, 3.0},
        // No line 1 on page 1: straight to page 2, one line of 1.5 + 1.5 s.
        {"page 2 only", {{"video2Font1", "b1"}}, 6.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        texts(c.table);
        enter();
        EXPECT_NEAR(secondsToMainScene(20), c.seconds, 2 * kFrame);
    }
}

TEST_F(VideoLayerTest, TheShippedEnglishIntroReadsItsPagesInOrderOnTheDisplayAndEndsOnTime) {
    useEdition("pFeel");
    // Drops the texts set by the fixture, so the lines come from the shipped language files.
    WzCfg::instance().reset();
    const auto key = [](int page, int line) {
        return "video" + std::to_string(page) + "Font" + std::to_string(line);
    };
    std::vector<std::string> expected;
    double seconds = 2.5 + 0.5;  // the logo, and the end after the last line
    for (int page = 1; page <= 2; ++page) {
        int lines = 0;
        // Numbers are tried from 1 up to the first gap, so a line after a missing number would not
        // be expected.
        while (getIsExist(key(page, lines + 1)))
            expected.push_back(getlocal(key(page, ++lines)));
        ASSERT_GE(lines, 2) << "page " << page << " tells a few lines";
        // Each line takes 2.5 s and the last one 0.5 s more: three lines give 2.5 + 2.5 + 3 = 8 s.
        seconds += 2.5 * lines + 0.5;
    }

    auto intro = enter();
    ASSERT_NE(intro, nullptr);
    const engine::Size screen = director().winSize();
    std::vector<std::string> shown;
    // A label stays for many frames, so it is remembered by address and its text and position are
    // checked only when first seen.
    std::vector<const engine::Node*> seen;
    double toMain = -1;
    for (int frame = 1; frame <= static_cast<int>(60 / kFrame); ++frame) {
        runFrames(1);
        // Tested before the labels are read, so the loop stops on the very frame that changes the
        // scene.
        if (running() == "MainScene") {
            toMain = frame * kFrame;
            break;
        }
        for (const auto& child : intro->children()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (!label || std::find(seen.begin(), seen.end(), label) != seen.end()) continue;
            seen.push_back(label);
            shown.push_back(label->string());
            SCOPED_TRACE(label->string());
            EXPECT_GE(label->convertToWorldSpace({0, 0}).y, 0);
            // Measures each laid-out line by its own offset and width, so a wrapped text is
            // checked line by line against both screen edges.
            for (const engine::TextLine& line : label->layout().lines) {
                EXPECT_GE(label->convertToWorldSpace({line.x, 0}).x, 0) << line.text;
                EXPECT_LE(label->convertToWorldSpace({line.x + line.width, 0}).x, screen.width) << line.text;
            }
        }
        if (engine::Button* skip = skipButton(*intro)) {
            EXPECT_NE(skip->titleText(), "**");
            EXPECT_FALSE(skip->titleText().empty());
        }
    }
    EXPECT_EQ(shown, expected);
    EXPECT_NEAR(toMain, seconds, 2 * kFrame);
}

TEST_F(VideoLayerTest, SkipEndsTheIntroOnceAndReportsOnce) {
    texts({{"video1Font1", "a1"}, {"video1Font2", "a2"}});
    auto intro = enter();
    // Past the 2.5 s logo, so the button exists.
    runFor(3);
    engine::Button* skip = skipButton(*intro);
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(touch.tap(skip));
    EXPECT_FALSE(skip->isEnabled());
    // The result is ignored on purpose: what counts is that a tap on the disabled button adds no
    // second report.
    touch.tap(skip);
    EXPECT_EQ(tutorialReports(2), 1);
    EXPECT_TRUE(base().isWaitShown());
    intro.reset();
    EXPECT_NEAR(secondsToMainScene(2), 0.5, 2 * kFrame);
    // Asked again after the change of scene, to show that the normal end of the intro does not
    // report a second time.
    EXPECT_EQ(tutorialReports(2), 1);
}

TEST_F(VideoLayerTest, AFilmThatNeverPlaysFallsBackToTheMainScene) {
    SwitchRecord::instance().update({{"vedio", 1}});
    texts({{"videoTimeFont1", "c1"}});
    auto intro = enter();
    ASSERT_TRUE(intro->isVideoMode());
    ASSERT_NE(intro->videoPlayer, nullptr);
    // This build plays no film: the fallback enters the main scene 0.1 + 3 s after the scene is entered.
    EXPECT_EQ(videoLayer::filmPath(), "");
    // Stops 0.1 s before the fallback is due. The film never reported playing, so neither Skip nor
    // captions may have appeared.
    runFor(3.0);
    EXPECT_EQ(skipButton(*intro), nullptr);
    EXPECT_TRUE(labels(*intro).empty());
    intro.reset();
    EXPECT_NEAR(3.0 + secondsToMainScene(1), 3.1, 2 * kFrame);
    ASSERT_FALSE(audio->calls.empty());
    // The last sound call is the login music, so it was started no earlier than the other sounds.
    EXPECT_TRUE(audio->calls.back().starts_with("music ")) << audio->calls.back();
    EXPECT_NE(audio->calls.back().find("login_bg"), std::string::npos) << audio->calls.back();
}

TEST_F(VideoLayerTest, AFilmThatPlaysShowsSkipAndCaptionsAndEndsWhenStopped) {
    // Has to come before the scene is entered: on this platform filmPath() names a file, while in
    // the test above it is empty.
    PlatformManager::reload(engine::TargetPlatform::IPhone);
    SwitchRecord::instance().update({{"vedio", 1}});
    texts({{"videoTimeFont1", "c1"}, {"videoTimeFont2", "c2"}});
    auto intro = enter();
    EXPECT_EQ(videoLayer::filmPath(), "languageRes/cn/video.mp4");
    runFor(0.2);
    ASSERT_NE(intro->videoPlayer, nullptr);
    EXPECT_TRUE(intro->videoPlayer->isPlaying());
    EXPECT_FALSE(intro->playOrNo);
    engine::Button* skip = skipButton(*intro);
    ASSERT_NE(skip, nullptr);
    // The first caption 3.5 s after the film reported playing; the second after the first's 5 s.
    runFor(3.3);
    // 3.5 s after entering, but the film reported playing slightly later than that start, so the
    // caption is not due yet.
    EXPECT_TRUE(labels(*intro).empty());
    runFor(0.2);
    EXPECT_EQ(labels(*intro), (std::vector<std::string>{"c1"}));
    EXPECT_DOUBLE_EQ(intro->getChildByTag(videoLayer::kCaptionTag)->position().y,
                     director().winSize().height - 850);
    // Brings the clock to 8.7 s: the first caption's 5 s are over, and the fallback time of 3.1 s
    // is long past.
    runFor(5);
    EXPECT_EQ(labels(*intro), (std::vector<std::string>{"c2"}));
    // The fallback found the film playing and did nothing.
    EXPECT_EQ(running(), "videoLayer");

    ASSERT_TRUE(touch.tap(skip));
    runFrames(2);
    EXPECT_EQ(intro->videoPlayer, nullptr);
    intro.reset();
    // Two frames of the 0.5 s were spent before the count began, hence the wider tolerance of
    // three frames.
    EXPECT_NEAR(secondsToMainScene(2), 0.5, 3 * kFrame);
    EXPECT_EQ(tutorialReports(2), 1);
}

}  // namespace
