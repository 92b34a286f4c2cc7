/*
 * Checks which addresses a WebView agrees to open, how a page becomes plain text, and that a
 * notice page arrives over real HTTP. The first three tests need no network: they query the
 * policy, watch a fake presenter and convert a literal page. The last installs a curl client,
 * loads from a local server process and reads the text back. Presenter and HTTP client are set
 * through static calls, so they outlast the view that uses them.
 */
#include "engine/ui/WebView.h"

#include <gtest/gtest.h>

#include "engine/net/CurlHttpClient.h"
#include "engine/net/HttpClient.h"
#include "support/TestServerProcess.h"

namespace {

using engine::WebView;

TEST(WebViewPolicyTest, OnlyTheNoticeHostOverHttpsOrAnAllowedHttp) {
    const WebView::Policy https{.host = "gate.example", .allowHttp = false};
    const WebView::Policy http{.host = "127.0.0.1", .allowHttp = true};
    struct Case {
        const WebView::Policy& policy;
        const char* url;
        bool allowed;
    };
    // Hosts match whole and without regard to case, with no name lookup: localhost is not
    // 127.0.0.1. A user part before the @ is refused even when the host after it matches, and an
    // empty policy host allows nothing.
    const Case cases[] = {
        {https, "https://gate.example/zivozodazeraz/svrcfg/notice_model.html", true},
        {https, "HTTPS://Gate.Example:443/notice", true},
        {https, "http://gate.example/notice", false},
        {https, "https://gate.example.evil/notice", false},
        {https, "https://evil.example/?gate.example", false},
        {https, "https://evil.example@gate.example/", false},
        {https, "file:///etc/passwd", false},
        {https, "javascript:alert(1)", false},
        {http, "http://127.0.0.1:8480/notice", true},
        {http, "http://localhost/notice", false},
        {WebView::Policy{}, "https://anything.example/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebView::allows(c.policy, c.url), c.allowed) << c.url;
}

TEST(WebViewPolicyTest, ARefusedAddressLoadsNothing) {
    auto view = WebView::create({640, 960}, {.host = "gate.example", .allowHttp = false});
    bool presented = false;
    WebView::installPresenter(
        {.show = [&](const std::string&, engine::Rect) { return presented = true; }, .hide = {}});
    EXPECT_FALSE(view->loadURL("http://gate.example/notice"));
    EXPECT_FALSE(presented);
    EXPECT_FALSE(view->error().empty());
    EXPECT_TRUE(view->loadURL("https://gate.example/notice"));
    EXPECT_TRUE(presented);
    // The lambda refers to the local flag above, so it must be replaced before this test returns.
    WebView::installPresenter({});
}

TEST(WebViewPolicyTest, ThePageShowsAsTextWithoutTagsScriptsOrStyles) {
    const std::string text = WebView::textOfPage(
        "<html><head><title>T</title><style>p{}</style></head><body><p>One &amp; two</p>"
        "<script>evil()</script><p>Three <b>&lt;four&gt;</b></p></body></html>");
    // Entities have to be decoded after the tags are stripped, or the decoded <four> would vanish
    // as a tag.
    EXPECT_EQ(text, "One & two\n\nThree <four>");
}

TEST(WebViewStandInTest, ShowsTheTestServersNoticePageAsText) {
    testing_support::TestServerProcess server;
    engine::HttpClient::install(std::make_shared<engine::CurlHttpClient>());
    const std::string url = server.url("/zivozodazeraz/svrcfg/notice_model.html");
    auto view = WebView::create({640, 960}, {.host = "127.0.0.1", .allowHttp = true});
    ASSERT_TRUE(view->loadURL(url)) << view->error();
    // A true loadURL only means the load was accepted; the text arrives later, while the client is
    // polled.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !view->pageText().empty(); },
                                           [] { engine::HttpClient::current().poll(); }));
    EXPECT_NE(view->pageText().find("Welcome to the loopback test server."), std::string::npos);
    EXPECT_NE(view->pageText().find("02:00 to 04:00 & reopen"), std::string::npos);
    EXPECT_EQ(view->pageText().find("never run"), std::string::npos);
    EXPECT_EQ(view->pageText().find("<"), std::string::npos);
    engine::HttpClient::install(nullptr);
}

}  // namespace
