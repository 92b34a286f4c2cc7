#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/ShieldCfg.h"
#include "app/config/WzCfg.h"
#include "engine/media/TextLayoutUtf8.h"
#include "engine/storage/FileUtils.h"
#include "support/TempDir.h"

using nlohmann::json;
using testing_support::TempDir;

namespace {
// The shipped English development edition with a table of test texts.
class Texts : public ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        wzCfg().set("en", {
                              {"plain", "Fleet"},
                              {"two", "%s sank %s"},
                              {"percent", "Bonus %s"},
                              {"printf", "%d ships, %.1f%% ready, %s"},
                              {"tagged", "[color=%s]%s[/color] wins"},
                              {"none", "No values here"},
                              {"doubled", "100%% sure %s"},
                          });
    }
};

// Editions in two languages over a package whose "cn" table a channel replaces.
class Languages : public ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        package.write("config/platCfg.json", R"({
            "pCn": {"language": "cn", "pf": "plain"},
            "pCnChannel": {"language": "cn", "pf": "tirava_test"},
            "pEn": {"language": "en", "pf": "tirava_test"},
            "pOdd": {"language": "../cn", "pf": "plain"}})");
        package.write("config/language/cn.json", R"({"game_loading": "载入中", "only_cn": "仅中文"})");
        package.write("config/language/en.json", R"({"game_loading": "Loading", "broken": 5})");
        package.write("config/language/tirava_test/cn.json", R"({"game_loading": "渠道载入"})");
    }
    void runAs(const char* edition) {
        package.write("config/build.json", std::string(R"({"platId": ")") + edition + "\"}");
        useResources(package.path());
    }

    TempDir package;
};
}  // namespace

TEST_F(Texts, PlaceholdersAreFilledFromTheValuesAndNeverFormatted) {
    struct Case {
        const char* key;
        std::vector<LocalValue> values;
        const char* text;
    } cases[] = {
        {"plain", {}, "Fleet"},
        {"two", {"Ahab", "Pequod"}, "Ahab sank Pequod"},
        {"two", {12.0, 0.1 * 3 * 100}, "12 sank 30"},
        {"two", {1.5, -7}, "1.5 sank -7"},
        {"two", {1e15, 123456789012LL}, "1000000000000000 sank 123456789012"},
        {"percent", {"25%%"}, "Bonus 25%"},
        {"percent", {"50%"}, "Bonus 50%"},
        {"percent", {"%%%%"}, "Bonus %%"},
        // A value holding a placeholder or a format is put in as it stands, not filled again.
        {"two", {"%s", "x"}, "%s sank x"},
        {"two", {"%n%p%x", "%d"}, "%n%p%x sank %d"},
        {"two", {"only one"}, "only one sank %s"},
        {"two", {"a", "b", "c", "d"}, "a sank b"},
        {"printf", {"x"}, "%d ships, %.1f%% ready, x"},
        {"tagged",
         {"ff0000", "[color=00ff00]Nemo[/color]"},
         "[color=ff0000][color=00ff00]Nemo[/color][/color] wins"},
        {"none", {1, 2}, "No values here"},
        {"doubled", {"9"}, "100%% sure 9"},
        {"missing", {}, "**"},
        {"missing", {"a", 1}, "**"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getlocal(c.key, c.values), c.text) << c.key;

    EXPECT_EQ(getlocal("printf"), "%d ships, %.1f%% ready, %s");
    EXPECT_EQ(getlocal("two", {json("Nemo"), json(3.0)}), "Nemo sank 3");
    EXPECT_TRUE(getIsExist("plain"));
    EXPECT_FALSE(getIsExist("missing"));
    EXPECT_FALSE(getIsExist(""));
}

TEST_F(Texts, TheShippedEnglishTableHasTheTextsTheCodeUses) {
    wzCfg().reset();
    for (const char* key : {"game_loading", "loadingTip", "push_message_oil_1", "push_message_oil_4",
                            "push_message_arena_1", "push_message_arena_4", "push_message_countryBattle",
                            "time_day", "time_justNow", "time_minutesAgo", "time_hoursAgo", "time_daysAgo"})
        EXPECT_TRUE(getIsExist(key)) << key;
    for (const char* code : {"cn", "hk", "jp", "tw"}) {
        wzCfg().load(code);
        EXPECT_FALSE(wzCfg().text(code, "game_loading")) << code;
    }
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(Languages, TheEditionsLanguageAloneAnswers) {
    struct Case {
        const char* edition;
        const char* loading;
        const char* onlyCn;
    } cases[] = {
        {"pCn", "载入中", "仅中文"},
        {"pEn", "Loading", "**"},
        // The channel's own table replaces the shared one as a whole.
        {"pCnChannel", "渠道载入", "**"},
        // A language code that would leave the language folder names no table.
        {"pOdd", "**", "**"},
    };
    for (const auto& c : cases) {
        runAs(c.edition);
        EXPECT_EQ(getlocal("game_loading"), c.loading) << c.edition;
        EXPECT_EQ(getlocal("only_cn", {"x"}), c.onlyCn) << c.edition;
        EXPECT_EQ(getIsExist("only_cn"), std::string(c.onlyCn) != "**") << c.edition;
    }
    EXPECT_TRUE(logged("../cn is not a language code"));
}

TEST_F(Languages, AKeyWithoutTextIsSkippedAndTheRestLoads) {
    runAs("pEn");
    EXPECT_EQ(getlocal("broken"), "**");
    EXPECT_EQ(getlocal("game_loading"), "Loading");
    EXPECT_TRUE(logged("key broken has no text"));

    package.write("config/language/en.json", "[1, 2]");
    wzCfg().load("en");
    EXPECT_EQ(getlocal("game_loading"), "**");
    EXPECT_TRUE(logged("must map keys to texts"));
}

TEST_F(Texts, TheWordFilterAppliesTheEditionsList) {
    EXPECT_TRUE(shiled("Captain FUCK"));  // the shipped English list
    EXPECT_FALSE(shiled("Admiral Nemo"));

    shieldCfg().set("en", " kraken , Sea Devil,,");
    shieldCfg().set("cn", "坏词");
    struct Case {
        const char* text;
        bool blocked;
    } cases[] = {
        {"", false},
        {"Admiral Nemo", false},
        {"KRAKEN", true},
        {"the krakens", true},
        {"sea devil", true},
        {"Sea  Devil", false},
        {",", false},
        {"坏词", false},          // another language's list does not apply
        {"Captain fuck", false},  // the list was replaced as a whole
    };
    for (const auto& c : cases)
        EXPECT_EQ(shiled(c.text), c.blocked) << c.text;
}

TEST_F(Texts, PlayerNamesAreCheckedCharacterByCharacter) {
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"Nemo", true},
        {"Sea Wolf_7.x-1", true},
        {"提督ネモ", true},
        {"한국어이름", true},
        {"123456789012345", true},
        {"1234567890123456", false},
        {"提督提督提督提督提督提督提督提督", false},  // 16 characters
        {"提督提督提督提督提督提督提督提", true},     // 15 characters, 45 bytes
        {"", false},
        {" Nemo", false},
        {"Nemo ", false},
        {"\xE3\x80\x80Nemo", false},  // ideographic space in front
        {"Ne[color=ff0000]mo", false},
        {"Ne%smo", false},
        {"Ne,mo", false},
        {"Ne|mo", false},
        {"Ne\tmo", false},
        {"Ne\xE2\x80\x8Bmo", false},  // zero-width space
        {"Ne\xE2\x80\xAEmo", false},  // right-to-left override
        {"Ne\xFFmo", false},
        {"Ne\xC3", false},        // cut in the middle of a character
        {"\xC0\xAF", false},      // overlong "/"
        {"\xED\xA0\x80", false},  // a surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkUserName(c.name), c.ok) << c.name;
}

// A flat table that names a key twice loses the first text without a word when it is read; parallel edits of
// the shipped tables make that easy to do.
TEST(ShippedFlatTables, HoldEachKeyOnce) {
    for (const char* file :
         {"res/config/language/en.json", "res/config/language/cn.json", "res/config/language/hk.json",
          "res/config/language/jp.json", "res/config/language/tw.json", "res/config/pictureSizes.json"}) {
        SCOPED_TRACE(file);
        std::ifstream in(std::string(FLEET_SOURCE_DIR) + "/" + file);
        ASSERT_TRUE(in.good());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::set<std::string> keys;
        std::vector<std::string> twice;
        const json table = json::parse(text, [&](int depth, json::parse_event_t event, json& parsed) {
            if (depth == 1 && event == json::parse_event_t::key &&
                !keys.insert(parsed.get<std::string>()).second)
                twice.push_back(parsed.get<std::string>());
            return true;
        });
        EXPECT_TRUE(table.is_object());
        EXPECT_TRUE(twice.empty()) << twice.front();
    }
}

namespace {

// What in an English text is not English punctuation: a full-width or ideographic mark, or a colon or a
// comma that no space follows. A time ("9:00", "%s:%s") and a number ("1,000") keep theirs, as does the
// markup of a rich text ("[txt c3b:0,255,255 val:...]", "[color=ffde00]"); a colon may end a caption that
// a value follows in a label of its own, but a separator joined to other texts carries its space.
std::string punctuationFault(const std::string& text) {
    static const std::regex markup(R"(\[txt [^\]]*?val:|\[/?color[^\]]*\])");
    static const std::regex marker(R"(%[-+ #0-9.]*[a-zA-Z%])");
    // A format marker stands where a number or a word will, as a digit.
    const std::string plain = std::regex_replace(std::regex_replace(text, markup, " "), marker, "0");
    auto digit = [&](std::size_t i) {
        return i < plain.size() && std::isdigit(static_cast<unsigned char>(plain[i]));
    };
    for (const auto& [offset, c] : engine::decodeUtf8All(plain)) {
        if ((c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF))
            return "a full-width mark at " + std::to_string(offset);
        if (c != ':' && c != ',') continue;
        const std::size_t next = offset + 1;
        const bool spaced = next == plain.size() ? offset > 0 && plain[offset - 1] != ' '
                                                 : plain[next] == ' ' || plain[next] == '\n';
        const bool figures = offset > 0 && digit(offset - 1) && digit(next);
        if (!spaced && !figures)
            return std::string("no space after the '") + char(c) + "' at " + std::to_string(offset);
    }
    return {};
}

TEST(ShippedEnglishTexts, ArePunctuatedAsEnglish) {
    const struct {
        const char* text;
        bool fine;
    } rules[] = {
        {"Attacks: %s", true},
        {"Attacks:%s", false},
        {"Output：", false},
        {"Output:", true},
        {":", false},
        {": ", true},
        {"a,b", false},
        {"Red, blue", true},
        {"Gold 1,000", true},
        {"From 9:00 to 21:00.", true},
        {"%s-%s %s:%s  joined.", true},
        {"Done。", false},
        {"[txt c3b:0,255,255 val:Ready] now", true},
        {"[color=ffde00]%s[/color], go", true},
        {"Reward (×%s)", true},
        {"（Ready）", false},
    };
    for (const auto& rule : rules)
        EXPECT_EQ(punctuationFault(rule.text).empty(), rule.fine) << rule.text;

    std::ifstream in(std::string(FLEET_SOURCE_DIR) + "/res/config/language/en.json");
    ASSERT_TRUE(in.good());
    const json table = json::parse(in);
    for (const auto& [key, text] : table.items()) {
        if (!text.is_string()) continue;
        const std::string fault = punctuationFault(text.get<std::string>());
        EXPECT_TRUE(fault.empty()) << key << ": " << fault << " in \"" << text.get<std::string>() << "\"";
    }
}

}  // namespace
