/*
 * Turns one command-line value into a screen shown on the running scene. Parsing cuts the value at
 * its first equals sign, checks the name against the class registry and the dialog openers, and
 * fits the argument texts to what the class's opener declares. The parsed object then gives a step
 * that moves from frame to frame through a request, its answer, a pushed scene, the making of the
 * screen and its host. Each stage looks the opener up again by name, so an opener has to stay
 * registered until the step is done. Reasons for a failure travel back as text in `error`.
 */
#include "app/dev/DevOpen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/dev/DevHostDialog.h"
#include "app/dev/DevOpener.h"
#include "app/dev/DevPageHost.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using Progress = DevDriver::Progress;

// The arguments parted at commas, but for those inside brackets, braces and strings (a JSON argument).
std::vector<std::string> splitArguments(std::string_view text) {
    std::vector<std::string> parts;
    // Nothing after the equals sign means no arguments, so "CLASS=" parses like "CLASS". Past this
    // point empty parts are kept: "1,,2" gives "1", "" and "2".
    if (text.empty()) return parts;
    std::string part;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // Reads `escaped` as the previous character left it, so it has to run before the next
            // line updates the flag. After two backslashes the flag is false again, and a quote
            // that follows closes the string.
            inString = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Brackets and braces share one count and are not matched by kind. A closing one with
            // none open is ordinary text and leaves the depth at zero, so later commas still part
            // the arguments.
            --depth;
        } else if (c == ',' && depth == 0) {
            parts.push_back(std::move(part));
            // A moved-from string has an unspecified value, so it is emptied before the next part
            // is gathered.
            part.clear();
            continue;
        }
        part += c;
    }
    parts.push_back(std::move(part));
    return parts;
}

// A number, true or false where the text reads as one; otherwise the text.
nlohmann::json guessed(const std::string& text) {
    // With exceptions turned off, text that is no JSON comes back as a discarded value. Arrays,
    // objects, null and quoted strings do parse, but they still end as the raw text: "2" becomes a
    // number, "[1]" stays a text.
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (!value.is_discarded() && (value.is_number() || value.is_boolean())) return value;
    return text;
}

// Reads one text strictly as the declared kind. Where an undeclared argument would fall back to
// text, a mismatch here is refused: "abc" for a Number ends the parse, while "2" for a Text stays
// a string.
std::optional<nlohmann::json> declared(const DevOpener::Argument& argument, const std::string& text,
                                       const std::string& className, std::string& error) {
    if (argument.kind == DevOpener::Kind::Text) return text;
    auto value = nlohmann::json::parse(text, nullptr, false);
    const char* wanted = "a number";
    switch (argument.kind) {
        case DevOpener::Kind::Json:
            if (!value.is_discarded()) return value;
            wanted = "JSON";
            break;
        case DevOpener::Kind::Flag:
            if (value.is_boolean()) return value;
            wanted = "true or false";
            break;
        // Text has returned above, so this is the Number case, and `wanted` still has its initial
        // wording.
        default:
            if (value.is_number()) return value;
            break;
    }
    error = "the argument " + argument.name + " of " + className + " is " + wanted + ", not \"" + text + "\"";
    return std::nullopt;
}

// A required `tab` and an optional `page` give "tab,page?". The count error and the catalogue both
// print this form.
std::string argumentNames(const std::vector<DevOpener::Argument>& arguments) {
    std::string names;
    for (const auto& argument : arguments)
        names += (names.empty() ? "" : ",") + argument.name + (argument.optional ? "?" : "");
    return names;
}

// Builds the JSON array that the request, the scene and the maker receive, one element for each
// text in order. Optional arguments left off the end are absent from it, not null. A class without
// an opener takes any number of texts.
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
    // The position of the last argument that is not optional, since arguments are matched by
    // place: an optional one before it must still be given. For a?, b, c? this is 2, so two or
    // three texts fit and one does not.
    std::size_t required = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (!arguments[i].optional) required = i + 1;
    if (texts.size() > arguments.size() || texts.size() < required) {
        const std::string names = argumentNames(arguments);
        error = className + " takes the arguments " + (names.empty() ? "none" : names) + ", not " +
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

// The first match wins: the opener's explicit host, then the screen's own type, then the page
// tables. A dialog that a page table also names therefore shows as a dialog unless its opener says
// otherwise.
DevHost hostFor(const std::string& className, const BaseUi& screen) {
    if (const DevOpener::Form* form = DevOpener::find(className); form && form->host) return *form->host;
    if (dynamic_cast<const BaseDialog*>(&screen)) return DevHost::Dialog;
    if (DevPageHost::hostOf(className)) return DevHost::HubPage;
    return DevHost::Panel;
}

}  // namespace

// `screen` must not be null, as it is dereferenced at once; step() tests it before calling.
bool DevOpen::showInHost(const std::string& className, const std::shared_ptr<BaseUi>& screen,
                         std::string& error) {
    switch (hostFor(className, *screen)) {
        case DevHost::Dialog: {
            auto* dialog = dynamic_cast<BaseDialog*>(screen.get());
            // Reached with something that is no dialog only when an opener asks for
            // DevHost::Dialog, because the automatic choice has made the same cast.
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
            // hold() returns nothing, even when it finds no content panel to put the screen in;
            // the isRunning() test after the switch is what notices that.
            host->hold(screen);
            host->show();
            break;
        }
    }
    if (screen->isRunning()) return true;
    error = className + " is not on the running scene after it was shown";
    return false;
}

// An opener may exist only for its arguments or request, so a form without `make` still falls back
// to the registry.
std::shared_ptr<BaseUi> DevOpen::make(const std::string& className, const nlohmann::json& arguments) {
    const DevOpener::Form* opener = DevOpener::find(className);
    return opener && opener->make ? opener->make(arguments)
                                  : engine::ClassRegistry::instance().create<BaseUi>(className, arguments);
}

std::optional<DevOpen> DevOpen::parse(std::string_view value, std::string& error) {
    // Only the first equals sign counts: "A=x=1" gives the class A and the one text "x=1". Without
    // one, substr takes the whole value as the name.
    const std::size_t equals = value.find('=');
    std::string className(value.substr(0, equals));
    std::vector<std::string> texts = equals == std::string_view::npos
                                         ? std::vector<std::string>{}
                                         : splitArguments(value.substr(equals + 1));
    if (className.empty()) {
        error = "give a screen class: CLASS or CLASS=ARG,ARG...";
        return std::nullopt;
    }
    const auto& registry = engine::ClassRegistry::instance();
    if (!DialogOpener::actionOf(className) && !registry.has<BaseUi>(className) &&
        !registry.has<engine::Scene>(className)) {
        // The untyped has() tells a class registered under some other base from a name the
        // registry does not know.
        error = registry.has(className) ? className + " is registered, but it is no screen"
                                        : "no screen class " + className + " is registered";
        return std::nullopt;
    }
    auto arguments = argumentList(className, texts, error);
    if (!arguments) return std::nullopt;
    return DevOpen(std::move(className), std::move(*arguments));
}

std::vector<DevOpen::Listed> DevOpen::catalogue() {
    const auto& registry = engine::ClassRegistry::instance();
    std::vector<std::string> names = registry.names();
    for (const std::string& opener : DialogOpener::names())
        if (DialogOpener::actionOf(opener)) names.push_back(opener);
    std::sort(names.begin(), names.end());
    std::vector<Listed> listed;
    for (const std::string& name : names) {
        // The same test on the name as in parse(), so classes of other bases stay out of the list.
        if (!DialogOpener::actionOf(name) && !registry.has<BaseUi>(name) &&
            !registry.has<engine::Scene>(name))
            continue;
        // The value begins as the bare name and becomes "RankDialog=2" when the opener's sample is
        // "2".
        Listed entry{name, name, {}};
        if (const DevOpener::Form* form = DevOpener::find(name)) {
            if (!form->sample.empty()) entry.value += "=" + form->sample;
            entry.arguments = argumentNames(form->arguments);
        }
        listed.push_back(std::move(entry));
    }
    return listed;
}

namespace {

// The scene of the opener (or of the scene class's registration) pushed over the main scene; false with the
// reason when it cannot be made.
bool pushScene(const std::string& name, const DevOpener::Form* form, const nlohmann::json& arguments,
               std::string& error) {
    auto& registry = engine::ClassRegistry::instance();
    const bool sceneClass = registry.has<engine::Scene>(name);
    // step() calls this only for a scene class or a form with a scene maker, so the registry
    // branch is reached for scene classes alone.
    auto scene =
        form && form->scene ? form->scene(arguments) : registry.create<engine::Scene>(name, arguments);
    if (!scene) {
        error = "the scene " + (sceneClass ? name : "of " + name) + " could not be made from " +
                arguments.dump() + " (the console says why)";
        return false;
    }
    // For an opener's scene `name` is the screen's class, not the scene's, so only a scene class
    // is given it. This has to precede the move below.
    if (sceneClass) scene->setClassName(name);
    engine::Director::instance().pushScene(std::move(scene));
    return true;
}

}  // namespace

DevDriver::Step DevOpen::step() const {
    // Phases only move forward. Without a request Start goes straight to Answered, and because the
    // tests below run in sequence, one frame can pass through several phases.
    enum class Phase { Start, Asking, Answered, Refused, Entering };
    struct State {
        Phase phase = Phase::Start;
        double waited = 0;
        std::shared_ptr<engine::Scene> covered;
    };
    // Shared because std::function copies its callable and all copies must see the same phase. The
    // lambda also holds its own copy of the DevOpen, so the step may outlive the object it came
    // from.
    auto state = std::make_shared<State>();
    return [open = *this, state](double dt, std::string& error) -> Progress {
        const std::string& name = open.className_;
        const bool sceneClass = engine::ClassRegistry::instance().has<engine::Scene>(name);
        const DevOpener::Form* form = DevOpener::find(name);
        if (state->phase == Phase::Start) {
            // An installed dialog opener takes over the whole opening, ahead of any request, scene
            // or host, and the step is done when the call returns.
            if (DialogOpener::actionOf(name)) {
                BaseDialog::openDialogUi(name, open.arguments_);
                return Progress::Done;
            }
            if (form && form->request) {
                // Set before the request goes out, because an answer may come inside the call. Set
                // afterwards, it would overwrite that answer and the step would wait until its
                // time ran out.
                state->phase = Phase::Asking;
                std::weak_ptr<State> weak = state;
                form->request(open.arguments_, [weak](bool ok) {
                    // The weak pointer lets an answer that comes after the step is gone fall away,
                    // and the phase test ignores a second answer.
                    auto held = weak.lock();
                    if (held && held->phase == Phase::Asking)
                        held->phase = ok ? Phase::Answered : Phase::Refused;
                });
            } else {
                state->phase = Phase::Answered;
            }
        }
        if (state->phase == Phase::Asking) {
            // The frame that sends the request counts too: at 0.5 s a frame, the thirtieth frame
            // reaches 15 s and fails.
            state->waited += dt;
            if (state->waited < kAnswerSeconds) return Progress::Running;
            error = "its request had no answer in " + std::to_string(static_cast<int>(kAnswerSeconds)) + " s";
            return Progress::Failed;
        }
        if (state->phase == Phase::Refused) {
            error = "the server refused its request";
            return Progress::Failed;
        }
        if (state->phase == Phase::Answered && (sceneClass || (form && form->scene))) {
            // Taken before the push, so that Entering can tell the new scene from the one it
            // covers.
            state->covered = engine::Director::instance().runningScene();
            if (!pushScene(name, form, open.arguments_, error)) return Progress::Failed;
            if (sceneClass) return Progress::Done;
            state->phase = Phase::Entering;
            return Progress::Running;
        }
        if (state->phase == Phase::Entering) {
            auto running = engine::Director::instance().runningScene();
            if (!running || running == state->covered || !running->isRunning()) return Progress::Running;
        }
        // Reached once the request is answered and the opener's scene, if it has one, runs. Both
        // outcomes below end the step, so the screen is made once.
        auto screen = make(name, open.arguments_);
        if (!screen) {
            error = name + " could not be made from " + open.arguments_.dump() + " (the console says why)";
            return Progress::Failed;
        }
        return showInHost(name, screen, error) ? Progress::Done : Progress::Failed;
    };
}
