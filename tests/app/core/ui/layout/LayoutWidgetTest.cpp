/*
 * Builds widgets from layout JSON and compares their properties with what the layout asks for or
 * what a kind gets by default. Most tests read the KindsUi fixture through a screen's typed
 * fields; the anchor and size tests parse inline JSON and create the nodes straight from a
 * LayoutModule, with LayoutFields collecting them by name. Later tests cover the text setters, a
 * list filling its panel and the documented example. Expected numbers such as sizes, colours and
 * insets mirror the fixture files, so the two must change together.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "LayoutTestSupport.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/layout/LayoutFields.h"
#include "app/core/ui/layout/LayoutModule.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"

using layout_test::LayoutTest;

namespace {

class LayoutWidgetTest : public LayoutTest {
  protected:
    std::shared_ptr<BaseUi> kinds() { return BaseUi::make<BaseUi>(BaseUi::uiPath("test", "KindsUi")); }
};

TEST_F(LayoutWidgetTest, EveryKindHasItsDefaultAnchorAndParticlesAlwaysTheCentre) {
    // No entry but the particle gives an anchor, so the rest show their defaults. The particle
    // asks for [0, 1] and must still end at the centre, which proves that its anchor is overridden
    // and not just defaulted.
    auto module =
        LayoutModule::parse("ccs/ui/inline/Anchors.json", nlohmann::json::parse(R"({"root": {"name": "Node",
        "children": [
            {"kind": "node", "name": "node"}, {"kind": "panel", "name": "panel"}, {"kind": "label", "name": "label"},
            {"kind": "sprite", "name": "sprite"}, {"kind": "image", "name": "image"},
            {"kind": "button", "name": "button"}, {"kind": "checkbox", "name": "checkbox"},
            {"kind": "input", "name": "input"}, {"kind": "progress", "name": "progress"},
            {"kind": "scroll", "name": "scroll"}, {"kind": "particle", "name": "particle", "anchor": [0, 1]},
            {"kind": "nested", "name": "nested", "folder": "test", "class": "InnerUi"}]}})"));
    LayoutFields fields;
    // The result is held, though not read again, for as long as the nodes are looked up through
    // fields.
    auto owner = module->create(fields);
    struct Case {
        const char* field;
        engine::Vec2 anchor;
    };
    // Containers (node, panel, scroll, nested) anchor at their lower left corner and the other
    // kinds at their middle. A new kind needs an entry in both the JSON and this table.
    const Case cases[] = {{"node", {0, 0}},         {"panel", {0, 0}},        {"label", {0.5, 0.5}},
                          {"sprite", {0.5, 0.5}},   {"image", {0.5, 0.5}},    {"button", {0.5, 0.5}},
                          {"checkbox", {0.5, 0.5}}, {"input", {0.5, 0.5}},    {"progress", {0.5, 0.5}},
                          {"scroll", {0, 0}},       {"particle", {0.5, 0.5}}, {"nested", {0, 0}}};
    for (const auto& c : cases) {
        // Stops at a missing field, since the next line would dereference null.
        ASSERT_NE(fields.get(c.field), nullptr) << c.field;
        EXPECT_EQ(fields.get(c.field)->anchorPoint(), c.anchor) << c.field;
    }
}

TEST_F(LayoutWidgetTest, ALabelWithoutAlignmentIsLeftAndTopAlignedAndOneWithABoxWraps) {
    auto ui = kinds();
    auto* plain = ui->field<engine::Label>("plainLabel");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->horizontalAlignment(), engine::TextAlignH::Left);
    EXPECT_EQ(plain->verticalAlignment(), engine::TextAlignV::Top);
    EXPECT_EQ(plain->fontSize(), 24);
    EXPECT_EQ(plain->fontName(), getFont());
    // With no box there is no width to wrap at, so the text stays on one line and the label takes
    // its size from the text.
    EXPECT_EQ(plain->layout().lines.size(), 1u);
    EXPECT_GT(plain->contentSize().width, 0);
    EXPECT_TRUE(plain->isShadowEnabled());
    EXPECT_EQ(plain->shadowOffset(), (engine::Vec2{3, -3}));
    EXPECT_EQ(plain->shadowBlur(), 1);

    auto* boxed = ui->field<engine::Label>("boxLabel");
    ASSERT_NE(boxed, nullptr);
    // A box fixes the size whatever the text measures; its width of 120 forces the text onto more
    // than one line.
    EXPECT_EQ(boxed->contentSize(), (engine::Size{120, 200}));
    EXPECT_GT(boxed->layout().lines.size(), 1u);
    EXPECT_EQ(boxed->horizontalAlignment(), engine::TextAlignH::Center);
    EXPECT_EQ(boxed->verticalAlignment(), engine::TextAlignV::Bottom);
    // The colour is the text's; the label's own tint stays white so the text is not tinted twice.
    EXPECT_EQ(boxed->textColor(), (engine::Color4B{255, 222, 0, 255}));
    EXPECT_EQ(boxed->color(), (engine::Color3B{255, 255, 255}));
}

TEST_F(LayoutWidgetTest, EveryKindTakesItsOwnProperties) {
    auto ui = kinds();

    auto* box = ui->field<engine::Panel>("boxPanel");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isClippingEnabled());
    EXPECT_EQ(box->backgroundColorType(), engine::Panel::BackgroundColorType::Solid);
    EXPECT_EQ(box->backgroundColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(box->backgroundColorOpacity(), 217);
    auto* frame = ui->field<engine::Panel>("framePanel");
    // Asserted because the checks below read through this pointer; a panel without a background
    // picture would have none.
    ASSERT_NE(frame->backgroundImage(), nullptr);
    EXPECT_TRUE(frame->backgroundImage()->isScale9Enabled());
    // Insets are an origin and then a size, so this centre part starts at the corner and is 256
    // wide and 19 high.
    EXPECT_EQ(frame->backgroundImage()->capInsets(), (engine::Rect{{0, 0}, {256, 19}}));

    EXPECT_EQ(ui->field<engine::Sprite>("starSprite")->pictureName(), "ccs/UiImages/common/star.webp");

    auto* image = ui->field<engine::ImageView>("bgImage");
    EXPECT_TRUE(image->isScale9Enabled());
    EXPECT_EQ(image->capInsets(), (engine::Rect{{10, 10}, {20, 20}}));
    // The nine-slice picture is stretched to the layout's size and does not go back to the size of
    // its file.
    EXPECT_EQ(image->contentSize(), (engine::Size{400, 60}));
    EXPECT_EQ(image->color(), (engine::Color3B{200, 100, 50}));
    EXPECT_EQ(image->pictureName(), "ccs/UiImages/image9/common_img_jiemian04.webp");

    auto* ok = ui->field<engine::Button>("okButton");
    EXPECT_EQ(ok->contentSize(), (engine::Size{200, 80}));
    EXPECT_TRUE(ok->isScale9Enabled());
    // The title happens to match the field name, but it is the text shown on the button; the
    // setter test below changes it and still finds the button as okButton.
    EXPECT_EQ(ok->titleText(), "okButton");
    EXPECT_EQ(ok->titleLabel().fontSize(), 25);
    EXPECT_EQ(ok->titleLabel().fontName(), getFont());
    EXPECT_TRUE(ok->titleLabel().isShadowEnabled());
    EXPECT_EQ(ok->titleLabel().shadowOffset(), (engine::Vec2{3, -3}));
    EXPECT_EQ(ok->picture(engine::Button::Look::Pressed).pictureName(),
              "ccs/UiImages/image9/common_btn_blue_1.webp");

    auto* check = ui->field<engine::CheckBox>("musicCheckBox");
    // Selected and enabled are separate: this box is ticked yet cannot be used.
    EXPECT_TRUE(check->isSelected());
    EXPECT_FALSE(check->isEnabled());

    auto* input = ui->field<engine::EditBox>("passwordInput");
    EXPECT_EQ(input->contentSize(), (engine::Size{300, 50}));
    EXPECT_TRUE(input->isPasswordEnabled());
    EXPECT_EQ(input->maxLength(), 20);
    EXPECT_EQ(input->placeHolder(), "password");
    EXPECT_EQ(input->returnType(), engine::EditBox::ReturnType::Done);
    EXPECT_EQ(input->inputMode(), engine::EditBox::InputMode::SingleLine);

    auto* bar = ui->field<engine::ProgressTimer>("expBar");
    EXPECT_EQ(bar->type(), engine::ProgressTimer::Type::Bar);
    EXPECT_EQ(bar->midpoint(), (engine::Vec2{0, 0}));
    EXPECT_EQ(bar->barChangeRate(), (engine::Vec2{1, 0}));
    // A bar is full as soon as it is built, before any code sets a value.
    EXPECT_DOUBLE_EQ(bar->percentage(), 100);

    auto* scroll = ui->field<engine::ScrollView>("scrollView");
    EXPECT_EQ(scroll->direction(), engine::ScrollView::Direction::Vertical);
    // Clipping is checked as off here and on for boxPanel, so the layout's choice reaches each
    // widget.
    EXPECT_FALSE(scroll->isClippingEnabled());
    EXPECT_EQ(scroll->innerContainerSize(), (engine::Size{640, 2000}));
    // Children listed under a scroll view go into its inner container, not the view itself;
    // otherwise they would not move when it scrolls.
    EXPECT_EQ(ui->field("scrollContent")->parent(), &scroll->innerContainer());

    EXPECT_EQ(ui->field<engine::ParticleSystem>("fireParticle")->file(), "ccs/Particle/none.plist");
}

TEST_F(LayoutWidgetTest, ACustomSizeKeepsTheGivenSizeAndWithoutOneAWidgetTakesItsContentsSize) {
    auto module =
        LayoutModule::parse("ccs/ui/inline/Sizes.json", nlohmann::json::parse(R"({"root": {"name": "Node",
        "children": [
            {"kind": "button", "name": "kept", "size": [200, 80], "customSize": false, "title": "ok"},
            {"kind": "button", "name": "adapted", "size": [200, 80], "title": "ok"}]}})"));
    LayoutFields fields;
    auto owner = module->create(fields);
    EXPECT_EQ(fields.get("kept")->contentSize(), (engine::Size{200, 80}));
    // Only a difference is asked for, because the exact size depends on how the title's text
    // measures in the font.
    EXPECT_NE(fields.get("adapted")->contentSize(), (engine::Size{200, 80}));
}

TEST_F(LayoutWidgetTest, TextSettersFillLabelsAndTitlesAndAMissingFieldFailsTheTest) {
    auto ui = kinds();
    // With one argument the field name is also the text key: the label "cancel" gets the text
    // stored under "cancel". The button call below names the field and the key separately.
    ui->setLocalStringForLabel("cancel");
    EXPECT_EQ(ui->field<engine::Label>("cancel")->string(), getlocal("cancel"));
    ui->setLocalStringForButton("okButton", "game_loading");
    EXPECT_EQ(ui->field<engine::Button>("okButton")->titleText(), getlocal("game_loading"));
    ui->setStringForLabel("plainLabel", "Admiral");
    EXPECT_EQ(ui->field<engine::Label>("plainLabel")->string(), "Admiral");
    ui->setStringForButton("okButton", "Sail");
    EXPECT_EQ(ui->field<engine::Button>("okButton")->titleText(), "Sail");
    // A title wider than its button shrinks to fit it, and one that fits takes the design's size again.
    auto* ok = ui->field<engine::Button>("okButton");
    ui->setStringForButton("okButton", "Sail with the whole fleet");
    // An exact fit is allowed, so the title may be as wide as the button but no wider.
    EXPECT_LE(ok->titleWidth(), ok->contentSize().width);
    EXPECT_LT(ok->titleLabel().fontSize(), 25);
    ui->setStringForButton("okButton", "Sail");
    // Back at exactly 25, so the shrunken size from the long title has not replaced the design's
    // size.
    EXPECT_EQ(ok->titleLabel().fontSize(), 25);

    // The macro passes only if the call raises exactly one non-fatal failure containing this text,
    // and it keeps that failure from failing the test. Unlike the fatal variant, it can use local
    // variables such as ui.
    EXPECT_NONFATAL_FAILURE(ui->setStringForLabel("titleLabel", "x"),
                            "missing layout field titleLabel in KindsUi");
    // A field of the wrong kind is reported as missing too, with the kind it really has:
    // plainLabel exists, but it is no button.
    EXPECT_NONFATAL_FAILURE(
        ui->setStringForButton("plainLabel", "x"),
        "missing layout field plainLabel in KindsUi (ccs/ui/test/KindsUi.json): it is a Label");
}

TEST_F(LayoutWidgetTest, APlainListFillsItsPanel) {
    auto ui = kinds();
    auto list = BaseUi::createListView(*ui->field("boxPanel"), 2);
    EXPECT_EQ(list->parent(), ui->field("boxPanel"));
    // The size is that of boxPanel in the fixture; the call itself gives only the panel and the
    // direction, where 2 means horizontal.
    EXPECT_EQ(list->contentSize(), (engine::Size{300, 200}));
    EXPECT_EQ(list->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(list->direction(), engine::ScrollView::Direction::Horizontal);
    EXPECT_TRUE(list->isBounceEnabled());
}

}  // namespace

namespace {

// The example of docs/layout-format.md, kept as a fixture of the same text.
TEST_F(LayoutWidgetTest, TheDocumentedExampleBuildsWithTheFieldsItNames) {
    auto ui = BaseUi::make<BaseUi>(BaseUi::uiPath("common", "CommonTipDialog"));
    EXPECT_NE(ui->field<engine::Label>("titleLabel"), nullptr);
    EXPECT_NE(ui->field<engine::Button>("okButton"), nullptr);
    // The kind comes from the layout and not from the name's ending: this "Panel" is an image.
    EXPECT_NE(ui->field<engine::ImageView>("dialogPanel"), nullptr);
    // Kept whole, since its prefix is longer than three letters and is therefore no fitting code.
    EXPECT_NE(ui->field<engine::Sprite>("REDPOINT_VIP"), nullptr);
    EXPECT_EQ(ui->contentSize(), (engine::Size{640, 960}));
    // A log line naming this layout would mean that the build had something to report about it.
    EXPECT_FALSE(loggedLineWith("layout ccs/ui/common/CommonTipDialog.json"));
}

}  // namespace
