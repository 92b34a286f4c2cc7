/*
 * Covers GameConfigStore, first with small tables written into a temporary folder and then with
 * the shipped ones. Binding runs in a fixed order: reset, channel, extra tables, then loading in
 * slices or all at once. Each table starts from its main file, and the channel's copy is merged
 * over it or, if marked so, replaces it. Values set later live in the bound table only and end
 * with the next binding. Helpers such as levelCfg and userLeaderCfg answer from whichever edition
 * is bound, so tests that compare editions rebind before each case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"
#include "support/ModelsFixture.h"
#include "support/OutOfRange.h"
#include "support/TempDir.h"

using nlohmann::json;
using testing_support::TempDir;

// A resource folder of the test's own with table files written per test.
class TableFiles : public testing::Test {
  protected:
    // Also called by hand after a fresh start inside a test, so it only sets the folder and the
    // sink and can run more than once.
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(dir.path());
        engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
    }
    // The store, the resource root and the log sink are shared by the whole process, so each test
    // ends with a fresh start to keep its own out of the next.
    void TearDown() override { testing_support::startFresh(); }
    void write(const std::string& relative, const std::string& text) {
        dir.write("config/gameConfig/" + relative, text);
    }
    // Binds `name` alone for the edition of `channel`.
    const GameTable& bind(const std::string& name, const std::string& channel,
                          const std::string& module = {}) {
        // Resetting first lets the same name be bound again for another channel; without it the
        // second call would keep the first channel and table.
        auto& store = GameConfigStore::instance();
        store.reset();
        store.setChannel(channel);
        store.addTable(name, module);
        store.loadAll();
        return store.table(name);
    }
    // Looks for a part of a line, because the registered tables are bound as well, mostly without
    // files in this folder, and may log lines of their own.
    bool logged(const std::string& part) const {
        for (const auto& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TempDir dir;
    std::vector<std::string> logs;
};

TEST_F(TableFiles, ChannelCopyMergesOverTheMainTableKeyByKey) {
    // Records merge at every depth: rec keeps x, takes 20 for y and gains q beside p. A list is
    // replaced as a whole, so [1, 2, 3] becomes [9] and not [9, 2, 3]. The keys with a leading
    // underscore are notes for the store and do not reach the data.
    write("t.json",
          R"({"_note": "n", "a": 1, "rec": {"x": 1, "y": 2, "deep": {"p": 1}}, "list": [1, 2, 3]})");
    write("ch/t.json",
          R"({"_placeholders": ["/b"], "rec": {"y": 20, "deep": {"q": 2}}, "list": [9], "b": 2})");
    const auto& t = bind("t", "ch");
    EXPECT_EQ(t.data(), json::parse(R"({"a": 1, "b": 2, "rec": {"x": 1, "y": 20, "deep": {"p": 1, "q": 2}},
                                       "list": [9]})"));
}

TEST_F(TableFiles, AChannelCopyThatIsARowSetOfItsOwnReplacesTheMainTable) {
    write("rows.json", R"({"_replaceWhole": true, "1": {"a": 1, "b": 1}, "2": {"a": 2}, "3": {"a": 3}})");
    // With the mark set to true, rows 2 and 3 vanish and row 1 loses its b. The mark counts only
    // in the channel's copy, and false means an ordinary merge.
    write("whole/rows.json", R"({"_replaceWhole": true, "1": {"a": 10}, "5": {"a": 50}})");
    write("merged/rows.json", R"({"_replaceWhole": false, "1": {"a": 10}})");
    EXPECT_EQ(bind("rows", "whole").data(), json::parse(R"({"1": {"a": 10}, "5": {"a": 50}})"));
    EXPECT_EQ(bind("rows", "merged").data(),
              json::parse(R"({"1": {"a": 10, "b": 1}, "2": {"a": 2}, "3": {"a": 3}})"));
    EXPECT_EQ(bind("rows", "").data(),
              json::parse(R"({"1": {"a": 1, "b": 1}, "2": {"a": 2}, "3": {"a": 3}})"))
        << "the note of the main table changes nothing";
}

TEST_F(TableFiles, EditionsWithoutACopyOrWithAnUnusableChannelReadTheMainTable) {
    write("t.json", R"({"a": 1})");
    write("ch/t.json", R"({"a": 2})");
    // A bait one folder above the tables: if the channel .. were followed, the answer would be 3.
    dir.write("config/t.json", R"({"a": 3})");
    // A channel has to be a plain folder name. The last case would lead back to the real copy in
    // ch and give 2, yet the main table's 1 is expected, as it is for u8, which has no copy.
    struct Case {
        std::string channel;
        int expected;
    } cases[] = {{"", 1}, {"u8", 1}, {"ch", 2}, {"..", 1}, {"ch/..", 1}, {"../gameConfig/ch", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(bind("t", c.channel).get("a"), c.expected);
    }
}

TEST_F(TableFiles, UnusableFilesAreSkippedWithALogLine) {
    write("brokenCopy.json", R"({"a": 1})");
    // A copy cut off in the middle is left out, and the main table answers alone.
    write("ch/brokenCopy.json", R"({"a": )");
    EXPECT_EQ(bind("brokenCopy", "ch").get("a"), 1);
    EXPECT_TRUE(logged("ch/brokenCopy.json is not a JSON record"));

    // The reverse case: a main file holding a list is left out, and the copy becomes the whole
    // table.
    write("brokenMain.json", R"([1, 2])");
    write("ch/brokenMain.json", R"({"a": 2})");
    EXPECT_EQ(bind("brokenMain", "ch").data(), json::parse(R"({"a": 2})"));

    // With neither file, the table is still bound and reads as empty, so a caller gets null values
    // and the log tells why.
    EXPECT_TRUE(bind("absent", "ch").data().empty());
    EXPECT_TRUE(logged("absent has no file"));
}

TEST_F(TableFiles, NumbersNoWholeNumberHoldsAreSkippedInTheTablesAndTheirCopies) {
    // The main files hold only good numbers, so the failures below come from the copies merged
    // over them.
    write("userLeaderCfg.json", R"({"deployGameLead": {"1": 9, "2": [{"level": 5, "guide": 16}], "3": 15}})");
    write("levelCfg.json", R"({"1": {"pos": 1}, "2": {"pos": 2}, "3": {"pos": 4}})");
    for (const auto& number : testing_support::outOfRangeNumbers()) {
        SCOPED_TRACE(number.dump());
        const std::string n = number.dump();
        // The list under 2 replaces the main table's list. Its first row has a bad guide and its
        // second a good one for the same level, so finding 17 shows that the search goes on past
        // the bad row.
        write("ch/userLeaderCfg.json", R"({"deployGameLead": {"1": )" + n +
                                           R"(, "2": [{"level": 5, "guide": )" + n +
                                           R"(}, {"level": 5, "guide": 17}], "3": )" + n + "}}");
        write("ch/levelCfg.json", R"({"2": {"pos": )" + n + "}}");
        // Without this, a line logged for the previous number could satisfy the checks for this
        // one.
        logs.clear();
        bind("userLeaderCfg", "ch");
        // The bad number has already replaced the main table's 9, so the count falls to 0 and not
        // back to 9.
        EXPECT_EQ(userLeaderCfg::compulsoryGuideCount(), 0);
        EXPECT_EQ(userLeaderCfg::campGuideCount(), 0);
        EXPECT_EQ(userLeaderCfg::unlockGuideForLevel(5), 17) << "the malformed row is passed over";
        EXPECT_TRUE(logged("\"deployGameLead[1]\" holds a whole number out of range"));
        bind("levelCfg", "ch");
        // Only level 2 has lost its number. Level 3 still answers for position 4, while position 2
        // is left without a level.
        EXPECT_EQ(levelCfg::levelForPosition(4), 3);
        EXPECT_EQ(levelCfg::levelForPosition(2), std::nullopt);
        EXPECT_TRUE(logged("\"pos\" holds a whole number out of range"));
    }
}

TEST_F(TableFiles, TablesAreBoundOnceInStartUpSlices) {
    write("one.json", R"({"v": 1})");
    write("two.json", R"({"v": 2})");
    auto& store = GameConfigStore::instance();
    store.reset();
    store.setChannel("ch");
    // The registered tables are already waiting after the reset, so the counts below are measured
    // from here.
    std::size_t before = store.pendingCount();
    store.addTable("one");
    store.addTable("two");
    store.addTable("one");
    // The second request for one adds nothing: a name waits in the list once.
    EXPECT_EQ(store.pendingCount(), before + 2);
    // The argument is how many tables to bind and the result how many remain. Tables added by hand
    // come after the registered ones, so this slice ends with one and leaves two.
    EXPECT_EQ(store.loadNext(before + 1), 1u);
    EXPECT_TRUE(store.isBound("one"));
    EXPECT_FALSE(store.isBound("two"));
    // Asking for more than is left is allowed; the rest is bound and 0 remain.
    EXPECT_EQ(store.loadNext(5), 0u);

    // The file changes after binding, but neither adding the name again nor loading again rereads
    // it, so 1 stays.
    write("one.json", R"({"v": 10})");
    store.addTable("one");
    store.loadAll();
    EXPECT_EQ(store.table("one").get("v"), 1);
    // Once tables are bound the channel is fixed, since a change would leave tables of two
    // editions side by side.
    store.setChannel("other");
    EXPECT_EQ(store.channel(), "ch");
}

TEST_F(TableFiles, ATableMayBeReadFromTheModuleTheEditionNames) {
    write("gemCfg.json", R"({"g1": {"gem": 60}})");
    write("gemCfg_hk.json", R"({"g1": {"gem": 70}})");
    write("ch/gemCfg.json", R"({"g1": {"gem": 80}})");
    write("ch/gemCfg_hk.json", R"({"g1": {"price": 5}})");
    // The module name applies to both folders: 70 comes from the main gemCfg_hk and the price from
    // the channel's copy of it. The 80 in the channel's gemCfg plays no part.
    EXPECT_EQ(bind("gemCfg", "ch", "gemCfg_hk").get("g1"), json::parse(R"({"gem": 70, "price": 5})"));
    EXPECT_EQ(bind("gemCfg", "ch").get("g1"), json::parse(R"({"gem": 80})"));
    // A module name with a path in it is not followed; otherwise g1 of the file above would be
    // found.
    EXPECT_FALSE(bind("packCfg", "", "../gemCfg").has("g1"));
}

TEST_F(TableFiles, AnUnboundTableReadsEmptyAndARunTimeValueStands) {
    auto& store = GameConfigStore::instance();
    // Read twice on purpose: the log must hold a single line for the name, however often it is
    // read.
    EXPECT_TRUE(store.table("nothing").get("a").is_null());
    EXPECT_TRUE(store.table("nothing").get("a").is_null());
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const std::string& l) {
                                return l.find("nothing is read, but no table is registered") != l.npos;
                            }),
              1);
    // This name is registered, so the log gives another reason: the table is known but has not
    // been bound yet.
    EXPECT_TRUE(store.table("gameCfg").data().empty());
    EXPECT_TRUE(logged("gameCfg is read before it is bound"));
    store.addTable("added");
    store.table("added");
    EXPECT_TRUE(logged("added is read before it is bound")) << "a table added at run time is known too";
    // The names come back sorted and once each, whatever the order of the reads.
    EXPECT_EQ(store.unboundReads(), (std::set<std::string, std::less<>>{"added", "gameCfg", "nothing"}));
    store.loadAll();
    store.table("gameCfg");
    EXPECT_EQ(store.unboundReads().size(), 3u) << "a read once bound is no fault";
    store.reset();
    EXPECT_TRUE(store.unboundReads().empty());

    write("t.json", R"({"a": 1, "b": 2})");
    bind("t", "");
    // The generation moves on when a value is set, so a result worked out from the tables can be
    // recognised as stale.
    unsigned generation = store.generation();
    store.set("t", "a", "x");
    EXPECT_EQ(store.table("t").get("a"), "x");
    EXPECT_EQ(store.table("t").get("b"), 2);
    EXPECT_NE(store.generation(), generation);
}

// A table's parse is kept across fresh starts; what a test changes is not.
TEST_F(TableFiles, NoRunTimeValueOrFileOfAnEarlierStartReachesTheNext) {
    // The fixture's folder and sink have to be set again after a fresh start, or the next binding
    // would not read this test's files.
    auto restart = [this] {
        testing_support::startFresh();
        SetUp();
    };
    write("t.json", R"({"a": 1, "b": 2})");
    EXPECT_EQ(bind("t", "").get("a"), 1);
    GameConfigStore::instance().set("t", "a", "x");
    restart();
    EXPECT_EQ(bind("t", "").get("a"), 1) << "a run-time value changes the run's copy, not the parse";

    // Only one digit differs from the earlier text, so the length of the file cannot reveal the
    // change.
    write("t.json", R"({"a": 3, "b": 2})");
    EXPECT_EQ(bind("t", "").get("a"), 3) << "a file changed in place, at the same size, is parsed anew";

    TempDir own;
    own.write("config/gameConfig/t.json", R"({"a": 4})");
    // The added folder is searched before the test's own, so its 4 wins over the 3 there.
    engine::FileUtils::instance().addSearchPath(own.path().string(), true);
    EXPECT_EQ(bind("t", "").get("a"), 4);
    restart();
    EXPECT_EQ(bind("t", "").get("a"), 3) << "a table of a folder the start dropped is not read";
}

// The start-up list is the registered tables in the order of their names, whatever order the program's
// files were linked in, each read from a file the client ships.
TEST_F(ModelsTest, TheStartUpListBindsTheRegisteredTablesInTheOrderOfTheirNames) {
    auto& store = GameConfigStore::instance();
    // Each table name may be registered by one place only; a second one would leave open which
    // module is read.
    EXPECT_TRUE(store.registeredTwice().empty());
    const auto& registered = store.registered();
    ASSERT_FALSE(registered.empty());
    // A table's name and its file may differ, so the file check below uses the module and not the
    // name.
    EXPECT_EQ(registered.at("openServiceCfg"), "eventOpenserviceCfg");
    EXPECT_EQ(registered.at("gameCfg"), "gameCfg");
    store.reset();
    EXPECT_EQ(store.pendingCount(), registered.size());
    // Starts empty, which sorts before any other name, so the first comparison holds.
    std::string before;
    for (const auto& [name, module] : registered) {
        SCOPED_TRACE(name);
        // Strictly rising names also rule out a name that appears twice.
        EXPECT_LT(before, name);
        EXPECT_TRUE(
            std::filesystem::is_regular_file(FLEET_SOURCE_DIR "/res/config/gameConfig/" + module + ".json"));
        EXPECT_FALSE(store.isBound(name));
        // A slice of one must bind exactly this name: it is unbound just before and bound just
        // after. Any other order in the store would fail at the first table out of place.
        store.loadNext(1);
        EXPECT_TRUE(store.isBound(name));
        before = name;
    }
    EXPECT_EQ(store.pendingCount(), 0u);
}

TEST(GameTableHelpers, RowsByNumberAndListsFromOne) {
    GameTable t("t", json::parse(R"({"1": "one", "10": "ten", "list": ["a", "b"]})"));
    // The number is turned into the text key 10, so this finds a row by its key and not the tenth
    // entry.
    EXPECT_EQ(t.row(10), "ten");
    EXPECT_TRUE(t.row(2).is_null());
    EXPECT_EQ(listAt(t.get("list"), 1), "a");
    EXPECT_EQ(listAt(t.get("list"), 2), "b");
    // Positions count from 1, so 0 lies before the list and 3 behind its two entries. A value that
    // is no list answers null in the same way.
    EXPECT_TRUE(listAt(t.get("list"), 0).is_null());
    EXPECT_TRUE(listAt(t.get("list"), 3).is_null());
    EXPECT_TRUE(listAt(t.get("1"), 1).is_null());
    EXPECT_EQ(idText(json(10400)), "10400");
    // Text passes through unchanged, leading zeros included. A fraction or a list is no id and
    // gives nothing.
    EXPECT_EQ(idText(json("000000")), "000000");
    EXPECT_FALSE(idText(json(1.5)));
    EXPECT_FALSE(idText(json::array()));
}

// The shipped tables as each edition reads them.
TEST_F(ModelsTest, EachEditionReadsItsCopiesAndTheMainTableForTheRest) {
    // Each case names a channel, a table and a JSON pointer into it; an expected null means the
    // entry must be missing. Channels do not inherit from one another: tirava_test reads a
    // maxMilitaryLevel of 10 where tirava reads 17, although the names begin alike.
    struct Case {
        std::string channel, table, pointer;
        json expected;
    } cases[] = {
        {"", "gameCfg", "/maxTankChangeLevelForCfg", 5},
        {"", "gameCfg", "/arenarankcfg/1/maxrank", 200},
        {"jp", "gameCfg", "/maxTankChangeLevelForCfg", 6},
        {"jp", "gameCfg", "/arenarankcfg/3/maxrank", 99999},
        {"jp", "gameCfg", "/wechatReward", "1_2_1006|3_188888|4_100"},
        {"jp", "gameCfg", "/tankAddTypeFactor/60", 0.0001},
        {"jp", "gameCfg", "/firstrecharge", "26_1_10500|26_1_12400|1_3_1076|3_1888888"},
        {"jp", "gameCfg", "/pushMessageTimeOil2", 64800},
        {"tirava", "gameCfg", "/maxMilitaryLevel", 17},
        {"tirava", "gameCfg", "/luckcatvip/0/vip", 1},
        {"tirava", "gameCfg", "/commentReward_tirava", "4_100|1_20_1013|3_20000"},
        {"tirava_ios", "gameCfg", "/maxTankChangeLevelForCfg", 5},
        {"tirava_ios", "gameCfg", "/firstrecharge", "26_1_12900|2_1_55|1_3_1076|3_300000"},
        {"tirava_test", "gameCfg", "/maxMilitaryLevel", 10},
        {"tirava_test", "gameCfg", "/commentReward_tirava", nullptr},
        {"w7", "gameCfg", "/maxTankChangeLevelForCfg", 5},
        {"u8", "gameCfg", "/luckcatvip/0/vip", 2},
        {"", "bigSwitchCfg", "/worldNpcNeedLevel", 15},
        {"tw", "bigSwitchCfg", "/officerNeedLevel", 50},
        {"tw", "bigSwitchCfg", "/expeditionNeedLevel", 15},
        {"tw", "bigSwitchCfg", "/allianceNeedLevel", 10},
        {"tw", "bigSwitchCfg", "/extrarenaNeedLevel", 60},
        {"tirava", "bigSwitchCfg", "/worldNpcNeedLevel", 9},
        {"tirava", "bigSwitchCfg", "/offlinerewardNeedLevel", 28},
        {"", "serverSwitchCfg", "/z1", nullptr},
        {"tirava_ios", "serverSwitchCfg", "/z999/funOfficer", -1},
        {"tirava_test", "serverSwitchCfg", "/z1/notice", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel + " " + c.table + c.pointer);
        loadTables(c.channel);
        const auto& data = GameConfigStore::instance().table(c.table).data();
        json::json_pointer pointer(c.pointer);
        // Only contains can tell a missing entry from one that holds null.
        if (c.expected.is_null())
            EXPECT_FALSE(data.contains(pointer));
        else
            EXPECT_EQ(data.contains(pointer) ? data.at(pointer) : json(), c.expected);
    }
}

TEST(ShippedTables, EveryFileIsARecordAndItsPlaceholderMarksPointIntoIt) {
    namespace fs = std::filesystem;
    fs::path root = FLEET_SOURCE_DIR "/res/config/gameConfig";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        ++files;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path());
        // With exceptions turned off, broken text gives a discarded value, which is no object, so
        // the next check fails with the file's path in the trace.
        json table = json::parse(in, nullptr, false);
        ASSERT_TRUE(table.is_object());
        // Each mark is a JSON pointer into the same file, so renaming a key without its mark is
        // caught here.
        for (const auto& mark : table.value("_placeholders", json::array()))
            EXPECT_TRUE(table.contains(json::json_pointer(mark.get<std::string>()))) << mark;
    }
    // An empty folder would otherwise pass without a single check.
    EXPECT_GT(files, 0);
}

TEST(ShippedTables, EveryServerSwitchRowHoldsTheSame43Switches) {
    for (const char* channel : {"tirava", "tirava_ios", "tirava_test"}) {
        std::ifstream in(std::string(FLEET_SOURCE_DIR "/res/config/gameConfig/") + channel +
                         "/serverSwitchCfg.json");
        json table = json::parse(in);
        // Declared inside the loop, so the first zone of each channel sets the names that its
        // other two zones are compared with.
        json keys;
        for (const char* zone : {"z1000", "z999", "z1"}) {
            SCOPED_TRACE(std::string(channel) + " " + zone);
            json row = table.at(zone);
            EXPECT_EQ(row.size(), 43u);
            // The JSON object keeps its keys sorted, so comparing two lists of names compares the
            // sets, whatever the order in the file.
            json names = json::array();
            for (const auto& item : row.items())
                names.push_back(item.key());
            if (keys.is_null()) keys = names;
            EXPECT_EQ(names, keys);
        }
    }
}

TEST_F(ModelsTest, LineUpPositionsOpenAtTheFirstLevelThatReachesThem) {
    EXPECT_EQ(levelCfg::rowCount(), 100);
    // Position 3 opens at level 3 and position 8 at level 30. Position 9 is beyond what the table
    // opens and 0 is no position, so neither has a level.
    struct Case {
        long long position;
        std::optional<long long> level;
    } cases[] = {{1, 1}, {2, 1}, {3, 3}, {4, 10}, {5, 15}, {8, 30}, {9, std::nullopt}, {0, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(levelCfg::levelForPosition(c.position), c.level);
    }
    // Levels outside the table take the nearest row, 100 for 101 and 1 for 0, so a caller never
    // has to handle a missing row here.
    EXPECT_EQ(levelCfg::rowClamped(101), levelCfg::row(100));
    EXPECT_EQ(levelCfg::rowClamped(0), levelCfg::row(1));
    EXPECT_EQ(levelCfg::row(9)["centerAddGold"], 7980);

    // A table bound anew is walked anew.
    GameConfigStore::instance().set("levelCfg", "3", json::parse(R"({"pos": 2})"));
    // Level 3 no longer offers position 3, so it moves on to level 4. An answer kept from before
    // the change would still say 3.
    EXPECT_EQ(levelCfg::levelForPosition(3), 4);
}

TEST_F(ModelsTest, ArenaSectionsAttributeTextsAndTrainingCaps) {
    // The last rank of a section belongs to it: 20 is in section 1 and 21 in section 2. Ranks
    // below 1 or above 99999 give 0, meaning no section.
    struct Section {
        double rank;
        int section;
    } sections[] = {{1, 1}, {20, 1}, {21, 2}, {200, 2}, {1000, 3}, {99999, 4}, {0, 0}, {100000, 0}};
    for (const auto& s : sections)
        EXPECT_EQ(gameCfg::arenaRankSection(s.rank), s.section) << s.rank;

    loadTables("jp");
    EXPECT_EQ(gameCfg::arenaRankSection(200), 2);

    // Some types are shown as percentages. In this edition type 60 has the factor 0.0001, so 1500
    // becomes 0.15 and reads 15%, while type 1 prints its 250 as it stands.
    struct Attribute {
        int type;
        double value;
        std::string text;
    } attributes[] = {
        {13, 250, "25%"}, {1, 250, "250"}, {2, 500, "5%"}, {60, 1500, "15%"}, {9, 12.5, "12.5"}};
    for (const auto& a : attributes)
        EXPECT_EQ(gameCfg::attributeValueText(a.type, a.value), a.text) << a.type;

    EXPECT_EQ(gameCfg::trainCap("hp", 10), 1000);
    EXPECT_EQ(gameCfg::trainCap("dm", 10), 250);
    EXPECT_EQ(gameCfg::trainCap("df1", 10), 100);
    EXPECT_EQ(gameCfg::trainCap("df2", 10), 100);
    // An attribute without a training cap gives 0.
    EXPECT_EQ(gameCfg::trainCap("spd", 10), 0);
}

TEST_F(ModelsTest, TheTutorialTableOfEachEdition) {
    // The same level can differ by edition: 28 opens guide 33 in the main table and jp but none in
    // tirava. A level without a guide gives an empty result, not 0.
    struct Case {
        std::string channel;
        long long level;
        std::optional<long long> guide;
    } cases[] = {{"", 28, 33},      {"tirava", 28, std::nullopt}, {"jp", 28, 33}, {"", 6, 23},
                 {"tirava", 6, 23}, {"", 15, std::nullopt},       {"", 10, 18},   {"tirava", 30, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel + " " + std::to_string(c.level));
        loadTables(c.channel);
        EXPECT_EQ(userLeaderCfg::unlockGuideForLevel(c.level), c.guide);
        // The two guide counts are the same in each edition tested, even where the unlock guides
        // differ.
        EXPECT_EQ(userLeaderCfg::compulsoryGuideCount(), 9);
        EXPECT_EQ(userLeaderCfg::campGuideCount(), 15);
    }
    // Reads the tirava table, the last one bound. Group 0 has a step 1 and no step 2, and a step
    // past the end is null.
    EXPECT_EQ(userLeaderCfg::step(0, 1)["leadType"], 0);
    EXPECT_TRUE(userLeaderCfg::step(0, 2).is_null());
    EXPECT_EQ(userLeaderCfg::get("deployGameLead")["firstfail"], 31);
}
