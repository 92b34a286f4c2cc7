#pragma once
// One card of the expedition lists. Type 1 is a mode card of the hub's list (`index` the mode id, `id`
// 0): the mode's picture, title, description and counter, its gates refreshed each second by the mode's
// update (`LsCallFun`), greyed for good once it finds the mode locked; an `index` without a mode row is
// the grey placeholder "notopen_title". Type 2 is a stage card of the supply line or the thieves (`index`
// the pirate row 1-6, `id` the mode 1 or 2): the stage's picture, title, flag and a cost line rewritten
// only when its tries left change.
//
// A tap (`btnCellClick`) is taken at most once in two whole seconds of the device clock; it checks, in
// order, the mode's switch, its level and its tries, calls the owner's callback(index, id) and then lets
// the tutorial advance. A list that owns the cells gives them its own touch (`useListTouch`): a release
// is a tap only when the list moved no more than 10 px since the press.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "engine/ui/ScrollView.h"

class LongMarchCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(int index, int id)>;
    enum Type { kMode = 1, kStage = 2 };
    static constexpr const char* kPictureFolder = "ccs/BigImages/background/";
    static constexpr double kTapSlop = 10;
    static constexpr int kStartCount = 10;

    LongMarchCellUi(int type, int index, int id, Callback callback = {});

    void tick(double dt) override;
    void btnCellClick();
    // The picture and the title plate in grey, or back in colour.
    void greyCell(bool on);
    // Rows 1 and 4 show no flag; rows 2-3 the gun, rows 5-6 the blast, from the language folder.
    void setFlagImage(int row);
    // The list's touch replaces the button's: the card scales to `pressScale` while pressed (1: none).
    void useListTouch(engine::ScrollView& list, double pressScale);

    int type() const { return type_; }
    int index() const { return index_; }
    int id() const { return id_; }
    const nlohmann::json& data() const { return data_; }
    bool isNotOpen() const { return type_ == kMode && data_.is_null(); }
    long long atkCount() const { return atkCount_; }
    long long needLevel() const { return needLevel_; }
    bool funOpen() const { return funOpen_; }
    bool isGrey() const { return grey_; }

    // The per-second update of each mode that has one.
    using Update = void (LongMarchCellUi::*)();
    static const std::map<int, Update> LsCallFun;

  protected:
    void bindUiNode() override;

  private:
    void checkType();
    void fillMode();
    void refreshPirate();
    void tickStage();
    void onListTouch(engine::TouchEventType type);

    void supportLineCallFunc();
    void defenseCallFunc();
    void robCallFunc();
    void arenaCallFunc();
    void worldNpcCallFunc();
    void goldMineCallFunc();
    void campHegemonyCallFunc();
    void sailingCallFunc();

    // needLevel from `level`, then the counter: `unlocked` when the player's level reaches it, else the
    // unlock text with the card greyed.
    void gate(std::optional<double> level, const std::optional<std::string>& unlocked);
    static std::string leftText(long long count);

    int type_;
    int index_;
    int id_;
    Callback callback_;
    nlohmann::json data_;
    long long atkCount_ = kStartCount;
    long long needLevel_ = 0;
    bool funOpen_ = true;
    long long lastClickTime_ = 0;
    bool grey_ = false;
    std::optional<long long> shownTries_;
    std::weak_ptr<engine::Node> list_;
    double pressScale_ = 1;
    double pressX_ = 0, pressY_ = 0;
};
