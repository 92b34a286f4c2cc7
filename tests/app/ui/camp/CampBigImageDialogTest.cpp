// The ship picture dialog: picture and stars alone or with its title, an evolved ship's six stars under
// its type's colour, one star row whatever the setters, and a touch anywhere closing it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/CommonComponentQualityStar.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampBigImageDialog.h"
#include "app/ui/camp/CampFixture.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using CampBigImageDialogTest = CampTest;

// Collects the star count of each star row directly under `qualityStarNode`, so the vector tells
// both how many rows there are and what they show. A second row left behind by a setter would give
// two entries, such as {3, 5}, instead of one.
std::vector<int> starRows(BaseUi& dialog) {
    std::vector<int> rows;
    for (const auto& child : dialog.field("qualityStarNode")->children())
        if (auto* row = dynamic_cast<CommonComponentQualityStar*>(child.get()))
            rows.push_back(row->quality());
    return rows;
}

TEST_F(CampBigImageDialogTest, ShowsTheShipWithItsStarsAndInTheTitledFormItsTitle) {
    nlohmann::json data = fleet();
    // Raises own ship 101 to the change level at which it shows six stars. Its type 10100 keeps
    // quality 5, so the stars and the title colour must differ in the last case.
    data["tank"]["info"]["101"]["change"] = 6;
    fill(data);
    struct Case {
        const char* what;
        const char* id;
        std::optional<int> showType;
        std::optional<bool> isInstance;
        std::vector<int> stars;
        bool titled;
    } cases[] = {
        {"a type without a show type", "11300", std::nullopt, std::nullopt, {3}, false},
        {"a type, titled", "11300", 2, false, {3}, true},
        {"an evolved own ship, titled", "101", 2, true, {6}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dialog = show<CampBigImageDialog>(c.id, c.showType, c.isInstance);
        runFrames(1);
        EXPECT_EQ(starRows(*dialog), c.stars);
        EXPECT_EQ(dialog->field("titleImage")->isVisible(), c.titled);
        EXPECT_EQ(dialog->field("bottomDescLabel")->isVisible(), c.titled);
        // With `isInstance` set, the id names an own ship and the dialog must resolve it to its
        // type: "101" becomes "10100". Otherwise the id already is the type.
        const std::string type = c.isInstance.value_or(false) ? "10100" : c.id;
        EXPECT_EQ(dialog->tankId(), type);
        EXPECT_NE(dialog->field<engine::Sprite>("tankSprite")->pictureName().find(type), std::string::npos);
        if (c.titled) {
            auto* title = dialog->field<engine::Label>("titleLabel");
            EXPECT_EQ(title->string(), getlocal("tank" + type));
            const engine::Color3B colour = getQualityColor(type == "10100" ? 5 : 3);
            EXPECT_EQ(title->textColor(), (engine::Color4B{colour.r, colour.g, colour.b, 255}))
                << "the type's quality colour, not the evolved one";
            EXPECT_EQ(dialog->field<engine::Label>("bottomDescLabel")->string(), getlocal("level_touchAny"));
        }
        // Takes the dialog out of the scene before the next case shows its own.
        dialog->removeFromParent();
    }
}

TEST_F(CampBigImageDialogTest, SettersReplaceTheStarRowAndATouchCloses) {
    fill(fleet());
    auto dialog = BaseUi::make<CampBigImageDialog>("11300");
    dialog->show();
    runFrames(1);
    // Two setters run in turn on a dialog that already drew the stars of 11300. The single {5}
    // proves that each redraw removed the earlier row rather than adding to it.
    dialog->setTankId("10100");
    dialog->setTankInstanceId("104");
    EXPECT_EQ(starRows(*dialog), std::vector<int>{5});
    EXPECT_EQ(dialog->tankInstanceId(), "104");
    dialog->close();
    runFor(1);

    // By name the flags may be numbers, as the command line gives them.
    dialog = std::dynamic_pointer_cast<CampBigImageDialog>(
        engine::ClassRegistry::instance().create<BaseUi>("CampBigImageDialog", nlohmann::json{"101", 2, 1}));
    // The cast gives null when the registry made nothing or made another class, so stop here
    // before the pointer is used.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->tankInstanceId(), "101");
    dialog->show();
    runFor(1);
    ASSERT_TRUE(tap(*dialog, "closeButton"));
    runFor(1);
    EXPECT_EQ(BaseDialog::getDialogForName("CampBigImageDialog"), nullptr);
}

}  // namespace
}  // namespace camp_test
