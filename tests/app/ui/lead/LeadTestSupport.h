#pragma once
// The fixture of the tutorial tests: the screen-test fixture with this folder's resources first (two
// editions, "pLead" with the old chapter screen and "pLeadNew" with the new one, both in English, and a
// full-screen dialog with buttons at known places), the game data tables loaded, the statistics address
// set so that tutorial reports can be counted, and helpers to put guides of a test's own into the table,
// show dialogs of any class name and answer the game server.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/network/SocketHelper.h"
#include "app/scenes/MainScene.h"
#include "app/ui/lead/UserLeadLayer.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/FakeSocketService.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/NineSliceSprite.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace lead_test {

// A full-screen dialog that answers to any class name; its buttons count their taps.
class GuideDialog : public BaseDialog {
  public:
    explicit GuideDialog(std::string name)
        : BaseDialog(uiPath("leadTest", "GuideDialog")), name_(std::move(name)) {
        for (const char* button : {"okButton", "bottomButton"})
            setHandler(std::string(button) + "Click", [this, button] { ++taps[button]; });
    }
    std::string className() const override { return name_; }

    std::map<std::string, int> taps;

  private:
    std::string name_;
};

class LeadTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/lead/fixtures");
        useEdition("pLead");
        GameConfigStore::instance().loadAll();
        serverCfg().statsUrl = "https://stats.test/";
        socket = testing_support::fakes().socket;
        http = testing_support::fakes().http;
    }

    static void useEdition(const std::string& key) {
        platId = key;
        platCfg().reset();
    }

    // The guides of the test in place of the shipped ones (under `lead`, or `lead2`).
    static void useGuides(nlohmann::json guides, const std::string& key = "lead") {
        GameConfigStore::instance().set(userLeaderCfg::tableName, key, std::move(guides));
    }

    // A step row of the guide table.
    static nlohmann::json row(int type, const std::string& dialog = "",
                              nlohmann::json childUi = nlohmann::json::array(),
                              const std::string& button = "", const std::string& connt = "", int people = 0,
                              int font = 0) {
        return {{"leadType", type},   {"connt", connt},           {"DialogName", dialog},
                {"ChildUi", childUi}, {"leadButtonName", button}, {"peoplePos", people},
                {"fontPos", font}};
    }
    static nlohmann::json talk(const std::string& connt = "LeadGuide_3") {
        return row(1, "", {}, "", connt, 1, 1);
    }

    // The overlay on the test's scene, as the main scene adds it.
    std::shared_ptr<UserLeadLayer> addOverlay() {
        auto lead = std::make_shared<UserLeadLayer>();
        scene->addChild(lead, MainScene::kLeadOrder, MainScene::kLeadTag);
        return lead;
    }

    std::shared_ptr<GuideDialog> showDialog(const std::string& name) {
        auto dialog = BaseUi::make<GuideDialog>(name);
        dialog->show();
        return dialog;
    }

    // Frames until the overlay's step is on screen (at most `limit` seconds); the seconds it took.
    double presentWithin(const UserLeadLayer& lead, double limit = 3) {
        for (int frame = 1; frame <= static_cast<int>(limit / kFrame); ++frame) {
            runFrames(1);
            if (lead.ClickOrNo) return frame * kFrame;
        }
        return -1;
    }

    // The requests sent to the game server with this command.
    std::vector<nlohmann::json> sent(const std::string& command) const {
        std::vector<nlohmann::json> found;
        for (const auto& request : socket->requests()) {
            auto value = nlohmann::json::parse(request.text);
            if (value["cmd"] == command) found.push_back(value);
        }
        return found;
    }
    // Answers the last request sent with `ret` and `data`.
    void answer(int ret, nlohmann::json data = nlohmann::json::object()) {
        testing_support::answerLastRequest(data, ret);
    }

    // How often the tutorial statistics step `step` was reported.
    int reports(long long step) const {
        const std::string stepPart = "&step=" + std::to_string(step) + "&";
        int count = 0;
        for (const auto& url : http->requestedUrls())
            if (url.find("user/tutorial?") != std::string::npos && url.find(stepPart) != std::string::npos)
                ++count;
        return count;
    }

    // The tap ripples on the overlay now.
    static int ripples(const UserLeadLayer& lead) {
        int count = 0;
        for (const auto& child : lead.touchnode->children())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get()); sprite && child != lead.KuangLine)
                if (sprite->pictureName().find("shou_suo") != std::string::npos) ++count;
        return count;
    }

    std::shared_ptr<engine::FakeSocketService> socket;
    std::shared_ptr<engine::FakeHttpClient> http;
};

}  // namespace lead_test
