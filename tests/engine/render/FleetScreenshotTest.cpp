// The fleet program writes a screenshot of its last frame at exit, with no display needed.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

// The build passes the folder in as a macro, so the tests run the program from that build.
const std::string kProgram = std::string(FLEET_BINARY_DIR) + "/fleet";

// An exit code of -1 means that the program could not be started or did not exit normally.
struct FleetRun {
    int exitCode = -1;
    std::string out;
};

// Runs fleet in `environment` (by default: no display, whatever the test's own environment has).
FleetRun runFleetIn(const std::string& environment, const testing_support::TempDir& data,
                    const std::string& arguments) {
    // The shell splits this line at spaces, which lets one string carry several arguments; paths
    // must therefore hold no spaces. Error output joins the normal output, so failed checks can
    // print both.
    const std::string command = "env " + environment + " " + kProgram + " --data-dir " +
                                data.path().string() + " " + arguments + " 2>&1";
    FleetRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads until the program closes its output, so it can't block on a full pipe while pclose
    // waits for it.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Removes both display variables, so no window can open even when the tests run on a desktop.
int runFleet(const testing_support::TempDir& data, const std::string& arguments) {
    return runFleetIn("-u DISPLAY -u WAYLAND_DISPLAY", data, arguments).exitCode;
}

// A fatal check here leaves only this helper, not the test that called it. The default size is the
// portrait canvas.
void expectCanvasPng(const std::filesystem::path& shot, int width = 640, int height = 960) {
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, width);
    EXPECT_EQ(image->h, height);
    SDL_FreeSurface(image);
}

TEST(FleetScreenshot, AHeadlessRunWritesThePngOfItsLastFrame) {
    ASSERT_TRUE(std::filesystem::exists(kProgram)) << "build the fleet program before its tests";
    testing_support::TempDir data;
    const auto shot = data.path() / "out.png";
    ASSERT_EQ(runFleet(data, "--headless --seconds 1 --screenshot " + shot.string()), 0);
    expectCanvasPng(shot);
}

TEST(FleetScreenshot, AWindowedRunShowsItsFramesAndWritesTheScreenshotToo) {
    testing_support::TempDir data;
    const auto shot = data.path() / "window.png";
    // SDL's display-less video driver stands in for a desktop. Its start leaves allocations of the
    // system's message bus behind, which are no fault of the program's.
    FleetRun run = runFleetIn("DISPLAY=:0 SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0", data,
                              "--seconds 0.5 --window-scale 0.5 --screenshot " + shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The word would show that the program had fallen back to a run without a window.
    EXPECT_EQ(run.out.find("headless"), std::string::npos) << run.out;
    // The scale of 0.5 shrinks the window only; the screenshot keeps the full 640 x 960.
    expectCanvasPng(shot);
}

TEST(FleetScreenshot, ALandscapeWindowSizeGivesTheDisplayAndTheScreenshotItsShape) {
    testing_support::TempDir data;
    const auto shot = data.path() / "wide.png";
    ASSERT_EQ(runFleet(data, "--headless --seconds 1 --window-size 1125x750 --screenshot " + shot.string()),
              0);
    expectCanvasPng(shot, 1125, 750);
    // Each is refused with code 2: a zero side, a missing height, letters, a third part, a side
    // too large and a negative one.
    for (const char* size : {"0x750", "1125", "1125x", "axb", "1125x750x2", "9000x750", "-640x960"})
        EXPECT_EQ(runFleet(data, std::string("--headless --seconds 0 --window-size ") + size), 2) << size;
}

// Code 1 stands for a run that failed, here on a screenshot folder that does not exist, and code 2
// for an argument that was refused.
TEST(FleetScreenshot, FailuresAndBadScalesExitWithTheirCodes) {
    ASSERT_TRUE(std::filesystem::exists(kProgram));
    testing_support::TempDir data;
    EXPECT_EQ(runFleet(data, "--headless --seconds 0 --screenshot " +
                                 (data.path() / "no/such/folder/out.png").string()),
              1);
    for (const char* scale : {"0", "-1", "abc", "100"})
        EXPECT_EQ(runFleet(data, std::string("--headless --seconds 0 --window-scale ") + scale), 2) << scale;
    // Without a display the window gives way to a headless run.
    EXPECT_EQ(runFleet(data, "--seconds 0 --window-scale 0.5"), 0);
}

}  // namespace
