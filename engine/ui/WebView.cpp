/*
 * Checks an address against the policy, then has the page shown by the installed presenter or,
 * failing that, fetches it and shows it as plain text. A fetched body goes through textOfPage into
 * showText, which builds a scroll view with one label on first use and refills it on later loads.
 * A failed fetch shows its message the same way, while a refused address only sets error_. onExit
 * has the presenter hide a page it showed for this view.
 */
#include "engine/ui/WebView.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/net/HttpClient.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

constexpr int kFontSize = 22;
constexpr double kMargin = 10;

// One presenter shared by the web views; its functions are empty until installPresenter fills
// them.
WebView::Presenter& presenter() {
    static WebView::Presenter installed;
    return installed;
}

std::string lower(std::string text) {
    // tolower is undefined for most negative values, so each byte is taken as unsigned.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Removes everything from each opening `<name` up to its closing tag, both included.
std::string withoutElement(const std::string& html, const std::string& name) {
    // Searches run on the lowercase copy while the text is cut from the original; lowering goes
    // byte by byte, so positions agree in both.
    const std::string low = lower(html);
    std::string out;
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t open = low.find("<" + name, at);
        if (open == std::string::npos) break;
        out.append(html, at, open - at);
        const std::size_t close = low.find("</" + name, open);
        // Without a closing tag the rest of the page is dropped, so the element's content does not
        // show up as text.
        if (close == std::string::npos) return out;
        const std::size_t end = low.find('>', close);
        at = end == std::string::npos ? html.size() : end + 1;
    }
    if (at < html.size()) out.append(html, at);
    return out;
}

}  // namespace

std::shared_ptr<WebView> WebView::create(Size size, Policy policy) {
    return std::make_shared<WebView>(size, std::move(policy));
}

WebView::WebView(Size size, Policy policy) : policy_(std::move(policy)) {
    setContentSize(size);
}

void WebView::installPresenter(Presenter presenter) {
    // Qualified because the parameter hides the function of the same name.
    engine::presenter() = std::move(presenter);
}

bool WebView::allows(const Policy& policy, const std::string& url, std::string* why) {
    const auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    const std::string low = lower(url);
    std::size_t rest = 0;
    if (low.rfind("https://", 0) == 0)
        rest = 8;
    else if (low.rfind("http://", 0) == 0 && policy.allowHttp)
        rest = 7;
    else
        return refuse("only https addresses are shown");
    const std::size_t hostEnd = low.find_first_of(":/?#", rest);
    const std::string host =
        low.substr(rest, hostEnd == std::string::npos ? std::string::npos : hostEnd - rest);
    // The empty test matters when the policy's host is empty too: the two would compare equal and
    // the address would pass.
    if (host.empty() || host != lower(policy.host)) return refuse("the page is not on the notice host");
    if (url.find('@') != std::string::npos &&
        url.find('@') < (hostEnd == std::string::npos ? url.size() : hostEnd))
        return refuse("an address with a user name is not shown");
    return true;
}

std::string WebView::textOfPage(const std::string& html) {
    std::string stripped = withoutElement(withoutElement(withoutElement(html, "head"), "script"), "style");
    std::string text;
    bool inTag = false;
    std::string tag;
    for (char c : stripped) {
        if (inTag) {
            if (c == '>') {
                inTag = false;
                // The search starts at 1 to keep the slash of a closing tag: "/p" stays "/p",
                // while "br/" and "br /" both give "br".
                const std::string name = lower(tag.substr(0, tag.find_first_of(" \t\r\n/", 1)));
                if (name == "br" || name == "p" || name == "/p" || name == "div" || name == "/div" ||
                    name == "li" || name == "/h1" || name == "/h2" || name == "/h3" || name == "tr")
                    text += '\n';
            } else {
                tag += c;
            }
        } else if (c == '<') {
            inTag = true;
            tag.clear();
        } else {
            text += c == '\r' || c == '\t' ? ' ' : c;
        }
    }
    // Decoded after the tags are gone, so an escaped "<" shows as text and does not open a tag.
    // "&amp;" comes last: "&amp;lt;" must end as "&lt;", not as "<".
    static const std::array<std::pair<const char*, const char*>, 6> kEntities{
        {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}}};
    for (const auto& [entity, plain] : kEntities) {
        const std::string from = entity;
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, from.size(), plain);
    }
    std::string folded;
    int blankLines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(' ');
        line = first == std::string::npos ? std::string()
                                          : line.substr(first, line.find_last_not_of(' ') - first + 1);
        if (line.empty()) {
            ++blankLines;
        } else {
            // Blank lines before the first text and after the last add nothing. Three blank lines
            // between "A" and "B" shrink to one.
            if (!folded.empty()) folded += blankLines > 0 ? "\n\n" : "\n";
            folded += line;
            blankLines = 0;
        }
        start = end + 1;
    }
    return folded;
}

bool WebView::loadURL(const std::string& url) {
    error_.clear();
    if (!allows(policy_, url, &error_)) return false;
    if (const auto& native = presenter(); native.show) {
        shownNatively_ = native.show(url, Rect{convertToWorldSpace({0, 0}), contentSize()});
        if (shownNatively_) return true;
    }
    // The response may arrive after the node is gone. alive_ dies with the node, so the callback
    // returns before it touches any member.
    std::weak_ptr<bool> alive = alive_;
    HttpClient::current().get(url, [this, alive](const HttpResponse& response) {
        if (!alive.lock()) return;
        if (!response.ok) {
            // The caller already got true, so the failure is reported through error_ and, since
            // showText stores what it shows, through pageText as well.
            error_ = response.error.empty() ? "the page could not be loaded" : response.error;
            showText(error_);
            return;
        }
        showText(textOfPage(response.body));
    });
    return true;
}

void WebView::onExit() {
    if (shownNatively_ && presenter().hide) presenter().hide();
    shownNatively_ = false;
    Widget::onExit();
}

void WebView::showText(const std::string& text) {
    text_ = text;
    const Size view = contentSize();
    if (!scroll_) {
        scroll_ = ScrollView::create(view, ScrollView::Direction::Vertical);
        scroll_->setName("webViewText");
        scroll_->setClippingEnabled(true);
        addChild(scroll_);
        label_ = Label::create("", "", kFontSize);
        label_->setAnchorPoint({0, 1});
        label_->setDimensions({view.width - 2 * kMargin, 0});
        scroll_->innerContainer().addChild(label_);
    }
    label_->setString(text);
    // The inner box is at least as high as the view, so short text still starts at the top. In a
    // view 300 high, a label of 500 gives a box of 520 with the label's top at 510; a label of 100
    // gives 300 and 290.
    const double height = std::max(view.height, label_->contentSize().height + 2 * kMargin);
    scroll_->setInnerContainerSize({view.width, height});
    label_->setPosition(kMargin, height - kMargin);
    scroll_->jumpToTop();
}

}  // namespace engine
