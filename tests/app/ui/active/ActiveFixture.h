#pragma once
// The fixture of the activity hub's and pages' tests: the recharge screens' fixture (tables, English
// texts, a VIP 3 player at the server time kNow, the pay switch on, a recording store) in the time zone
// of UTC+9, with helpers that fill activity states and configurations and make a page by its class name.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app/LayerWiring.h"
#include "app/core/ui/BaseUi.h"
#include "app/ui/charge/ChargeFixture.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/TimeZone.h"

namespace active_test {

class ActiveTest : public charge_test::ChargeTest {
  protected:
    void SetUp() override {
        ChargeTest::SetUp();
        connectActivityConfigRequest();
    }

    // kNow is 17:00 of 15 January 2027 here; the next local midnight comes 7 hours later.
    static constexpr long long kMidnight = kNow + 7 * 3600;

    // Fills the activity block and answers the configuration request that a new key sends (with no
    // configurations, so that the ones given by `configs` stay).
    void activity(const nlohmann::json& block) {
        const auto before = socket->requests().size();
        fill({{"activity", block}});
        if (socket->requests().size() > before &&
            nlohmann::json::parse(socket->requests().back().text)["cmd"] == "limactive.getactivecfg")
            answer();
    }
    static void configs(const nlohmann::json& block) { fill({{"activitycfg", block}}); }

    // The toast shown last.
    static std::string newestToast() {
        const auto shown = toasts();
        return shown.empty() ? std::string() : shown.back();
    }
    // A page of the class, on the scene, after one frame.
    std::shared_ptr<BaseUi> page(const std::string& className) {
        auto ui = engine::ClassRegistry::instance().create<BaseUi>(className);
        scene->addChild(ui);
        runFrames(1);
        return ui;
    }
    static std::string text(BaseUi& ui, const std::string& label) {
        auto* node = ui.field<engine::Label>(label);
        return node ? node->string() : std::string();
    }
    static engine::Button* button(BaseUi& ui, const std::string& name) {
        return ui.field<engine::Button>(name);
    }
    static std::string title(BaseUi& ui, const std::string& name) { return button(ui, name)->titleText(); }
    static bool enabled(BaseUi& ui, const std::string& name) { return button(ui, name)->isEnabled(); }
    // The sent requests of one command.
    std::vector<nlohmann::json> sent(const std::string& command) const {
        std::vector<nlohmann::json> found;
        for (const auto& request : requests())
            if (request["cmd"] == command) found.push_back(request);
        return found;
    }

    testing_support::TimeZone zone{"JST-9"};
};

}  // namespace active_test
