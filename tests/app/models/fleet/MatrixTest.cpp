// The formation model: the record kept whole as the server sends it, the bonus lines of a formation at its
// level, the summed achievement bonuses and the reads of single fields.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/models/Matrix.h"
#include "app/models/ModelCenter.h"
#include "support/ModelsFixture.h"

namespace {

using json = nlohmann::json;

// Adds the English texts to the model fixture, because the bonus labels are checked against
// getlocal and must not be empty.
class MatrixTest : public ModelsTest {
  protected:
    void SetUp() override {
        ModelsTest::SetUp();
        wzCfg().load("en");
    }
    // Goes through ModelCenter as a reply does, so the record arrives as the "matrix" part.
    static void fill(json record) { ModelCenter::instance().fill({{"matrix", std::move(record)}}); }
};

TEST_F(MatrixTest, BonusLinesFollowTheLevelAndLockedFormationsShowLevelOne) {
    fill({{"cm", "m3"},
          {"info", {{"m1", {{"level", 1}}}, {"m3", {{"level", 5}}}, {"m4", {{"level", 50}}}}},
          {"star", 0}});
    const Matrix& matrix = Matrix::instance();
    const std::string colon = getlocal("symbol_Colon");
    // A formation with one bonus leaves label2 empty and value2 at 0. For m4 at level 50 there are
    // 49 gains: 200 + 5586 = 5786 and 50 + 1127 = 1177.
    struct Case {
        std::optional<std::string> key;
        double value1, value2;
        bool secondLabel;
    } cases[] = {
        {"m1", 20, 0, false},
        {std::nullopt, 612, 0, false},  // the current formation, m3 at level 5
        {"m4", 200 + 49 * 114, 50 + 49 * 23, true},
        {"m6", 60, 60, true},  // locked: the level-1 values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.value_or("current"));
        // Without a key the call falls back to the formation named in cm.
        const Matrix::Multiply shown = matrix.getTheCurrentMatrixMultiply(c.key);
        EXPECT_EQ(shown.value1, c.value1);
        EXPECT_EQ(shown.value2, c.value2);
        EXPECT_FALSE(shown.label1.empty());
        EXPECT_EQ(shown.label1.substr(shown.label1.size() - colon.size()), colon);
        EXPECT_EQ(shown.label2.empty(), !c.secondLabel);
    }
    // Showing level-1 values does not unlock anything: m6 is missing from info, so it stays locked
    // and has no level at all, not level 1.
    EXPECT_FALSE(matrix.getMaintaskUnlock("m6"));
    EXPECT_EQ(matrix.getMaintaskLevel("m6"), std::nullopt);
    EXPECT_EQ(matrix.getMaintaskLevel("m4"), 50);
    // The range text and the attribute's name are joined with nothing between; the colon comes after.
    EXPECT_EQ(Matrix::getAddAttribute(9, 1), getlocal("maintask_AddRange1") + getlocal("tank_add_type_9"));
    EXPECT_EQ(matrix.getTheCurrentMatrixMultiply("m3").label1, Matrix::getAddAttribute(9, 1) + colon);
}

TEST_F(MatrixTest, AchievementSumsCountTheStepsReached) {
    const std::string types[] = {"tank_add_type_2", "tank_add_type_4", "tank_add_type_6", "tank_add_type_8",
                                 "tank_add_type_10"};
    // All five lines are present at every count, with "+0%" where nothing is reached yet: after 4
    // steps type 10 has no gain, after 10 it has 7%.
    struct Case {
        json star;
        const char* sums[5];
    } cases[] = {
        {0, {"+0%", "+0%", "+0%", "+0%", "+0%"}},
        {4, {"+2%", "+2%", "+2%", "+2%", "+0%"}},
        {10, {"+5%", "+5%", "+5%", "+5%", "+7%"}},
        {99, {"+5%", "+5%", "+5%", "+5%", "+7%"}},  // beyond the table: all ten steps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star.dump());
        fill({{"cm", "m1"}, {"info", {{"m1", {{"level", 1}}}}}, {"star", c.star}});
        const auto sums = Matrix::instance().getAchievementsTheCurrent();
        ASSERT_EQ(sums.size(), 5U);
        // The map is keyed by the localized attribute name, and at() throws when a line is
        // missing, which fails the test.
        for (int line = 0; line < 5; ++line)
            EXPECT_EQ(sums.at(getlocal(types[line])), c.sums[line]) << types[line];
    }
}

TEST_F(MatrixTest, FieldsReadAsStoredAndAnUpdateReplacesTheRecord) {
    // The keys "1" and "off" are there for the reads below: a number finds the string key of the
    // same digits, and a stored false answers null whereas a stored 0 stays 0.
    fill({{"cm", "m2"}, {"info", {{"m2", {{"level", 3}}}}}, {"star", 0}, {"1", "one"}, {"off", false}});
    const Matrix& matrix = Matrix::instance();
    EXPECT_EQ(matrix.get(1), "one");
    EXPECT_EQ(matrix.get("star"), 0);
    EXPECT_TRUE(matrix.get("off").is_null());
    EXPECT_TRUE(matrix.get("absent").is_null());

    fill({{"cm", "m1"}, {"star", 2}});
    EXPECT_TRUE(matrix.get("info").is_null()) << "a field the new record lacks is gone";
    EXPECT_FALSE(matrix.getMaintaskUnlock("m2"));
    EXPECT_EQ(matrix.get("cm"), "m1");

    // A record without a current formation answers no bonus lines.
    fill({{"info", {{"m1", {{"level", 4}}}}}});
    // The missing cm yields an empty key, and the call without a key then gives an empty result
    // instead of failing.
    EXPECT_EQ(matrix.currentKey(), "");
    EXPECT_TRUE(matrix.getTheCurrentMatrixMultiply().label1.empty());
}

TEST_F(MatrixTest, TheLogoutEmptiesTheRecord) {
    // Filled first, so that an empty record shows the logout cleared it.
    fill({{"cm", "m1"}, {"info", {{"m1", {{"level", 4}}}}}, {"star", 3}});
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(Matrix::instance().getMaintaskDate().empty());
}

}  // namespace
