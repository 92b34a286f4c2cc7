/*
 * Checks two readings of a design name: the field name code uses for a node, and the way the node
 * is fitted to its parent. Both tests walk a table and print the design name when a row fails, so
 * a new rule needs only a new row.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/core/ui/layout/LayoutAdaptation.h"
#include "app/core/ui/layout/LayoutName.h"

namespace {

using Across = LayoutAdaptation::Across;
using UpDown = LayoutAdaptation::UpDown;

TEST(LayoutName, FieldNameDropsExactlyThreeLettersAndAnUnderscore) {
    struct Case {
        const char* design;
        const char* field;
    };
    // The prefix goes only if it is three letters and then an underscore. AB_x is too short,
    // Node_0 too long, X1N_a has a digit, and XYN has no underscore. Lower case counts too, and
    // spaces after the underscore go with it.
    const Case cases[] = {
        {"XYN_oldPanel", "oldPanel"},
        {"TXN_seniorButton", "seniorButton"},
        {"RTN_  closeButton", "closeButton"},
        {"log_text", "text"},
        {"Node_0", "Node_0"},
        {"Image_17", "Image_17"},
        {"skill1_CampTankSkillCellUi", "skill1_CampTankSkillCellUi"},
        {"AB_x", "AB_x"},
        {"X1N_a", "X1N_a"},
        {"REDPOINT_VIP", "REDPOINT_VIP"},
        {"rootPanel", "rootPanel"},
        {"XYN", "XYN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayoutName::fieldName(c.design), c.field) << c.design;
}

TEST(LayoutName, CodeLettersInAnyOrderGiveTheSameFit) {
    struct Case {
        const char* design;
        Across across;
        UpDown upDown;
    };
    // Left and bottom are the fallback, as NNN_a shows. A spanning letter beats a centring one:
    // WXN_a spans across despite its X, and LHY_a spans up and down despite its Y.
    const Case cases[] = {
        {"XYN_a", Across::Centre, UpDown::Centre}, {"TXN_a", Across::Centre, UpDown::Top},
        {"XTN_a", Across::Centre, UpDown::Top},    {"RBN_a", Across::Right, UpDown::Bottom},
        {"BRN_a", Across::Right, UpDown::Bottom},  {"RTN_a", Across::Right, UpDown::Top},
        {"LTN_a", Across::Left, UpDown::Top},      {"LYN_a", Across::Left, UpDown::Centre},
        {"WIX_a", Across::Span, UpDown::Span},     {"WXN_a", Across::Span, UpDown::Bottom},
        {"WTX_a", Across::Span, UpDown::Top},      {"AXY_a", Across::Span, UpDown::Span},
        {"LHY_a", Across::Left, UpDown::Span},     {"RHY_a", Across::Right, UpDown::Span},
        {"XIN_a", Across::Centre, UpDown::Span},   {"NNN_a", Across::Left, UpDown::Bottom},
        {"GXY_a", Across::Centre, UpDown::Centre}, {"KLT_a", Across::Left, UpDown::Top},
        {"log_a", Across::Left, UpDown::Bottom},   {"ABC_a", Across::Left, UpDown::Bottom},
        {"Node_0", Across::Left, UpDown::Bottom},
    };
    for (const auto& c : cases) {
        auto fit = LayoutAdaptation::fromDesignName(c.design);
        EXPECT_EQ(fit.across(), c.across) << c.design;
        EXPECT_EQ(fit.upDown(), c.upDown) << c.design;
    }
}

}  // namespace
