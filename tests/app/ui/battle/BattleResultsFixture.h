#pragma once
// The fixture of the battle result panels: the shared dialogs' fixture (game tables, English texts, the
// common configuration) on a display of the panel's size, with a recorder of a screen's timeline events,
// the game server's side of the fake socket (the requests sent, answers to them) and the toasts shown.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/network/SocketHelper.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonDialogsFixture.h"
#include "engine/net/FakeSocketService.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Label.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"

namespace battle_results_test {

class BattleResultsTest : public shared_layouts_test::CommonDialogsTest {
  protected:
    struct Heard {
        std::string name;
        int frame;
    };

    // Replaces the screen's event listener by one that notes every named event with its frame.
    static std::vector<Heard>& listen(BaseUi& screen) {
        auto heard = std::make_shared<std::vector<Heard>>();
        screen.animation()->setFrameEventCallback([heard](const engine::FrameEvent& event) {
            if (!event.name.empty()) heard->push_back({event.name, event.frame});
        });
        kept_.push_back(heard);
        return *heard;
    }
    static int count(const std::vector<Heard>& heard, const std::string& name) {
        int n = 0;
        for (const auto& h : heard)
            n += h.name == name;
        return n;
    }
    static bool shown(BaseUi& ui, const char* name) { return ui.field(name)->isVisible(); }
    static std::string text(BaseUi& ui, const char* name) { return ui.field<engine::Label>(name)->string(); }

    // The requests on the wire, in order, as the server reads them.
    static std::vector<nlohmann::json> sentRequests() {
        std::vector<nlohmann::json> sent;
        for (const auto& request : testing_support::fakes().socket->requests())
            sent.push_back(nlohmann::json::parse(request.text));
        return sent;
    }
    // Answers the last request with `ret` (0: success), delivered at once.
    static void answer(int ret = 0) { testing_support::answerLastRequest(nlohmann::json::object(), ret); }
    // The toasts shown, oldest first.
    static std::vector<std::string> toasts() { return testing_support::toastsOldestFirst(); }

  private:
    static inline std::vector<std::shared_ptr<std::vector<Heard>>> kept_;
};

}  // namespace battle_results_test
