#pragma once
// The one process-wide object through which the country wars' screens talk to the game server about the
// war map, for both wars (1 the camp battle, 2 the peak war; any other type counts as 2 where a model or
// a table is picked). It remembers the war the map screen shows, fetches the map, walks and stops troop 1,
// collects node events, turns the game server's country-battle push and the chat server's node changes
// into screen updates, and tells whether a war runs. It lives for the run; the logout does not clear it.
//
// The map screen registers itself, its heads-up bar and its map view while it is on the scene; the
// controller reaches the view and the node information dialog only through the two interfaces below, and
// finds dialogs by class name.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class BaseUi;
class GameTable;
class WarMap;

// What the controller needs of the war map's view.
class CountryBattleMapView {
  public:
    virtual ~CountryBattleMapView() = default;
    // Plays the owner-change effect towards `camp` on the node widget of `node` and calls `done` when it
    // ends; false, and no call, when the view holds no widget for that node.
    virtual bool effectChangeTo(const std::string& node, long long camp, std::function<void()> done) = 0;
    // Scrolls the map so that `node` shows in the middle.
    virtual void focusNode(const std::string& node) = 0;
};

// What the controller needs of the node information dialog ("CountryBattleBattleInfoDialog").
class CountryBattleNodeDialog {
  public:
    virtual ~CountryBattleNodeDialog() = default;
    virtual std::string nodeId() const = 0;
    // Asks the server for the node's lists again.
    virtual void refreshButtonClick() = 0;
    virtual void playChangeTo(long long camp) = 0;
};

class CountryBattleController {
  public:
    static CountryBattleController& instance();

    static constexpr long long kNodeChangeSender = 2000;

    // Whether a war runs, and when not, the next start.
    struct OpenTime {
        bool open = false;
        std::optional<double> next;
    };

    int countryType = 1;

    void setCountryBattleDialog(std::shared_ptr<BaseUi> dialog) { countryBattleDialog_ = std::move(dialog); }
    void setCountryBattleTopUi(std::shared_ptr<BaseUi> topUi) { countryBattleTopUi_ = std::move(topUi); }
    void setCountryBattleBottomUi(std::shared_ptr<CountryBattleMapView> bottomUi) {
        countryBattleBottomUi_ = std::move(bottomUi);
    }
    std::shared_ptr<BaseUi> countryBattleDialog() const { return countryBattleDialog_.lock(); }
    std::shared_ptr<BaseUi> countryBattleTopUi() const { return countryBattleTopUi_.lock(); }
    std::shared_ptr<CountryBattleMapView> countryBattleBottomUi() const {
        return countryBattleBottomUi_.lock();
    }

    static WarMap& getCountryBattleModel(int type);
    static const GameTable& getMapBaseCfg(int type);

    // Fetches the map of the type; on success runs `success`, then shows the camp-allotment notice when
    // the reply says the server has just allotted a camp.
    void getMapInfo(int type, std::function<void()> success = {});
    // Walks troop 1 from where it stands to `toNode`; a map that changed under the troop is fetched and
    // the walk sent once more.
    void walkMap(int type, const std::string& toNode);
    void stopWalk(int type, int troop);
    // Collects the event of `nodeId`; a node without one gives a toast and sends nothing.
    void getEventReward(int type, const std::string& nodeId);
    // A country-battle push of the game server: `nodefull` or `isdeath` in its `data`.
    void countryBattlePush(const nlohmann::json& push);
    void nodefullPush();
    void diePush();
    // A chat message of sender 2000: a node changed owner, param[1] the new camp, param[3] the node.
    void countryBattleChatPush(long long sender, const nlohmann::json& param);
    OpenTime getActiveOfOpenTime(int type) const;

    // Installs the chat controller's hand-over of node changes: once, at start-up.
    static void installChatHook();

  private:
    CountryBattleController() = default;

    void sendWalk(int type, const std::string& toNode, bool retried);

    std::weak_ptr<BaseUi> countryBattleDialog_;
    std::weak_ptr<BaseUi> countryBattleTopUi_;
    std::weak_ptr<CountryBattleMapView> countryBattleBottomUi_;
};
