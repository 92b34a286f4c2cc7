#pragma once
// The tutorial overlay: a full-screen layer over the running scene that walks the guide table
// (userLeaderCfg) row by row and shows one step at a time. A talk step is the instructor's line over a
// dimmed screen, and a tap anywhere goes on. A pointing step dims the screen but for a hole over the
// step's target, with a bouncing hand, two sparks running round the hole and, when the row has one, the
// instructor's line; only a tap inside the hole reaches the game, and the action it asks for (a dialog
// opened or closed, a tab switched, a reply) ends with a call of `setNextUserLead`, which loads the next
// row.
//
// Hosts add the overlay as their child tagged 1101 at z-order 100: the main scene for the guides, the
// fleet screen without starting one (it then lets every touch through). The host is given to the
// constructor, or is the node the overlay is added to; steps on the main screen's top bar reach it as
// the host's child tagged 1111 (the main screen), field `mainUiFeelingTopBtnUi`.
//
// Steps find their targets by the row's path (`DialogName`, `ChildUi`, `leadButtonName`), read the way
// the scene tests and the development driver read field paths (FieldPath): a field, a node in a user
// field, a descendant of that name, a number for a cell from 1. A screen that keeps its cells for the
// tutorial stores them in the user field `allCells` (FieldPath::Cells); one that holds a tab component a
// guide passes through keeps it in a user field under the path's name (`TabViewComponent*` or
// std::shared_ptr). A path that reaches no node is logged once, with the guide, the row and why, and the
// step shows as pass-through: no veil, hole or hand, every touch goes on to the game, and the step still
// waits for its action.
//
// The skip buttons on the two text boxes show only in development builds (DEBUG not 0) while local
// storage key "JUMP_OVER_LEAD" holds the skip-shown marker of config/loginCfg.json; a touch on one asks
// the server to pass the tutorial ("user.setguide"), which decides by the account's own right.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/lists/FieldPath.h"
#include "app/network/Refreshable.h"
#include "app/scenes/LeadLayer.h"
#include "app/ui/lead/LeadMarks.h"
#include "engine/core/Geometry.h"

class BaseDialog;
class RichTextNode;
namespace engine {
class Button;
class ClippingNode;
class LayerColor;
class NineSliceSprite;
class ParticleSystem;
class Sprite;
class TouchListener;
struct Touch;
}  // namespace engine

class UserLeadLayer : public LeadLayer, public Refreshable {
  public:
    static constexpr int kTouchPriority = -1000;
    // The node of the running scene that steps of type 10 search.
    static constexpr int kSceneContainerTag = 1000000;
    // `LeadId` once the guides are over; `LeadId` + 1 names no guide, which makes the overlay quiet.
    static constexpr long long kGuidesOver = 100;
    static constexpr long long kNoPendingGuide = 100;
    // The optional guide that the end of guide 26 makes pending.
    static constexpr long long kRobbingGuide = 26;
    static constexpr long long kRobbingFollowUp = 27;
    // The statistics steps: the first of the overlay's rows counts from here; the end reward.
    static constexpr long long kFirstRowStep = 10;
    static constexpr long long kEndRewardStep = 58;
    static constexpr double kSparkSpeed = 200;
    static constexpr double kBounceSeconds = 0.4;
    static constexpr double kBounce = 80;
    static constexpr double kRippleSize = LeadMarks::kRippleSize;
    static constexpr int kRipples = LeadMarks::kRipples;
    static constexpr double kRippleGap = LeadMarks::kRippleGap;
    static constexpr double kRippleFadeIn = LeadMarks::kRippleFadeIn;
    static constexpr double kRippleFadeOut = LeadMarks::kRippleFadeOut;
    static constexpr double kRippleShrink = LeadMarks::kRippleShrink;
    static constexpr std::uint8_t kVeilOpacity = 65;

    static constexpr const char* kHandPicture = LeadMarks::kHandPicture;
    static constexpr const char* kStencilPicture = "Default/Button_Disable.png";
    static constexpr const char* kSparks = LeadMarks::kSparks;
    static constexpr const char* kFramePicture = LeadMarks::kFramePicture;
    static constexpr const char* kBoxPicture = LeadMarks::kBoxPicture;
    static constexpr const char* kSkipNormal = "ccs/UiImages/image9/arena_btn_huan_0.png";
    static constexpr const char* kSkipPressed = "ccs/UiImages/image9/arena_btn_huan_1.png";
    static constexpr const char* kSkipKey = "JUMP_OVER_LEAD";

    explicit UserLeadLayer(std::weak_ptr<engine::Node> host = {});
    ~UserLeadLayer() override;

    std::string kind() const override { return "UserLeadLayer"; }
    // The z-order too, by which the hosts place the overlay (the node line already names the tag), and
    // once a guide runs its guide and row, whether the step waits for its action, and a pointing step's
    // hole in screen coordinates.
    std::string describe() const override;

    void onEnter() override;
    void onExit() override;

    // --- The step machine
    // Starts guide `guide`, passing over `startAfter` rows (none: from row 1); turns touches on.
    void setLeadId(long long guide, std::optional<long long> startAfter = {}) override;
    // Loads the next row of the guide; at its end the next guide, the end of the tutorial or quiet.
    void setLeadData();
    // Loads the next row only while a presented step waits for its action (`ClickOrNo`).
    void setNextUserLead() override;
    // Reports the statistics step of the current compulsory row.
    void setAllLeadNum();
    // What the dialogs' and tabs' `setNextUserLead` does: the running scene's overlay (its child tagged
    // 1101) moves on when its step waits.
    static void setNextUserLeadOnRunningScene();

    // --- The presentation
    void InitLeadLayer();
    void fastTick(double dt) override;
    // Presents the loaded row.
    void setLeadLayer();
    // Measures the target and shows the pointing step on it.
    void initRectToSelf();
    void setLableTankPos(int people, int font);
    void setButtonTankPos(int people, int font);
    // The tap ripple at `point` (screen coordinates).
    void setActionToClick(engine::Vec2 point);

    // The touch switch: touches reach the overlay only while it is on.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    // The step shows without veil, hole and hand, and lets every touch through (its target was not found).
    bool isPassThrough() const { return passThrough_; }

    // --- The step state (the host's fleet and skill screens read and set some of it)
    std::weak_ptr<engine::Node> scene;
    long long LeadId = 0;
    long long Index = 0;
    int LeadType = 0;
    std::string connt;
    nlohmann::json ChildUi = nlohmann::json::array();
    std::string buttonName;
    std::string dialogName;
    int peoplePos = 0;
    int fontPos = 0;
    std::weak_ptr<engine::Node> LeadButton;
    std::weak_ptr<BaseDialog> Dialog;
    engine::Rect touchRect;
    bool NexLead = true;
    bool ClickOrNo = false;

    // --- The nodes, built on entering the scene
    std::shared_ptr<engine::Node> touchnode;
    std::shared_ptr<engine::ClippingNode> clipNode;
    std::shared_ptr<engine::Sprite> circleSpr;
    std::shared_ptr<engine::Sprite> handSp;
    std::shared_ptr<engine::ParticleSystem> lights;
    std::shared_ptr<engine::ParticleSystem> lights_2;
    std::shared_ptr<engine::NineSliceSprite> KuangLine;
    std::shared_ptr<engine::Sprite> A_TankBackGround;
    std::shared_ptr<engine::Sprite> A_NoviceInstructorsSp;
    std::shared_ptr<RichTextNode> A_TankLable;
    std::shared_ptr<engine::Button> JOLButton_;
    std::shared_ptr<engine::LayerColor> ColorLayer;
    std::shared_ptr<engine::Sprite> TankBackGround;
    std::shared_ptr<engine::Sprite> NoviceInstructorsSp;
    std::shared_ptr<RichTextNode> TankLable;
    std::shared_ptr<engine::Button> JOLButton;
    std::shared_ptr<engine::Sprite> continueSp;
    std::shared_ptr<engine::LayerColor> ColorNode;

    double handSpScale = 3;
    engine::Size circleSprS;
    double objWidth = 0;
    double objHeight = 0;
    engine::Vec2 centerPoint;

  private:
    struct TextBox {
        std::shared_ptr<engine::Sprite> box;
        std::shared_ptr<engine::Sprite> figure;
        std::shared_ptr<RichTextNode> line;
        std::shared_ptr<engine::Button> skip;
    };
    TextBox makeTextBox(engine::Vec2 anchor);
    static void placeBox(const TextBox& box, int people, int font);
    TextBox talkBox() const;
    TextBox pointingBox() const;

    // The row's target, or nothing after logging why; one finder a step type.
    engine::Node* findTarget();
    using Found = FieldPath::Found;
    Found setObj();
    Found setObj_2();
    Found setObj_3();
    Found setObj_5();
    Found setObj_7();
    Found setObj_8();
    Found setObj_9();
    Found setObj_10();
    Found setObj_11();

    void loadRow(const nlohmann::json& row);
    void finishGuide();
    void sendEndRequest();
    void quiet();
    void waitForPresentation();
    void presentAfter(double seconds);
    double dialogDelay();
    void talkStep();
    void fixedRectangle();
    void showPassThrough();
    void setPointingLine();
    // Puts the stencil, the frame and the sparks on the hole at `origin` of size `hole`, with the frame
    // over `frame`.
    void placeHole(engine::Vec2 origin, engine::Size hole, engine::Rect frame);
    void bounceHand(engine::Vec2 at, double degrees, engine::Vec2 bounce);
    void stopPointing();
    engine::Vec2 toLayer(engine::Vec2 screen) const;

    bool touchBegan(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    bool skipShown() const;
    bool onSkipButton(engine::Vec2 point) const;
    void skipGuides();

    std::shared_ptr<engine::TouchListener> listener_;
    // The touch of a talk step, which moves the guide on when it ends.
    std::optional<int> talkTouch_;
    bool passThrough_ = false;
    // The end request is out or was refused: the overlay covers the screen and goes no further.
    bool ending_ = false;
    // Counts the overlay's stays on the scene, so that a delay set during one does nothing in a later one.
    unsigned stay_ = 0;
};
