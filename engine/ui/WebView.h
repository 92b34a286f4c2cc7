#pragma once
// A web page in a box of the screen. On a phone the native side shows its own web view over the box: the
// presenter that the app installs gets the address and the box in screen points, and is told to remove
// the view when the node leaves the scene. Where no presenter is installed, or the presenter does not
// show pages on this system (the desktop and headless runs), the node stands in for a browser: it fetches the
// page with the HTTP client and shows its text, tags removed and entities of the five basic kinds decoded,
// in a clipped label that scrolls. The stand-in runs no script, loads no picture or style sheet, follows
// no link and submits no form.
//
// Only addresses that the policy allows are loaded: https, or http where the policy allows it, on the
// policy's host alone. A refused address loads nothing and says why in `error()`.

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Label;
class ScrollView;

class WebView : public Widget {
  public:
    struct Policy {
        std::string host;  // the one host pages may come from; empty refuses every address
        bool allowHttp = false;
    };
    struct Presenter {
        // Shows `url` natively over `box` (screen points, origin at the bottom left); false where the
        // system shows no native pages.
        std::function<bool(const std::string& url, Rect box)> show;
        std::function<void()> hide;
    };

    static std::shared_ptr<WebView> create(Size size, Policy policy);
    WebView(Size size, Policy policy);

    std::string kind() const override { return "WebView"; }

    // Loads the address when the policy allows it; true when loading started.
    bool loadURL(const std::string& url);
    // Why the last load failed or was refused; empty while none did.
    const std::string& error() const { return error_; }
    // The page's text as the stand-in shows it.
    const std::string& pageText() const { return text_; }

    // Whether the policy allows the address.
    static bool allows(const Policy& policy, const std::string& url, std::string* why = nullptr);
    // Markup to the text it shows: tags, scripts and styles removed, basic entities decoded, runs of
    // blank lines folded.
    static std::string textOfPage(const std::string& html);

    // An empty presenter puts the stand-in back.
    static void installPresenter(Presenter presenter);

    void onExit() override;

  private:
    void showText(const std::string& text);

    Policy policy_;
    std::string error_;
    std::string text_;
    bool shownNatively_ = false;
    std::shared_ptr<ScrollView> scroll_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
