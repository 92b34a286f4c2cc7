#pragma once
// The retirement page of the shipyard: the ships off the lineup (those out on a sailing dispatch left
// out, as the fleet's free ships are), in fleet order, and a selection of them made one row at a time or
// by quality (a ticked box adds every listed ship of its quality, a cleared one takes them out). The
// prices follow the selection: the restore costs `tankrestorepay` gems a ship, the senior retire
// `tankretirepay`, the free retire nothing.
//
// Each action first checks the selection (none: a toast) and the gems (short: a toast), then asks for
// confirmation with what the selected ships give back, merged; a confirmed action sends its request, and
// on success the page fills again from the models with an empty selection (a retire with its burst and
// sound). The exchange link leads to the shipyard's exchange list through the owner's callback.

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class PaperTankRetiredUi : public BaseUi {
  public:
    enum class Action { Restore, SeniorRetire, FreeRetire };
    static constexpr const char* kBurst = "ccs/Particle/Tankbreak_EffectBoom.plist";

    PaperTankRetiredUi();

    void setExchangeCallback(std::function<void()> callback) { exchange_ = std::move(callback); }

    const std::vector<std::string>& listed() const { return listed_; }
    // The selected ships in list order.
    std::vector<std::string> selection() const;
    bool isSelected(const std::string& tankInstanceId) const { return selected_.count(tankInstanceId) > 0; }
    void toggle(const std::string& tankInstanceId);
    void selectQuality(int quality, bool ticked);
    // What the action gives back for the selection, merged into one reward string.
    std::string preview(Action action) const;
    // The action's gem price for the selection.
    double price(Action action) const;
    ListView* list() const { return list_; }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void reductionButtonClick();
    void highButtonClick();
    void lowButtonClick();
    void exchangeButtonClick();
    void act(Action action);
    void send(Action action, const std::vector<std::string>& ships);
    void fill();
    std::vector<std::string> wantedShips() const;
    void playBurst();

    ListView* list_ = nullptr;
    std::vector<std::string> listed_;
    std::set<std::string> selected_;
    std::function<void()> exchange_;
    unsigned shipsGeneration_ = 0;
    nlohmann::json lineup_;
};
