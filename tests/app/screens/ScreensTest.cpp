// Every screen of the client, opened one after another in one client over the main scene, headless and
// against the loopback test server, as `--open` opens it with the sample arguments of its opener
// (`fleet --list-openers`): none may fail to open, throw or write an error line, and none may show a text
// that a person of the English edition cannot read (ScreenReading). The server plays the scenario whose
// account also runs the activities that the default one lacks (the training, the victorious general, the
// ship collection, the medal sale, the lucky plate and the parade), so that their pages show data too.

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ScreenReading.h"
#include "ScreensClient.h"
#include "ScreensPending.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpen.h"
#include "app/scenes/MainScene.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/TestServerProcess.h"

namespace screens_test {
namespace {

// The classes the screens are not opened for, each with its reason.
const std::map<std::string, std::string> kNotOpened = {
    {"BaseUi", "the base of every screen, made from a layout path: its texts are its layout's own"},
    {"BaseDialog", "the base of every dialog, made from a layout path"},
    {"BaseListViewCellUi", "the base of list cells, made from a layout path"},
    {"BasePageViewCellUi", "the base of page cells, made from a layout path"},
    {"JoinAllianceDialog", "its layout does not exist; the alliance entry opens the join list in its place"},
    {"MainLoadingScene", "the start-up loader: it starts the client over"},
    {"LoginScene", "the login: it ends the session the screens are opened in"},
    {"MainScene", "the scene every screen opens over; read once before them"},
};

constexpr double kOpenSeconds = 20;
// Long enough for a list to build its cells and a reply to arrive after the screen shows.
constexpr double kSettleSeconds = 1;

// The beginnings of the log lines that tell of no fault, each with its reason.
const std::vector<std::pair<std::string, std::string>> kQuietLines = {
    {"picture ", "a missing picture: no art ships, its placeholder shows"},
    {"particle description ", "a missing particle description: no art ships"},
    {"tips: ", "a toast, which the screen's texts are read with"},
    {"ArenaLuckyRankCellUi1: holder ", "each cell of the lucky ranking prints a line when built"},
    {"ArenaLuckyRankCellUi2: rank ", "each cell of the lucky ranking prints a line when built"},
};

bool isErrorLine(const std::string& line) {
    for (const auto& [start, reason] : kQuietLines)
        if (line.rfind(start, 0) == 0) return false;
    return true;
}

std::map<std::string, std::string> englishTexts() {
    std::ifstream in(FLEET_SOURCE_DIR "/res/config/language/en.json");
    std::stringstream text;
    text << in.rdbuf();
    std::map<std::string, std::string> texts;
    const auto decoded = engine::decodeJson(text.str());
    if (!decoded) return texts;
    for (const auto& [key, value] : decoded->items())
        if (value.is_string()) texts[key] = value.get<std::string>();
    return texts;
}

struct ClassReport {
    std::string className;
    std::vector<std::string> problems;
    std::vector<Finding> findings;
};

class ScreensRun {
  public:
    explicit ScreensRun(ScreensClient& client)
        : client_(client), reading_(englishTexts(), engine::Director::instance().winSize()) {}

    // The children of the main scene before any screen opens; what comes after belongs to a screen.
    void settle() {
        client_.runFor(kSettleSeconds);
        const auto scene = engine::Director::instance().runningScene();
        base_.clear();
        for (const auto& child : scene->children())
            base_.insert(child.get());
        client_.takeLines();
    }

    ClassReport readMainScene() {
        ClassReport report{MainScene::kName, {}, {}};
        report.findings = reading_.read(*engine::Director::instance().runningScene());
        return report;
    }

    ClassReport open(const DevOpen::Listed& listed) {
        ClassReport report{listed.className, {}, {}};
        std::string error;
        auto open = DevOpen::parse(listed.value, error);
        if (!open) {
            report.problems.push_back("refused: " + error);
            return report;
        }
        const auto step = open->step();
        bool done = false;
        for (double waited = 0; waited < kOpenSeconds && !done; waited += ScreensClient::kFrame) {
            DevDriver::Progress progress = DevDriver::Progress::Failed;
            try {
                progress = step(waited == 0 ? 0 : ScreensClient::kFrame, error);
            } catch (const std::exception& e) {
                error = std::string("an exception: ") + e.what();
            }
            if (progress == DevDriver::Progress::Failed) {
                report.problems.push_back("not opened: " + error);
                break;
            }
            done = progress == DevDriver::Progress::Done;
            if (!done) frame(report);
        }
        if (!done && report.problems.empty()) report.problems.push_back("not opened in time");
        if (done) {
            for (double passed = 0; passed < kSettleSeconds; passed += ScreensClient::kFrame)
                frame(report);
            read(report);
        }
        for (const auto& line : client_.takeLines())
            if (isErrorLine(line)) report.problems.push_back("logged: " + line);
        close(report);
        return report;
    }

  private:
    void frame(ClassReport& report) {
        try {
            client_.runFrame();
        } catch (const std::exception& e) {
            report.problems.push_back(std::string("an exception: ") + e.what());
        }
    }

    void read(ClassReport& report) {
        auto& director = engine::Director::instance();
        const auto scene = director.runningScene();
        if (!scene) return;
        if (director.runningSceneName() != MainScene::kName) {
            report.findings = reading_.read(*scene);
            return;
        }
        for (const auto& child : scene->children()) {
            if (base_.count(child.get())) continue;
            for (auto& finding : reading_.read(*child))
                report.findings.push_back(std::move(finding));
        }
    }

    // Back to the main scene as it stood before the screen.
    void close(ClassReport& report) {
        auto& director = engine::Director::instance();
        BaseDialog::closeAllDialog();
        while (director.coveredSceneCount() > 0) {
            director.popScene();
            frame(report);
        }
        if (director.runningSceneName() != MainScene::kName) {
            report.problems.push_back("left the main scene for " + director.runningSceneName());
            director.enterScene(MainScene::kName);
            for (int i = 0; i < 120 && director.runningSceneName() != MainScene::kName; ++i)
                frame(report);
            settle();
            return;
        }
        const auto scene = director.runningScene();
        std::vector<engine::Node*> added;
        for (const auto& child : scene->children())
            if (!base_.count(child.get())) added.push_back(child.get());
        for (auto* child : added)
            child->removeFromParent();
        for (int i = 0; i < 3; ++i)
            frame(report);
        client_.takeLines();
    }

    ScreensClient& client_;
    ScreenReading reading_;
    std::set<const engine::Node*> base_;
};

std::string describe(const std::vector<ClassReport>& reports) {
    std::map<std::string, int> kinds;
    std::ostringstream out;
    for (const auto& report : reports) {
        if (report.problems.empty() && report.findings.empty()) continue;
        out << report.className << ":\n";
        for (const auto& problem : report.problems) {
            out << "  " << problem << "\n";
            ++kinds[problem.substr(0, problem.find(':'))];
        }
        for (const auto& finding : report.findings) {
            out << "  " << kindName(finding.kind) << ": " << finding.detail << "\n";
            ++kinds[kindName(finding.kind)];
        }
    }
    out << "findings by kind:\n";
    for (const auto& [kind, count] : kinds)
        out << "  " << kind << ": " << count << "\n";
    return out.str();
}

// What of a screen's report the pending lists do not excuse, and each listed kind it no longer shows.
std::string unexpected(const ClassReport& report) {
    std::ostringstream out;
    for (const auto& pending : pendingFindings()) {
        if (!pending.classes.count(report.className)) continue;
        if (std::none_of(report.findings.begin(), report.findings.end(),
                         [&](const Finding& f) { return f.kind == pending.kind; }))
            out << "  listed as pending for " << kindName(pending.kind) << " (" << pending.reason
                << "), but shows none\n";
    }
    for (const auto& finding : report.findings) {
        const bool excused =
            std::any_of(pendingFindings().begin(), pendingFindings().end(), [&](const Pending& pending) {
                return pending.kind == finding.kind && pending.classes.count(report.className);
            });
        if (!excused) out << "  " << kindName(finding.kind) << ": " << finding.detail << "\n";
    }
    const bool linesExcused =
        std::any_of(pendingLines().begin(), pendingLines().end(),
                    [&](const PendingLines& p) { return p.classes.count(report.className); });
    bool logged = false;
    for (const auto& problem : report.problems) {
        const bool line = problem.rfind("logged: ", 0) == 0;
        logged = logged || line;
        if (!line || !linesExcused) out << "  " << problem << "\n";
    }
    if (linesExcused && !logged) out << "  listed as writing log lines, but writes none\n";
    return out.str();
}

TEST(Screens, EveryScreenOpensOverTheMainSceneAndReadsRight) {
    // A loaded machine may take minutes over the run; ctest's own limit still holds.
    testing_support::TestServerProcess server({"--scenario", "moreactivities", "--time-limit", "600"});
    ScreensClient client(server);
    ASSERT_TRUE(client.reachMainScene(60)) << "the automatic login did not reach the main scene";
    ScreensRun run(client);
    run.settle();

    std::vector<ClassReport> reports{run.readMainScene()};
    int opened = 0;
    for (const auto& listed : DevOpen::catalogue()) {
        if (kNotOpened.count(listed.className)) continue;
        auto report = run.open(listed);
        ++opened;
        reports.push_back(std::move(report));
    }
    std::cout << "screens opened: " << opened << "\n" << describe(reports) << std::flush;
    for (auto& report : reports)
        EXPECT_EQ(unexpected(report), "") << report.className;
    // A screen's first read of a table that is not bound shows as a log line above; the store keeps every
    // such read, those of the login and the main scene too, whose lines are not checked.
    const auto& unbound = GameConfigStore::instance().unboundReads();
    EXPECT_TRUE(unbound.empty()) << "tables read unbound or under a name no table registers: "
                                 << testing::PrintToString(unbound);
}

}  // namespace
}  // namespace screens_test
