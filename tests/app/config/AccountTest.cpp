/*
 * Exercises stored settings, the list of recently signed accounts and the HTTP request helper.
 * Settings and accounts pass through whichever key-value store is installed: the fixture's
 * in-memory one, or a SQLite file where data has to outlive the store. For HTTP, a fake getter
 * queues each request with its answer callback, and the test fires those callbacks by hand, in the
 * order it wants.
 */
#include <nlohmann/json.hpp>

#include "ConfigFixture.h"
#include "app/config/AccountUtils.h"
#include "app/platform/DefaultHttpRequest.h"
#include "engine/core/JsonText.h"
#include "engine/storage/SqliteStore.h"
#include "support/TempDir.h"

using nlohmann::json;
using testing_support::TempDir;

namespace {
class Accounts : public ConfigTest {};

// Holds each GET until the test answers it, as the frame loop would later.
struct FakeHttp {
    struct Pending {
        std::string url;
        HttpAnswer answer;
    };
    std::vector<Pending> pending;
    // The getter keeps a pointer to this object, so it must outlive each request made while the
    // getter is installed.
    void install() {
        setHttpGetter([this](const std::string& url, HttpAnswer answer) {
            pending.push_back({url, std::move(answer)});
        });
    }
};
}  // namespace

TEST_F(Accounts, StoredSettingsFallBackToTheCallersDefault) {
    EXPECT_EQ(UserDefaultXML("login_pluginId", "0"), "0");
    // "set" stores the second argument and returns it. Without "set" that argument is only a
    // fallback, so the next read gives "000000" and not "0".
    EXPECT_EQ(UserDefaultXML("login_pluginId", "000000", "set"), "000000");
    EXPECT_EQ(UserDefaultXML("login_pluginId", "0"), "000000");
    EXPECT_EQ(UserDefaultXML("other", "x", "get"), "x");
}

TEST_F(Accounts, SettingsAndAccountsSurviveTheProcess) {
    TempDir dir;
    engine::KeyValueStore::install(engine::SqliteStore::open(dir.path() / "settings.db"));
    UserDefaultXML("login_pluginId", "020160", "set");
    SaveSignedAccountInfo("1001", "Nemo", "3", "2", "TW_abc", "020160");

    // Opening the same file again and installing it stands in for a restart, so the values read
    // below must have reached the database.
    engine::KeyValueStore::install(engine::SqliteStore::open(dir.path() / "settings.db"));
    EXPECT_EQ(UserDefaultXML("login_pluginId", "0"), "020160");
    ASSERT_EQ(GetSignedAccountList().size(), 1u);
    EXPECT_EQ(GetSignedAccountList()[0][4], "TW_abc");
}

TEST_F(Accounts, RecentAccountsKeepTheirOrderAndEachAccountOnce) {
    EXPECT_TRUE(GetSignedAccountList().empty());
    SaveSignedAccountInfo("1001", "Nemo", "3", "2", "TW_abc", "020160");
    SaveSignedAccountInfo("2002", "Ahab", "40", "5", "TW_def", "000000");
    // Uid 1001 is saved in zone 7 after zone 3. That is a different account, so both records stay.
    SaveSignedAccountInfo("1001", "Nemo", "7", "2", "TW_abc", "020160");
    // The same uid and zone again, renamed: its old record goes and the new one is the most recent.
    SaveSignedAccountInfo("2002", "Ishmael", "40", "6", "TW_def", "000000");

    // The list runs from oldest to newest. 2002 was saved second but ends up last, because saving
    // it again moved it.
    std::vector<SignedAccount> expected = {
        {"1001", "Nemo", "3", "2", "TW_abc", "020160"},
        {"1001", "Nemo", "7", "2", "TW_abc", "020160"},
        {"2002", "Ishmael", "40", "6", "TW_def", "000000"},
    };
    EXPECT_EQ(GetSignedAccountList(), expected);
    // The login screen reads the same key as a JSON list of six-text lists.
    json stored = json::parse(store->getString("userConfig"));
    EXPECT_EQ(stored, json(expected));
}

TEST_F(Accounts, DamagedRecordsAreSkippedAndNeverCrash) {
    // In the four-entry row only the first entry is kept: the others are too short, not a list, or
    // hold null. Numbers are no damage, as the last row shows: it is kept without a report.
    struct Case {
        const char* stored;
        size_t kept;
        bool reported;
    } cases[] = {
        {"", 0, false},
        {"{}", 0, true},
        {"not json", 0, true},
        {R"([["1","n","3","2","p","0"], ["short"], "x", ["1","n",3,2,"p",null]])", 1, true},
        {R"([[1001,"n",3,2,"p","0"]])", 1, false},
    };
    for (const auto& c : cases) {
        // Dropping earlier lines keeps one row's report from counting for the next.
        lines.clear();
        store->setString("userConfig", c.stored);
        auto list = GetSignedAccountList();
        EXPECT_EQ(list.size(), c.kept) << c.stored;
        EXPECT_EQ(!lines.empty(), c.reported) << c.stored;
    }
    EXPECT_EQ(GetSignedAccountList()[0], (SignedAccount{"1001", "n", "3", "2", "p", "0"}));
}

TEST_F(Accounts, AnHttpAnswerReachesTheCallerUnchangedAndLater) {
    FakeHttp http;
    http.install();
    std::vector<std::string> answers;
    DefaultHttpRequest("https://gate.example/gucenter/updatepid.php?uid=1&zoneid=3",
                       [&](const std::string& text) { answers.push_back(text); });
    DefaultHttpRequest("https://gate.example/gucenter/updatepwd.php?username=u",
                       [&](const std::string& text) { answers.push_back(text); });
    ASSERT_EQ(http.pending.size(), 2u);
    EXPECT_EQ(http.pending[0].url, "https://gate.example/gucenter/updatepid.php?uid=1&zoneid=3");
    EXPECT_TRUE(answers.empty());

    // Answering in reverse order shows that requests do not wait for each other, and that JSON
    // text arrives unparsed.
    http.pending[1].answer(true, R"({"ret":0})");
    http.pending[0].answer(true, "1");
    EXPECT_EQ(answers, (std::vector<std::string>{R"({"ret":0})", "1"}));
}

TEST_F(Accounts, AFailedRequestAnswersEmptyAndKeepsItsQueryOutOfTheLog) {
    const std::string url = "https://token.example/getaccess_token.php?pm=c2VjcmV0LXBhc3N3b3Jk";
    std::vector<std::string> answers;
    auto done = [&](const std::string& text) { answers.push_back(text); };

    DefaultHttpRequest(url, done);  // no transport installed yet
    FakeHttp http;
    http.install();
    DefaultHttpRequest(url, done);
    // The error page's body must not reach the caller, who gets an empty text, just as when no
    // transport is installed.
    http.pending.at(0).answer(false, "<html>502</html>");

    EXPECT_EQ(answers, (std::vector<std::string>{"", ""}));
    // The logged address ends before the "?", since the query can carry credentials.
    EXPECT_TRUE(logged("no transport for GET https://token.example/getaccess_token.php"));
    EXPECT_TRUE(logged("GET https://token.example/getaccess_token.php failed"));
    for (const auto& line : lines)
        EXPECT_EQ(line.find("pm="), std::string::npos) << line;
}
