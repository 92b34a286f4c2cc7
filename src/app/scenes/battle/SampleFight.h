#pragma once
// A fight to replay in a development run, drawn from the test server: its answer to the attack on a normal
// campaign stage that the default account has cleared (`kStage`, or the stage the opening names), kept as
// it arrived. The openers of the battle scene and of the dialogs shown over a fight's end send it first,
// then push the battle scene made from it over the main scene (DevOpener).

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/dev/DevOpener.h"

class BaseUi;
class BattleScene;

namespace engine {
class Scene;
}

class SampleFight {
  public:
    static constexpr const char* kStage = "100102";

    // The opener's request: the attack on the stage of the argument list's first element (`kStage` when
    // it has none), whose reply is kept once `checkServerData` passes it.
    static void request(const nlohmann::json& args, DevOpener::Ready ready);
    // The battle scene of the kept reply as a campaign fight; nothing before a reply.
    static std::shared_ptr<engine::Scene> scene(const nlohmann::json& args);

    // The battle scene that runs, or nullptr.
    static BattleScene* running();

    // The opener form of a dialog shown over a fight's end, made by `Dialog::create(resultArguments(),
    // battle)` over the replay of the kept fight.
    template <class Dialog>
    static DevOpener::Form resultOpener() {
        return {.arguments = {{"stage", DevOpener::Kind::Text, true}},
                .sample = kStage,
                .request = &request,
                .make = [](const nlohmann::json&) -> std::shared_ptr<BaseUi> {
                    BattleScene* battle = running();
                    return battle ? Dialog::create(resultArguments(), *battle) : nullptr;
                },
                .scene = &scene};
    }

  private:
    static std::string stageOf(const nlohmann::json& args);
    // [reply text, battle param], the arguments that the scene gives its result dialogs.
    static nlohmann::json resultArguments();
};
