#include "app/dev/DevOpen.h"

#include <memory>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevHostDialog.h"
#include "app/dev/DevOpener.h"
#include "app/dev/DevPageHost.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using Progress = DevDriver::Progress;

std::vector<std::string> splitArguments(std::string_view text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// A number, true or false where the text reads as one; otherwise the text.
nlohmann::json guessed(const std::string& text) {
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (!value.is_discarded() && (value.is_number() || value.is_boolean())) return value;
    return text;
}

std::optional<nlohmann::json> declared(const DevOpener::Argument& argument, const std::string& text,
                                       const std::string& className, std::string& error) {
    if (argument.kind == DevOpener::Kind::Text) return text;
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (!value.is_discarded() && value.is_number()) return value;
    error = "the argument " + argument.name + " of " + className + " is a number, not \"" + text + "\"";
    return std::nullopt;
}

std::string argumentNames(const std::vector<DevOpener::Argument>& arguments) {
    std::string names;
    for (const auto& argument : arguments)
        names += (names.empty() ? "" : ",") + argument.name + (argument.optional ? "?" : "");
    return names.empty() ? "none" : names;
}

std::optional<nlohmann::json> argumentList(const std::string& className,
                                           const std::vector<std::string>& texts, std::string& error) {
    nlohmann::json list = nlohmann::json::array();
    const DevOpener::Form* form = DevOpener::find(className);
    if (!form) {
        for (const auto& text : texts)
            list.push_back(guessed(text));
        return list;
    }
    const auto& arguments = form->arguments;
    std::size_t required = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (!arguments[i].optional) required = i + 1;
    if (texts.size() > arguments.size() || texts.size() < required) {
        error = className + " takes the arguments " + argumentNames(arguments) + ", not " +
                std::to_string(texts.size());
        return std::nullopt;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto value = declared(arguments[i], texts[i], className, error);
        if (!value) return std::nullopt;
        list.push_back(std::move(*value));
    }
    return list;
}

DevHost hostFor(const std::string& className, const BaseUi& screen) {
    if (const DevOpener::Form* form = DevOpener::find(className); form && form->host) return *form->host;
    if (dynamic_cast<const BaseDialog*>(&screen)) return DevHost::Dialog;
    if (DevPageHost::hostOf(className)) return DevHost::HubPage;
    return DevHost::Panel;
}

}  // namespace

bool DevOpen::showInHost(const std::string& className, const std::shared_ptr<BaseUi>& screen,
                         std::string& error) {
    switch (hostFor(className, *screen)) {
        case DevHost::Dialog: {
            auto* dialog = dynamic_cast<BaseDialog*>(screen.get());
            if (!dialog) {
                error = className + " is shown as a dialog, but it is no dialog";
                return false;
            }
            dialog->show();
            break;
        }
        case DevHost::HubPage: {
            const DevPageHost* host = DevPageHost::hostOf(className);
            if (!host) {
                error = "no page host names " + className + " in its page table";
                return false;
            }
            if (!host->show(className, screen)) {
                error = host->name() + " could not show its page " + className;
                return false;
            }
            break;
        }
        case DevHost::Panel: {
            auto host = BaseUi::make<DevHostDialog>();
            host->hold(screen);
            host->show();
            break;
        }
    }
    if (screen->isRunning()) return true;
    error = className + " is not on the running scene after it was shown";
    return false;
}

std::shared_ptr<BaseUi> DevOpen::make(const std::string& className, const nlohmann::json& arguments) {
    const DevOpener::Form* opener = DevOpener::find(className);
    return opener && opener->make ? opener->make(arguments)
                                  : engine::ClassRegistry::instance().create<BaseUi>(className, arguments);
}

std::optional<DevOpen> DevOpen::parse(std::string_view value, std::string& error) {
    const std::size_t equals = value.find('=');
    std::string className(value.substr(0, equals));
    std::vector<std::string> texts = equals == std::string_view::npos
                                         ? std::vector<std::string>{}
                                         : splitArguments(value.substr(equals + 1));
    if (className.empty()) {
        error = "give a screen class: CLASS or CLASS=ARG,ARG...";
        return std::nullopt;
    }
    if (className == BaseDialog::kAllianceOpener) return DevOpen(className, nlohmann::json::array());
    const auto& registry = engine::ClassRegistry::instance();
    if (registry.has<engine::Scene>(className)) return DevOpen(className, nlohmann::json::array());
    if (!registry.has<BaseUi>(className)) {
        error = registry.has(className) ? className + " is registered, but it is no screen"
                                        : "no screen class " + className + " is registered";
        return std::nullopt;
    }
    auto arguments = argumentList(className, texts, error);
    if (!arguments) return std::nullopt;
    return DevOpen(std::move(className), std::move(*arguments));
}

DevDriver::Step DevOpen::step() const {
    enum class Phase { Start, Asking, Answered, Refused };
    struct State {
        Phase phase = Phase::Start;
        double waited = 0;
    };
    auto state = std::make_shared<State>();
    return [open = *this, state](double dt, std::string& error) -> Progress {
        const std::string& name = open.className_;
        if (state->phase == Phase::Start) {
            if (engine::ClassRegistry::instance().has<engine::Scene>(name)) {
                auto scene = engine::ClassRegistry::instance().create<engine::Scene>(name, open.arguments_);
                if (!scene) {
                    error = "the scene " + name + " could not be made (the console says why)";
                    return Progress::Failed;
                }
                scene->setClassName(name);
                engine::Director::instance().pushScene(std::move(scene));
                return Progress::Done;
            }
            if (name == BaseDialog::kAllianceOpener) {
                BaseDialog::openDialogUi(name, open.arguments_);
                return Progress::Done;
            }
            const DevOpener::Form* form = DevOpener::find(name);
            if (form && form->request) {
                state->phase = Phase::Asking;
                std::weak_ptr<State> weak = state;
                form->request(open.arguments_, [weak](bool ok) {
                    auto held = weak.lock();
                    if (held && held->phase == Phase::Asking)
                        held->phase = ok ? Phase::Answered : Phase::Refused;
                });
            } else {
                state->phase = Phase::Answered;
            }
        }
        if (state->phase == Phase::Asking) {
            state->waited += dt;
            if (state->waited < kAnswerSeconds) return Progress::Running;
            error = "its request had no answer in " + std::to_string(static_cast<int>(kAnswerSeconds)) + " s";
            return Progress::Failed;
        }
        if (state->phase == Phase::Refused) {
            error = "the server refused its request";
            return Progress::Failed;
        }
        auto screen = make(name, open.arguments_);
        if (!screen) {
            error = name + " could not be made from " + open.arguments_.dump() + " (the console says why)";
            return Progress::Failed;
        }
        return showInHost(name, screen, error) ? Progress::Done : Progress::Failed;
    };
}
