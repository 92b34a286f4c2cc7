/*
 * Turns a sweep's reply into a numbered list of result rows and offers a follow-up sweep of the
 * same stage. The constructor normalises the reply, reads the attack counts and overwrites `num`
 * in DataTB_ with the follow-up count; the button's text, its dimming and the request it sends all
 * use that one number. init then centres the box and fills the list. The rows come from rewardIds_
 * alone, so changing `num` does not affect them.
 */
#include "app/ui/challenge/ChallengeSweepRewardDialog.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/challenge/ChallengeSweepRewardUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace {

std::shared_ptr<BaseUi> makeDialog(const nlohmann::json& args) {
    // An argument that is absent becomes null, which the constructor turns into an empty list, a
    // zero or an empty object, so a short argument list still builds a dialog.
    auto at = [&args](std::size_t i) {
        return args.is_array() && i < args.size() ? args[i] : nlohmann::json();
    };
    return BaseUi::make<ChallengeSweepRewardDialog>(at(0), at(1), at(2), at(3));
}
const engine::ClassRegistrar<BaseUi, ChallengeSweepRewardDialog> registrar{"ChallengeSweepRewardDialog",
                                                                           &makeDialog};
const DevOpener devOpener{"ChallengeSweepRewardDialog",
                          {.arguments = {{"rewardIds", DevOpener::Kind::Json, true},
                                         {"gold", DevOpener::Kind::Json, true},
                                         {"exp", DevOpener::Kind::Json, true},
                                         {"dataTB", DevOpener::Kind::Json, true}}}};

}  // namespace

ChallengeSweepRewardDialog::ChallengeSweepRewardDialog(nlohmann::json rewardIds, nlohmann::json gold,
                                                       nlohmann::json exp, nlohmann::json dataTB)
    : BaseDialog(uiPath("challenge", "ChallengeSweepRewardDialog")),
      rewardIds_(rewardIds.is_array() ? std::move(rewardIds) : nlohmann::json::array()),
      gold_(engine::numberOr(gold, 0)),
      exp_(engine::numberOr(exp, 0)),
      DataTB_(dataTB.is_object() ? std::move(dataTB) : nlohmann::json::object()) {
    // stageId() and isElite() read DataTB_, so these calls have to come after the initialiser list
    // has filled it.
    auto& challenge = Challenge::instance();
    dayAttacks_ = challenge.getDayAtkCount(stageId(), isElite());
    attacksLeft_ = challenge.getAttacksLeft(stageId(), isElite());
    // The old `num` is read before the next line replaces it. After a sweep of 5 with 3 attacks
    // left, batch is 5 and `num` becomes 3; after a single sweep it becomes 1; with none left it
    // becomes 0, which bindLocalString takes as the sign to disable the button.
    const long long batch = engine::numberOr(engine::member(DataTB_, "num"), 0) > 1 ? kBatch : 1;
    DataTB_["num"] = std::min(attacksLeft_, batch);
    FLEET_HANDLERS(ChallengeSweepRewardDialog, okButtonClick, replaceButtonClick);
}

// The id is turned into text whatever JSON type it came in, since the progress model and the
// controller are both given it as a string.
std::string ChallengeSweepRewardDialog::stageId() const {
    return engine::valueText(engine::member(DataTB_, "id"));
}

// The flag may be a boolean or a number, where nonzero means true. A missing flag falls back to 0
// and so to false.
bool ChallengeSweepRewardDialog::isElite() const {
    const nlohmann::json& flag = engine::member(DataTB_, "isE");
    return flag.is_boolean() ? flag.get<bool>() : engine::numberOr(flag, 0) != 0;
}

void ChallengeSweepRewardDialog::bindLocalString() {
    setLocalStringForLabel("titleLabel", "challenge_saodang_success");
    setLocalStringForButton("okButton", "confirm");
    const long long count = engine::wholeOr(DataTB_["num"], 0);
    // With nothing left to sweep the button gets the title without a count. Dimming and refusing
    // touches are separate switches, so both are set.
    if (count == 0) {
        setLocalStringForButton("replaceButton", "challenge_saodang");
        if (auto* again = field<engine::Button>("replaceButton")) {
            again->setBright(false);
            again->setTouchEnabled(false);
        }
    } else {
        setStringForButton("replaceButton", getlocal("challenge_muti_saodang", {count}));
    }
    // Left over total: 3 attacks left of 10 a day reads 3/10.
    setStringForLabel("lastCountLabel", getlocal("challenge_leftNum", {std::to_string(attacksLeft_) + "/" +
                                                                       std::to_string(dayAttacks_)}));
    const long long sweeps = Challenge::instance().getLastSweepCount();
    // A count of -1 stands for no limit and is replaced by a text, so that the number itself is
    // not shown.
    setStringForLabel("lastSweepLabel",
                      getlocal("challenge_leftSweepItemCount",
                               {sweeps == -1 ? LocalValue(getlocal("vip_times")) : LocalValue(sweeps)}));
}

// The base set-up comes first, because the two steps after it look up panels of the loaded layout.
void ChallengeSweepRewardDialog::init() {
    BaseDialog::init();
    resetLayout();
    loadListView();
}

void ChallengeSweepRewardDialog::resetLayout() {
    const engine::Size screen = engine::Director::instance().winSize();
    if (auto* root = findField("rootPanel")) root->setContentSize(screen);
    if (auto* box = findField("dialogPanel")) {
        box->setAnchorPoint({0.5, 0.5});
        box->setPosition(screen.width / 2, screen.height / 2);
    }
}

void ChallengeSweepRewardDialog::loadListView() {
    auto* panel = field("listViewPanel");
    if (!panel) return;
    listView_ = createListView(*panel, 1);
    // The flag is global and outlives this list, so a cancelled touch must clear it as well as an
    // ended one; otherwise it would stay true after the finger has gone. The listener captures
    // nothing and so does not depend on the dialog's life.
    listView_->addTouchEventListener([](engine::Widget&, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Began) listViewGlobalTouchBegin = true;
        if (type == engine::TouchEventType::Ended || type == engine::TouchEventType::Canceled)
            listViewGlobalTouchBegin = false;
    });
    int number = 0;
    // Numbers start at 1 and follow the list's order. An entry that is not text still takes a
    // number and gets a row, so later rows keep theirs. Every row is given the same gold_ and
    // exp_.
    for (const nlohmann::json& entry : rewardIds_) {
        ++number;
        auto row = BaseUi::make<ChallengeSweepRewardUi>(entry.is_string() ? entry.get<std::string>() : "",
                                                        number, gold_, exp_);
        row->addToListView(*listView_);
    }
}

void ChallengeSweepRewardDialog::okButtonClick() {
    close();
}

void ChallengeSweepRewardDialog::replaceButtonClick() {
    // The count is the one worked out in the constructor, so the request matches the number on the
    // button even if the model has changed since. The request goes out before the close, while
    // DataTB_ is certain to exist.
    attackChallengeController().sweepChallenge(stageId(), engine::wholeOr(DataTB_["num"], 0), isElite());
    close();
}
