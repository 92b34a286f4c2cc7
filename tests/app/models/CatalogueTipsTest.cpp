/*
 * Checks the toasts for newly unlocked medals and officers. An update queues the ids, given as
 * strings or numbers, and each show call turns its own queue into one toast per id, in the order
 * received, and then empties it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/models/Notification.h"
#include "support/ModelsFixture.h"

using nlohmann::json;
using CatalogueTipsTest = ModelsTest;

TEST_F(CatalogueTipsTest, EachNewMedalAndOfficerToastsItsCatalogueBonusOnce) {
    // The fixture's texts are the key and the values joined by ":".
    Notification::instance().update(
        {{"unLockMedal", {"40401", 20101}}, {"unLockOfficer", {"5001", "5006", "1001"}}});
    Notification::instance().showMedalLockTip();
    Notification::instance().showOfficerLockTips();
    // Adjacent literals join, so the first bonus reads "tank_add_type_960": the text of type 9
    // followed directly by its value 60, with no colon between.
    EXPECT_EQ(toasts, (std::vector<std::string>{
                          "handbook_MedalTip:medal_name40401:tank_add_type_9"
                          "60",
                          "handbook_MedalTip:medal_name20101:tank_add_type_1"
                          "8",
                          "handbook_tip:officer_name_5001:tank_add_type_10"
                          "1%",
                          "handbook_tip:officer_name_5006:tank_add_type_17"
                          "1%",
                          "handbook_tip:officer_name_1001:tank_add_type_9"
                          "20",
                      }));
    EXPECT_FALSE(Notification::instance().getHaveLockMedal());
    EXPECT_EQ(Notification::instance().getHaveLockOfficer(), false);
    // Emptied so that a second show call proves the queues were consumed.
    toasts.clear();
    Notification::instance().showMedalLockTip();
    Notification::instance().showOfficerLockTips();
    EXPECT_TRUE(toasts.empty());
}
