#pragma once
// The scene in which the player spends the game, entered after the login, after the intro and when a new
// player comes back from the background (`base` is always started just before). It hosts one of the two
// main screens (tag 1111), the tutorial overlay (tag 1101, z-order 100) and a new player's country choice.
// Fights are shown over it and return to it, so its enter hook runs again after each battle: it then
// starts the guide of the player's tutorial value, reopens the screen a result dialog asked for (the
// auto-open marks 3, 4 and 9, in that order, all cleared after) and frees the battle's pictures on the
// next frame.
//
// The main screens, the country choice, the tutorial overlay and the dialogs it reopens belong to later
// parts of the game and are made by their class names through the class registry: "MainUi" or
// "MainUiFeelingTopUi", "ChooseCountryDialog", "UserLeadLayer" (a LeadLayer), "CommonCommentDialog",
// "PartsDialog", "CampDialog" and "PaperDialog" (with the tab as its one argument). A name not registered
// makes nothing and writes one line to the console.
// The back key's exit box is the shared message box with the exit summary (CommonMsgBoxDialog,
// CommonEscDialog).

#include <memory>
#include <string>

#include "app/network/Refreshable.h"
#include "engine/scene/Scene.h"

class BaseUi;
class LeadLayer;
namespace engine {
class Label;
class NineSliceSprite;
}  // namespace engine

// Sets the pixel format of every texture made from a picture file from now on, until the next call: "444"
// RGBA4444, "565" RGB565, "8888" RGBA8888 (the normal one). Textures that exist keep their format. Another
// code writes a line to the console and changes nothing.
void useTexturePixelFormat(const std::string& code);

class MainScene : public engine::Scene, public Refreshable {
  public:
    static constexpr const char* kName = "MainScene";
    static constexpr double kFrameInterval = 0.025;
    static constexpr int kMainUiTag = 1111;
    static constexpr int kLeadTag = 1101;
    static constexpr int kLeadOrder = 100;
    // Players registered before this server time (2015-05-08 14:00 UTC) are old players.
    static constexpr long long kOldPlayerRegistration = 1431093600;
    // `getLeadData` of Misc when no optional guide step is pending.
    static constexpr int kNoPendingLead = 100;
    // The pending optional step that leaves the open dialogs open.
    static constexpr int kLeadKeepsDialogs = 27;

    MainScene();
    ~MainScene() override;

    void onEnter() override;
    void onExit() override;
    void fastTick(double dt) override {}

    // Builds the hidden notice strip (`BgSp`) and its text (`ShowLable`); the main screen fills and shows
    // it.
    void afficheUi();
    // Installs the back key's exit box; nothing while a guide runs.
    void backButtonFunc();

    std::shared_ptr<BaseUi> mainUi;
    std::shared_ptr<LeadLayer> LeadObject;
    bool isBackUiShow = false;
    std::shared_ptr<engine::NineSliceSprite> BgSp;
    std::shared_ptr<engine::Label> ShowLable;

  private:
    void createLeadObject();
    void startGuide();
    void reopenAfterBattle();
    void showExitBox();
};
