// The development driver inside the client: what --open and --tap make of their values, the hosts a screen
// is shown in, the request an opener sends first, and taps by field path one second of game time apart
// (a node that shows only while its tap waits a second after it shows).

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevDriver.h"
#include "app/dev/DevHostDialog.h"
#include "app/dev/DevOpen.h"
#include "app/dev/DevOpener.h"
#include "app/dev/DevPageHost.h"
#include "app/dev/DevTap.h"
#include "app/ui/alliance/AllianceScreens.h"
#include "engine/core/ClassRegistry.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerColor.h"
#include "support/ScreenTest.h"

namespace {

using engine::ClassRegistry;
using Progress = DevDriver::Progress;

// What the probes' buttons heard, in order.
std::vector<std::string> heard;

// Keeps its constructor argument, so that a test can tell whether the value typed after --open
// arrived as a number.
class ProbeDialog : public BaseDialog {
  public:
    explicit ProbeDialog(int level) : BaseDialog(uiPath("test", "ProbeDialog")), level(level) {}
    int level;
};

// The hub's page table names this class, so it must open inside the hub and not in the general
// host dialog.
class ProbePageUi : public BaseUi {
  public:
    explicit ProbePageUi(int day) : BaseUi(uiPath("test", "ProbePageUi")), day(day) {}
    int day;
};

// It is not put in the class registry: the hub fixture makes it directly when one of its pages is
// to be shown.
class ProbeHubDialog : public BaseDialog {
  public:
    ProbeHubDialog() : BaseDialog(uiPath("test", "ProbeHubDialog")) {}
};

class ProbeCellUi : public BaseListViewCellUi {
  public:
    explicit ProbeCellUi(int place) : BaseListViewCellUi(uiPath("test", "ProbeCellUi")) {
        // The place is copied into the handler, so each cell reports its own number even after the
        // loop that made the cells has ended.
        setHandler("buyButtonClick", [place] { heard.push_back("cell " + std::to_string(place)); });
    }
};

// A panel of a landscape dialog, wider than the portrait display.
class ProbeWidePanelUi : public BaseUi {
  public:
    ProbeWidePanelUi() : BaseUi(uiPath("test", "ProbeWidePanelUi")) {}
};

// A panel whose list keeps its cells in `allCells` as they are built, as the screens that the tutorial
// reaches do.
class ProbePanelUi : public BaseUi {
  public:
    explicit ProbePanelUi(std::string tab) : BaseUi(uiPath("test", "ProbePanelUi")), tab(std::move(tab)) {}
    std::string tab;

  protected:
    void bindUiNode() override {
        // The builders run on later frames and refer to this panel, which holds as long as the
        // list lives inside the panel's own tree.
        auto list = ListView::create(*field("listPanel"), 640, 120, 1);
        for (int place = 1; place <= 3; ++place)
            list->addCell([this, place] {
                auto cell = BaseUi::make<ProbeCellUi>(place);
                // Cells are keyed by place from 1 to 3, so `allCells.2` in a tap path is the
                // second cell. A place whose cell has not been built has no entry.
                cells_[place] = cell;
                // The field is set again after each build, so that a path looked up later finds
                // the cells built so far.
                setUserField("allCells", cells_);
                return cell;
            });
    }

  private:
    FieldPath::Cells cells_;
};

// The first child of the scene of that kind.
template <class T>
T* shownOn(const engine::Node& scene) {
    // Looks at direct children only and returns the first match in child order, or null. A screen
    // nested in a host is not found here, which lets tests tell the two ways of showing apart.
    for (const auto& child : scene.children())
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
    return nullptr;
}

class DevDriverTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/dev/fixtures");
        // The list of taps is a global, so without this the taps of an earlier test would still be
        // in it.
        heard.clear();
        auto& registry = ClassRegistry::instance();
        // Each factory states the constructor's argument types, which is how a value such as 3
        // becomes an int here and `medal` a string for the panel. Names must be registered before
        // a test parses an --open value, since unknown ones are refused.
        registry.add<BaseUi>("ProbeDialog", ClassRegistry::factory<BaseUi, ProbeDialog, int>());
        registry.add<BaseUi>("ProbePageUi", ClassRegistry::factory<BaseUi, ProbePageUi, int>());
        registry.add<BaseUi>("ProbePanelUi", ClassRegistry::factory<BaseUi, ProbePanelUi, std::string>());
        registry.add<BaseUi>("ProbeWidePanelUi", ClassRegistry::factory<BaseUi, ProbeWidePanelUi>());
    }

    // The driver's steps for an --open value after the main scene is entered.
    void open(const std::string& value) {
        std::string error;
        auto parsed = DevOpen::parse(value, error);
        // This leaves only the helper when it fails, so the test itself goes on with no steps
        // added.
        ASSERT_TRUE(parsed) << value << ": " << error;
        // The waiting step goes in first because steps run in the order they are added, each after
        // the one before has finished.
        driver.add("wait for the main scene", DevDriver::waitForScene("MainScene"));
        driver.add("open " + value, parsed->step());
    }
    // A button on the running scene that adds `heardAs` to what was heard when tapped.
    engine::Button* addSceneButton(const std::string& name, const std::string& heardAs) {
        auto button = engine::Button::create();
        button->setName(name);
        // Without this the button would take its size from its image, and it has none, so the size
        // set next would not hold.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize({100, 60});
        button->setPosition({500, 900});
        button->addClickEventListener([heardAs](engine::Widget&) { heard.push_back(heardAs); });
        // The high z order keeps the button above a panel that opens later at a lower one.
        scene->addChild(button, 20);
        // The scene owns the button, so the plain pointer is good only while the button stays on
        // it.
        return button.get();
    }
    void tap(const std::string& path) {
        // An empty string means the path is well formed; anything else is the reason it is not.
        ASSERT_EQ(DevTap::check(path), "");
        // Each tap brings its own second of waiting, so two taps in a row land a second apart.
        driver.add("wait a second", DevDriver::wait(1));
        driver.add("tap " + path, DevTap::step(path));
    }

    // The hub as the activity hub will plug in: its page table, and its pages in its content area.
    DevPageHost hub{"ProbeHubDialog", [] { return std::vector<std::string>{"ProbePageUi"}; },
                    [](const std::string&, const std::shared_ptr<BaseUi>& page) {
                        // The page goes into the hub before the hub is shown, so the two appear
                        // together.
                        auto dialog = BaseUi::make<ProbeHubDialog>();
                        dialog->field("contentPanel")->addChild(page);
                        dialog->show();
                        return true;
                    }};
    // Holds the steps that open() and tap() add. Nothing runs until start() is called and frames
    // pass.
    DevDriver driver;
};

// Pairs an --open value with the check of what it should have put on the scene.
struct OpenCase {
    const char* value;
    std::function<void(const engine::Node& scene)> check;
};

class DevDriverOpenTest : public DevDriverTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(DevDriverOpenTest, OpensOnceTheMainSceneIsEnteredInItsHostWithItsArgument) {
    open(GetParam().value);
    driver.start();
    // The scene does not yet carry the awaited class name, so the first step keeps waiting and the
    // opening behind it must not run.
    runFrames(3);
    EXPECT_TRUE(scene->children().empty()) << "nothing opens before the main scene";
    scene->setClassName("MainScene");
    // One frame is enough for both steps: the wait ends, and the opening runs in the same frame.
    runFrames(1);
    EXPECT_TRUE(driver.finished()) << driver.status();
    GetParam().check(*scene);
}

// One case for each way of showing: a dialog as itself, a page in its hub, a panel in the host
// dialog, and a panel too wide for the display, which the host has to shrink.
INSTANTIATE_TEST_SUITE_P(
    Hosts, DevDriverOpenTest,
    testing::Values(OpenCase{"ProbeDialog=3",
                             [](const engine::Node& scene) {
                                 auto* dialog = shownOn<ProbeDialog>(scene);
                                 ASSERT_NE(dialog, nullptr) << "a dialog shows as itself";
                                 EXPECT_EQ(dialog->level, 3);
                                 // Being on the scene is not enough; the dialog must also be the
                                 // one the dialog stack regards as on top.
                                 EXPECT_EQ(BaseDialog::topDialog().get(), dialog);
                             }},
                    OpenCase{"ProbePageUi=7",
                             [](const engine::Node& scene) {
                                 auto* hub = shownOn<ProbeHubDialog>(scene);
                                 ASSERT_NE(hub, nullptr) << "a page of the hub's table shows in the hub";
                                 const auto& content = hub->field("contentPanel")->children();
                                 ASSERT_EQ(content.size(), 1u);
                                 auto* page = dynamic_cast<ProbePageUi*>(content.front().get());
                                 ASSERT_NE(page, nullptr);
                                 EXPECT_EQ(page->day, 7);
                             }},
                    OpenCase{"ProbePanelUi=medal",
                             [](const engine::Node& scene) {
                                 auto* host = shownOn<DevHostDialog>(scene);
                                 ASSERT_NE(host, nullptr) << "any other panel shows in the host dialog";
                                 auto* panel = dynamic_cast<ProbePanelUi*>(host->panel());
                                 ASSERT_NE(panel, nullptr);
                                 EXPECT_EQ(panel->tab, "medal");
                                 EXPECT_EQ(panel->parent(), host->field("contentPanel"));
                                 // A panel without a backing of its own stands on the host's: nothing of
                                 // the screen beneath shows through it, not even dimmed.
                                 auto beneath = engine::LayerColor::create({255, 0, 0, 255}, {640, 960});
                                 // The red layer goes below everything at z order -1. If the
                                 // host's backing let it through even partly, the pixel would gain
                                 // red over the expected 31, 36, 44.
                                 const_cast<engine::Node&>(scene).addChild(beneath, -1);
                                 engine::SoftwareRenderer renderer{{640, 960}};
                                 renderer.renderTree(scene);
                                 const engine::Color4B shown = renderer.pixelAt({320, 900});
                                 EXPECT_EQ(shown.r, 31);
                                 EXPECT_EQ(shown.g, 36);
                                 EXPECT_EQ(shown.b, 44);
                                 beneath->removeFromParent();
                             }},
                    OpenCase{"ProbeWidePanelUi", [](const engine::Node& scene) {
                                 // A panel of a landscape dialog shows whole on the portrait display.
                                 auto* host = shownOn<DevHostDialog>(scene);
                                 ASSERT_NE(host, nullptr);
                                 auto* panel = host->panel();
                                 ASSERT_NE(panel, nullptr);
                                 // The panel's own rectangle is taken through all its parents'
                                 // transforms, so any scaling by the host is included in what is
                                 // measured.
                                 const engine::Rect shown = panel->nodeToWorldTransform().apply(
                                     engine::Rect{{0, 0}, panel->contentSize()});
                                 EXPECT_NEAR(shown.minX(), 0, 0.01);
                                 EXPECT_NEAR(shown.maxX(), 640, 0.01);
                                 // Equal margins above and below make the two edges add up to the
                                 // display height: edges at 300 and 660, for example, give 960.
                                 EXPECT_NEAR(shown.minY() + shown.maxY(), 960, 0.01) << "centred";
                             }}));

TEST_F(DevDriverTest, TapsFollowOneASecondIntoAListCellAndFromTheMainScene) {
    scene->setClassName("MainScene");
    addSceneButton("sceneButton", "scene");

    open("ProbePanelUi=medal");
    // The path starts at the screen's class, goes to its field `allCells`, takes the entry for
    // place 2 and ends at that cell's button.
    tap("ProbePanelUi.allCells.2.buyButton");
    // The panel is still open at this point, so this also shows that a path can start at the scene
    // under it.
    tap("MainScene.sceneButton");
    driver.start();
    runFrames(1);  // the main scene is entered: the panel opens
    // The first frame opened the panel, and the wait needs 60 frames after it. At 59 nothing may
    // have been tapped; the next one brings the tap.
    runFrames(59);
    EXPECT_TRUE(heard.empty());
    runFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"cell 2"});
    // The second tap waits its own 60 frames, counted from the end of the first.
    runFrames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"cell 2", "scene"}));
    EXPECT_TRUE(driver.finished()) << driver.status();
}

TEST_F(DevDriverTest, ANodeThatShowsWhileATapWaitsIsTappedASecondAfterItShows) {
    scene->setClassName("MainScene");
    auto* button = addSceneButton("laterButton", "later");
    // The button exists and its path resolves, but a hidden node is not ready to be tapped, so the
    // step has to go on waiting.
    button->setVisible(false);

    driver.add("wait for the main scene", DevDriver::waitForScene("MainScene"));
    tap("MainScene.laterButton");
    driver.start();
    runFor(20);  // a battle's replay, say, before its result shows
    // A long wait for a hidden node is not a failure yet.
    EXPECT_FALSE(driver.failed()) << driver.status();
    button->setVisible(true);
    // The second counts from the moment the button shows. The step's own waiting ended long ago,
    // so without that rule the tap would come at once.
    runFrames(59);
    EXPECT_TRUE(heard.empty()) << "screens drop presses in their first second";
    // One frame completes the second and one is to spare, so the check does not hang on the exact
    // frame.
    runFrames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"later"});
    EXPECT_TRUE(driver.finished()) << driver.status();
}

TEST_F(DevDriverTest, ATapThatFindsNothingEndsTheStepsWithItsReason) {
    scene->setClassName("MainScene");
    open("ProbePanelUi=medal");
    // The panel builds places 1 to 3 only, so place 9 never comes, however long the step waits.
    tap("ProbePanelUi.allCells.9.buyButton");
    // This tap would succeed by itself. It is here to show that a failed step keeps later ones
    // from running.
    tap("ProbePanelUi.allCells.1.buyButton");
    driver.start();
    runFor(3);
    // Three seconds are within the time a tap waits for its node, so the missing cell is still
    // treated as one that may appear.
    EXPECT_FALSE(driver.failed()) << "a screen may still come";
    runFor(DevTap::kWaitSeconds);
    EXPECT_TRUE(driver.failed());
    EXPECT_FALSE(driver.finished());
    // The status names the failed step and the part of the path that could not be resolved, which
    // is all a user of the command line gets to see.
    EXPECT_NE(
        driver.status().find("tap ProbePanelUi.allCells.9.buyButton failed: cell 9 of allCells is not built"),
        std::string::npos)
        << driver.status();
    EXPECT_TRUE(heard.empty()) << "no step runs after one that failed";
}

TEST_F(DevDriverTest, AnOpenersRequestGoesFirstAndTheScreenFollowsOnlyItsSuccess) {
    scene->setClassName("MainScene");
    nlohmann::json asked;
    // Holds the callback the opener's request was given, so the test decides when the reply comes,
    // if at all.
    DevOpener::Ready answer;
    // Constructing the opener is what makes it known: parse below gets only the class name and
    // finds the opener by it.
    DevOpener opener{"ProbeDialog",
                     {.arguments = {{"level", DevOpener::Kind::Number}},
                      .request = [&](const nlohmann::json& args, DevOpener::Ready ready) {
                          asked = args;
                          answer = std::move(ready);
                      }}};
    struct Case {
        const char* name;
        // Empty means that no reply is ever sent, which must end in a timeout and not in a driver
        // that waits for good.
        std::optional<bool> reply;
        double waited;
        const char* failure;
    };
    for (const Case& c :
         {Case{"answered", true, 1, nullptr}, Case{"refused", false, 1, "refused its request"},
          Case{"unanswered", std::nullopt, DevOpen::kAnswerSeconds, "had no answer in 15 s"}}) {
        SCOPED_TRACE(c.name);
        // A dialog left by an earlier case would be found by the checks below, so the scene has to
        // be free of dialogs first.
        BaseDialog::closeAllDialog();
        // Cleared so that the check below proves a request in this round and not one from the
        // round before.
        answer = nullptr;
        // A driver that has failed runs no more steps, so each case needs a new one.
        DevDriver run;
        std::string error;
        run.add("open", DevOpen::parse("ProbeDialog=4", error)->step());
        run.start();
        runFrames(1);
        // The opener declares the argument as a number, so the request gets 4 and not the text
        // "4".
        EXPECT_EQ(asked, nlohmann::json::array({4}));
        ASSERT_TRUE(answer);
        EXPECT_EQ(shownOn<ProbeDialog>(*scene), nullptr) << "nothing is made before the answer";
        if (c.reply) answer(*c.reply);
        runFor(c.waited);
        // The run finishes exactly when no failure is expected; a refusal or a timeout must leave
        // it unfinished.
        ASSERT_EQ(run.finished(), c.failure == nullptr) << run.status();
        if (c.failure) {
            EXPECT_NE(run.status().find(c.failure), std::string::npos) << run.status();
            // A failed request must leave nothing behind, not even a dialog that was made and
            // never filled.
            EXPECT_EQ(shownOn<ProbeDialog>(*scene), nullptr);
        } else {
            ASSERT_NE(shownOn<ProbeDialog>(*scene), nullptr);
            EXPECT_EQ(shownOn<ProbeDialog>(*scene)->level, 4);
        }
    }
}

TEST_F(DevDriverTest, AClassMadeFromCppArgumentsOpensThroughItsOpenersMaker) {
    scene->setClassName("MainScene");
    // Registered like this, the class needs a function as its second argument, which no typed
    // value can supply. The opener's maker has to step in for the registry.
    ClassRegistry::instance().addWith<BaseUi, int, std::function<void()>>(
        "ProbeDialog", [](int level, std::function<void()>) { return BaseUi::make<ProbeDialog>(level); });
    nlohmann::json made;
    DevOpener opener{"ProbeDialog",
                     {.arguments = {{"level", DevOpener::Kind::Number}},
                      .make = [&made](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                          // Recorded to prove that the maker ran and which arguments it got, since
                          // the dialog alone would not tell who made it.
                          made = args;
                          return BaseUi::make<ProbeDialog>(args.at(0).get<int>());
                      }}};
    DevDriver run;
    std::string error;
    auto parsed = DevOpen::parse("ProbeDialog=6", error);
    ASSERT_TRUE(parsed) << error;
    run.add("open", parsed->step());
    run.start();
    runFrames(2);
    ASSERT_TRUE(run.finished()) << run.status();
    EXPECT_EQ(made, nlohmann::json::array({6}));
    ASSERT_NE(shownOn<ProbeDialog>(*scene), nullptr);
    EXPECT_EQ(shownOn<ProbeDialog>(*scene)->level, 6);
}

TEST_F(DevDriverTest, AnOpenersSceneIsPushedFirstAndTheScreenShowsOnItOnceItRuns) {
    scene->setClassName("MainScene");
    // The test keeps its own hold on this scene, so it can compare it with the running one
    // afterwards.
    auto fight = std::make_shared<engine::Scene>();
    nlohmann::json asked;
    DevOpener opener{
        "ProbeDialog",
        {.arguments = {{"level", DevOpener::Kind::Number}}, .scene = [&](const nlohmann::json& args) {
             // The scene is built from the same arguments as the screen, so both get the 2.
             asked = args;
             return fight;
         }}};
    DevDriver run;
    std::string error;
    run.add("open", DevOpen::parse("ProbeDialog=2", error)->step());
    run.start();
    // Pushing a scene takes effect only as frames run, and the screen must wait for that. Showing
    // it earlier would put it on the main scene.
    runFrames(3);
    ASSERT_TRUE(run.finished()) << run.status();
    EXPECT_EQ(asked, nlohmann::json::array({2}));
    EXPECT_EQ(engine::Director::instance().runningScene(), fight);
    // Found on the pushed scene and, below, not on the old one: both checks are needed, as either
    // alone would miss a screen shown twice.
    ASSERT_NE(shownOn<ProbeDialog>(*fight), nullptr);
    EXPECT_EQ(shownOn<ProbeDialog>(*scene), nullptr) << "not on the main scene under it";
}

TEST_F(DevDriverTest, TheCatalogueListsEveryScreenAsItsOpenerSamplesIt) {
    // The third value marks an argument as optional, and the catalogue shows that with a question
    // mark: `level,name?`. The sample is added to the class name to make a complete --open value.
    DevOpener opener{
        "ProbeDialog",
        {.arguments = {{"level", DevOpener::Kind::Number}, {"name", DevOpener::Kind::Text, true}},
         .sample = "4"}};
    std::map<std::string, DevOpen::Listed> listed;
    for (auto& entry : DevOpen::catalogue())
        listed.emplace(entry.className, entry);
    ASSERT_TRUE(listed.count("ProbeDialog"));
    EXPECT_EQ(listed.at("ProbeDialog").value, "ProbeDialog=4");
    EXPECT_EQ(listed.at("ProbeDialog").arguments, "level,name?");
    ASSERT_TRUE(listed.count("ProbePanelUi"));
    // A class without an opener is listed by its bare name, although this one's constructor takes
    // a string: the catalogue knows arguments only from openers.
    EXPECT_EQ(listed.at("ProbePanelUi").value, "ProbePanelUi");
    EXPECT_TRUE(listed.count("MainLoadingScene")) << "scenes open over the main scene";
    EXPECT_TRUE(listed.count(AllianceScreens::kOpener));
    EXPECT_FALSE(listed.count("ListView")) << "no screen";
}

// The program's own openers: each names a screen the catalogue lists, with its arguments, and the listed
// sample opening is one that --open takes.
TEST_F(DevDriverTest, TheCatalogueListsEveryOpenerWithArgumentsItsSampleFits) {
    std::map<std::string, DevOpen::Listed> listed;
    for (auto& entry : DevOpen::catalogue())
        listed.emplace(entry.className, entry);
    for (const std::string& name : DevOpener::names()) {
        SCOPED_TRACE(name);
        // This must come before the lookup below, which throws for a name that is not in the map.
        ASSERT_TRUE(listed.count(name)) << "an opener of a class that is no registered screen";
        const DevOpen::Listed& entry = listed.at(name);
        // Either both the listing and the opener have arguments or neither has. The wording of the
        // listing is checked in the test above.
        EXPECT_EQ(entry.arguments.empty(), DevOpener::find(name)->arguments.empty());
        std::string error;
        // The sample is only parsed. Its screen is not opened, so no request is sent.
        EXPECT_TRUE(DevOpen::parse(entry.value, error)) << error;
    }
}

TEST_F(DevDriverTest, OpenValuesBecomeArgumentListsOrAreRefusedWithTheReason) {
    DevOpener opener{
        "ProbeDialog",
        {.arguments = {{"level", DevOpener::Kind::Number}, {"name", DevOpener::Kind::Text, true}}}};
    struct Case {
        const char* value;
        // Because null stands for a refusal, a value that is accepted without arguments has to be
        // written as an empty array.
        nlohmann::json arguments;  // null: refused
        const char* reason;
    };
    // A failed ASSERT ends only this call, so the remaining cases are still checked.
    auto check = [](const Case& c) {
        SCOPED_TRACE(c.value);
        std::string error;
        auto parsed = DevOpen::parse(c.value, error);
        if (c.arguments.is_null()) {
            EXPECT_FALSE(parsed);
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        } else {
            ASSERT_TRUE(parsed) << error;
            EXPECT_EQ(parsed->arguments(), c.arguments);
        }
    };
    // Without an opener the type is taken from the text: 2 becomes a number, true a flag, and `x
    // y` stays text. With one, the declared kind decides, so 007 for a text argument keeps its
    // zeros. The refusals run from no class at all, through unknown and unsuitable classes, to a
    // wrong kind or number of arguments.
    for (const Case& c : {
             Case{"ProbePanelUi=medal", {"medal"}, ""},
             Case{"ProbePanelUi=2,true,-1.5,x y", {2, true, -1.5, "x y"}, ""},
             Case{"ProbePanelUi", nlohmann::json::array(), ""},
             Case{"ProbeDialog=1,007", {1, "007"}, ""},
             Case{"ProbeDialog=1", {1}, ""},
             Case{"AllianceOpener", nlohmann::json::array(), ""},
             Case{"", nullptr, "give a screen class"},
             Case{"=2", nullptr, "give a screen class"},
             Case{"NoSuchUi=1", nullptr, "no screen class NoSuchUi is registered"},
             Case{"ListView", nullptr, "ListView is registered, but it is no screen"},
             Case{"ProbeDialog=one", nullptr, "the argument level of ProbeDialog is a number, not \"one\""},
             Case{"ProbeDialog", nullptr, "takes the arguments level,name?, not 0"},
             Case{"ProbeDialog=1,a,b", nullptr, "takes the arguments level,name?, not 3"},
         }) {
        check(c);
    }
    // Gives the page class an opener for this part of the test, so that its arguments are read as
    // JSON and a flag and no longer guessed from the text.
    DevOpener records{
        "ProbePageUi",
        {.arguments = {{"record", DevOpener::Kind::Json}, {"shown", DevOpener::Kind::Flag, true}}}};
    // Commas inside a JSON value or its strings must not split it. The first case has three of
    // them within the braces and still gives two arguments, and `[3,4]` is one argument and not
    // two.
    for (const Case& c : {
             Case{R"(ProbePageUi={"name":"Nora, the pilot","ships":[1,2]},true)",
                  {{{"name", "Nora, the pilot"}, {"ships", {1, 2}}}, true},
                  ""},
             Case{"ProbePageUi=[3,4]", {{3, 4}}, ""},
             Case{"ProbePageUi=oops,true", nullptr,
                  "the argument record of ProbePageUi is JSON, not \"oops\""},
             Case{R"(ProbePageUi={"a":1},1)", nullptr,
                  "the argument shown of ProbePageUi is true or false, not \"1\""},
         }) {
        check(c);
    }
    // Every one of these has an empty part: the whole path, the first, the last or a middle one.
    for (const char* path : {"", ".a", "a.", "a..b"})
        EXPECT_NE(DevTap::check(path), "") << path;
    // Only the form is checked. No such scene is running here, so whether the path leads anywhere
    // is left to the moment of the tap.
    EXPECT_EQ(DevTap::check("MainScene.mainUi.1"), "");
}

}  // namespace
