#pragma once
// The fleet camp: the battle line-up of up to eight positions, with one ship shown in detail at a time.
// The ship stands large on a stand in its quality's colour, with its name, level, class, attack type,
// stars, flagship mark, four battle attributes and, for a type that takes paint schemes, the worn scheme's
// portrait; its three skills and its officer stand on the left, its four part slots on the right, and
// three buttons under it offer the line-up arrangement, the ship's detail and the automatic fitting of
// parts. A strip along the bottom shows the eight positions as ship icons, add cells and locked cells;
// tapping an icon shows that ship. From here the player changes ships, sets the flagship, fits parts and
// reaches the skill, part, officer, medal, crew and paint-scheme screens.
//
// Made with true, the screen shows another player's line-up read-only from the mirror models, which the
// viewing request has filled (`CampModels`); it then offers no edits, and its add and locked cells follow
// that player's level.
//
// The ship area and the button layer stay hidden until the first refresh, which also builds the strip;
// the refresh redraws the labels every frame and the part slots, the officer binding, the medal red point
// and the strip only when what they show changes. The tutorial reaches the strip's cells (ship icons, add
// and locked cells alike) as `lineUpTankCells` (from 1, once built), the strip as `listView`, and `part1`,
// `skill1_CampTankSkillCellUi.mainButton` and `closeButton` by their field names. After the compulsory
// tutorial the screen leads through its own optional guides (7: a third ship, 8: its add cell, 10: a
// flagship) and points at the paint-scheme portrait until paint schemes have been used.
//
// The screens of other areas that it opens are made by class name with the arguments below; one that is
// not part of the client yet writes one line, and the screen goes on:
//   CampPartDetailDialog (part, position), CampPartSelectDialog (slot text, attack type, excluded part, pick
//   callback: C++), CrewCampDialog ({showTb, showIndex, TankIndex}), OfficerBigHeadUi (),
//   OfficerDetailedDialog (officer, 0, position, change callback: C++), OfficerLineupDialog (position,
//   success callback: C++),
//   MedalCampUi (other-line-up flag), LineupExchangeNewDialog (close callback: C++), ShopDrawShowUi (ship
//   type, null, true).
// The paint preview `PaintingShow` ({tankId, paintPid, type 1}) is opened through its class.
// An open CrewCampDialog follows the shown ship through its user fields `TankCrew` and `showTankIndex`.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/models/CampModels.h"
#include "app/ui/camp/CampGuideMarks.h"

class CampTankIconUi;
class CommonItemCellIconUi;
class ListView;

class CampDialog : public BaseDialog {
  public:
    // Whether a better medal can be fitted on the line-up position; the medal area installs it.
    using MedalCheck = std::function<bool(int position)>;
    // Points the camp's medal panel at a line-up position (-1: the shown ship is off the line-up); the
    // medal area installs it.
    using MedalPanelPointer = std::function<void(BaseUi& panel, int position)>;

    static constexpr const char* kCellsField = "lineUpTankCells";
    static constexpr const char* kGuideFlagForPainting = "ud_guide_flag_for_painting";
    static constexpr const char* kUnknownPortrait = "ccs/BigImages/userHead/userHead_img_unknow.png";
    static constexpr const char* kLoadParts[] = {"ccs/Particle/zhuangbeitihuan.plist",
                                                 "ccs/Particle/zhuangbeitihuan1.plist"};
    static constexpr double kLoadPartsSeconds = 2;
    static constexpr int kStandStyle = 11;
    static constexpr int kSlots = 4;
    static constexpr int kSkills = 3;
    static constexpr int kStars = 5;
    // The optional guides of this screen.
    static constexpr int kThirdShipGuide = 7;
    static constexpr int kAddCellGuide = 8;
    static constexpr int kFlagshipGuide = 10;

    explicit CampDialog(std::optional<bool> isOtherLineup = std::nullopt);
    ~CampDialog() override;

    // Between construction and `show`: the first line-up ship whose type takes paint schemes becomes the
    // ship shown.
    void jumpToFirstPaintingShip();
    // After `show`: the crew dialog on its replace tab for crew slot 1 to 4 of the first position's ship.
    void openCrewCamp(int slot);
    // Builds the strip again.
    void loadTankListView();
    // A ship of the strip is shown; none (an add cell) asks for a ship to put on the line-up.
    void onTankClick(const std::optional<std::string>& tankId);
    void skillCellClick(int skillIndex);
    void onPartClick(int slot);
    // The fit effect on the slot's cell, gone after two seconds; `playAllLoadParts` plays it on every slot
    // whose part changed since it was drawn.
    void playLoadParts(int slot);
    void playAllLoadParts();
    // The officer head's tap, after its gates.
    void onOfficerClick();

    // The line-up guides and the paint-scheme guide, which the refresh runs.
    void setLeadUi();
    void setGuideForPainting();
    // The next optional guide: one more than the highest guide flag set, 1 with none.
    static int nextLeadGuide();

    void close() override;
    void fastTick(double dt) override;

    static void setMedalCheck(MedalCheck check);
    static void setMedalPanelPointer(MedalPanelPointer pointer);

    bool isOtherLineup() const { return models_.isOtherLineup(); }
    const CampModels& models() const { return models_; }
    const std::optional<std::string>& tankId() const { return tankId_; }
    const std::optional<std::string>& shouldBeSelectTankId() const { return shouldBeSelectTankId_; }
    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& lineUpTankCells() const { return lineUpTankCells_; }
    BaseUi* officerIcon() const { return officerIcon_.get(); }
    BaseUi* medalCampUi() const { return medalCampUi_.get(); }
    bool isClickBigTank() const { return isClickBigTank_; }
    bool kaifangyindaoTrue() const { return kaifangyindaoTrue_; }
    const CampGuideMarks::PaintingGuide& paintingGuide() const { return paintingGuide_; }
    // The open positions: `pos` of the level row of the line-up owner's level.
    int openPositionCount() const;

  protected:
    void init() override;
    void bindUiEvent() override;
    void bindLocalString() override;

  private:
    // --- Handlers of the layout's buttons
    void tankBigButtonClick();
    void btnPaintingClick();
    void setLeaderButtonClick();
    void replacePartAndMedalButtonClick();
    void replacePartsButtonClick();
    void changeTankButtonClick();
    void infoButtonClick();
    void arrayButtonClick();
    void autoAddPartsButtonClick();

    // --- Strip
    std::shared_ptr<engine::Node> makeShipCell(int index, const std::string& shipId,
                                               const std::string& restore);
    // Every cell of the strip, ship or not, is kept under its place once built: the guides point at add
    // cells too.
    void storeCell(int index, const std::shared_ptr<engine::Node>& cell);
    void selectIcon(const std::string& shipId);
    // The ship picker, whose pick goes to `position` (0: the first free one) and rebuilds the strip.
    void openShipSelection(int position);

    // --- Refresh
    void drawShip(const std::string& shipId, const nlohmann::json& ship);
    void drawPartSlots(const std::string& shipId, const nlohmann::json& entry, int attackType);
    void drawPartSlot(int slot, const std::string& partId, int attackType);
    void checkMedalRedPoint(int position);
    void pointMedalPanel();
    void refreshOfficer();
    std::string slotDrawKey(int slot, const std::string& partId) const;
    std::optional<std::string> partInSlot(int slot) const;

    // --- Guides
    void markGuide(int guide, std::function<void()> afterReply);
    void showTalkPanel(int guide);
    void removeTalkPanel();
    engine::Node* thirdCellButton() const;
    bool guidesIdle() const;

    // The position of the shown ship, -1 off the line-up.
    int shownPosition() const;
    CommonItemCellIconUi* slotCell(int slot) const;
    void placeRowButtons(double infoShare, double arrayShare, double autoShare);

    CampModels models_;
    std::optional<std::string> tankId_;
    std::optional<std::string> shouldBeSelectTankId_;
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells lineUpTankCells_;
    std::map<std::string, std::weak_ptr<CampTankIconUi>> lineupTankIconsIndexForTankId_;
    std::shared_ptr<BaseUi> officerIcon_;
    std::shared_ptr<BaseUi> medalCampUi_;
    bool isClickBigTank_ = false;
    bool kaifangyindaoTrue_ = true;
    bool refreshedOnce_ = false;
    std::string ud_guideFlagForPainting_;
    // The pair of part and ship each slot last showed.
    std::array<std::optional<std::string>, kSlots> drawnSlots_;
    CampGuideMarks::PaintingGuide paintingGuide_;
};
