#pragma once
// What the two limited-ship draw dialogs share: the featured ship, the free and paid draws with the
// blueprint reveal after them, the player's place from the ranking, the per-frame rules (points, the free
// draw due once the server time reaches the state's `gettime`, the time left, closing once the window has
// ended) and the ways to the rank rewards and the ship's catalogue page. Each dialog says where its state
// comes from, which blueprint it features and how it shows the time left.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class LimTankDrawDialog : public BaseDialog {
  public:
    static constexpr const char* kKey = "limtank";
    // The second argument of the blueprint reveal.
    static constexpr int kRevealShown = 10;
    static constexpr int kExplanationFontSize = 20;

    // The state exists and the server time has reached its `gettime` (a difference of 0 counts).
    static bool freeDue(const nlohmann::json& state);
    // The ship that a blueprint builds (`tankId` of its `paperCfg` row); empty without one.
    static std::string shipOfPaper(const std::string& paperId);

    // The limited-ship state this dialog reads, or null.
    virtual const nlohmann::json& state() const = 0;
    // The blueprint shown; empty when there is none.
    virtual std::string featuredPaper() const = 0;
    std::string featuredShip() const { return shipOfPaper(featuredPaper()); }
    // "tank" followed by the ship id, in the language.
    std::string shipName() const;

    void fastTick(double dt) override;
    void freeButtonClick();
    void diamondButtonClick();
    void rewardInfoButtonClick();
    void tankinfoButtonClick();
    // Sends the ranking request; the place (and the dialog's own rows) follow an accepted reply.
    void getRanking();

  protected:
    explicit LimTankDrawDialog(const std::string& layout);

    void bindLocalString() override;
    // The time left in the window, `et` less the server time, while the state exists.
    virtual void showTimeLeft(const nlohmann::json& state, double left) = 0;
    virtual const char* pointsLabel() const = 0;
    // Before the request goes.
    virtual void rankingAsked() {}
    virtual void showRanking(const nlohmann::json& data);

  private:
    void draw(bool free);
    void showFreeRule(bool due, const nlohmann::json& state);
};
