#pragma once
// One specialty row of a crew member: its icon, its name (with the in-force state for an unlocked
// specialty of an owned member), level, description, the item cost of the next level and the upgrade
// button. A row of a member seen as pieces (type 2) shows level 1, locked, without cost or button. Between
// rebuilds the row follows the `Crew` model every frame and redraws only what changed.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

class RichTextNode;

// The description of specialty `key` at `level`: the text of "crewSkillDesc_<key>" with the level as its
// value.
std::string getCrewSkilDescLable(const std::string& key, long long level);

class CrewSpecialtyCellUi : public BaseUi {
  public:
    static constexpr double kNameWidth = 800;
    static constexpr int kNameFontSize = 25;
    static constexpr const char* kInForceColour = "28db72";
    static constexpr const char* kNotInForceColour = "e32314";
    static constexpr const char* kButtonGrey = "ccs/UiImages/crew/SkillIncreaseButtonGrey.png";
    static constexpr const char* kButtonNormal = "ccs/UiImages/crew/SkillIncreaseButton.png";
    static constexpr const char* kButtonDown = "ccs/UiImages/crew/SkillIncreaseButtonDown.png";

    // type: 1 an owned member, 2 a member seen as pieces; quality: the specialty's unlock quality.
    CrewSpecialtyCellUi(int type, std::string key, long long quality, std::string memberId);

    void fastTick(double dt) override;
    void addButtonClick();
    void createSkillIcon(long long level);

    int type() const { return type_; }
    bool lock() const { return lock_; }
    bool useful() const { return useful_; }
    long long pLvValue() const { return pLvValue_; }
    RichTextNode* richName() const { return richName_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    // Level and in-force flag of the member's specialty state; level 1, not in force when missing.
    void readState();
    bool isLocked() const;
    void drawName();

    int type_;
    std::string key_;
    long long quality_;
    std::string memberId_;
    bool lock_ = true;
    bool useful_ = false;
    long long pLvValue_ = 1;
    std::shared_ptr<RichTextNode> richName_;
};
