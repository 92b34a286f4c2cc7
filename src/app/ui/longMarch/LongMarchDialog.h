#pragma once
// The expedition hub's mode list: one card for each mode id of a `commonCfg` list ("expeditionShowCfg"
// PvE, "expeditionPvpCfg" PvP; a missing or unknown name gives the PvE list with a log line), built as the
// list scrolls to it, and the player's oil each second. A tap on a card goes through the card's gates to
// the mode's handler (`onItemClick`), which opens the mode's screen or asks the server first. While an
// optional guide is pending the list does not scroll; guide 33 jumps the PvE list to the sailing card.
// The tutorial reaches the cards as `itemcells` (list positions from 1).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;
class LongMarchCellUi;

class LongMarchDialog : public BaseDialog {
  public:
    static constexpr const char* kPveList = "expeditionShowCfg";
    static constexpr const char* kPvpList = "expeditionPvpCfg";
    static constexpr const char* kCellsField = "itemcells";
    static constexpr double kPressScale = 0.95;
    static constexpr double kJumpDelay = 0.2;
    static constexpr int kSailing = 12;
    static constexpr int kJumpGuide = 33;

    explicit LongMarchDialog(std::optional<std::string> configName = std::nullopt);
    ~LongMarchDialog() override;

    void tick(double dt) override;
    // The cards' callback: the mode's handler with its title text.
    void onItemClick(int id);

    const std::string& configName() const { return configName_; }
    const std::vector<int>& modeIds() const { return modeIds_; }
    ListView* listView() const { return listview_.get(); }
    const FieldPath::Cells& itemcells() const { return itemcells_; }
    // The percentage guide 33 jumps to: 100 × the sailing card's position / the list's length; nothing
    // for an empty list.
    static std::optional<double> guideJumpPercent(const std::vector<int>& modeIds);

    void supportLineButtonClick(int id, const std::string& title);
    void thiefButtonClick(int id, const std::string& title);
    void defenseButtonClick(int id, const std::string& title);
    void robPieceButtonClick(int id, const std::string& title);
    void arenaButtonClick(int id, const std::string& title);
    void answerButtonClick(int id, const std::string& title);
    void worldNpcButtonClick(int id, const std::string& title);
    void naziButtonClick(int id, const std::string& title);
    void tankFightButtonClick(int id, const std::string& title);
    void goldMineButtonClick(int id, const std::string& title);
    void campHegemonyButtonClick(int id, const std::string& title);
    void sailingButtonClick(int id, const std::string& title);

  protected:
    void init() override;

  private:
    using Handler = void (LongMarchDialog::*)(int, const std::string&);
    static const std::map<std::string, Handler> kHandlers;
    // Handlers of modes 1-5 give the list its touch back when a guide held it.
    void releaseGuideLock();

    std::string configName_;
    std::vector<int> modeIds_;
    std::shared_ptr<ListView> listview_;
    FieldPath::Cells itemcells_;
};
