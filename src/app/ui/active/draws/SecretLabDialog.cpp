/*
 * Lets the player research and follow the ranking in one dialog. init builds the list, swaps
 * several layout labels for rich or art text and asks for the ranking; fastTick refreshes what
 * depends on the state and closes the dialog at the end of the activity. Both research buttons go
 * through research, which leaves the choice and the gem check to secretlab::researchToSend. Each
 * successful research opens a reward dialog and asks for the ranking again, as does that dialog's
 * confirm.
 */
#include "app/ui/active/draws/SecretLabDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/draws/SecretLabResearch.h"
#include "app/ui/active/rankings/LimtankCellUi.h"
#include "app/ui/active/rankings/SecretLabInfoDialog.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/handBook/HandBookInfoDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, SecretLabDialog);

SecretLabDialog::SecretLabDialog() : BaseDialog(uiPath("active", "SecretLabDialog")) {
    FLEET_HANDLERS(SecretLabDialog, freeButtonClick, diamondButtonClick, tankinfoButtonClick,
                   rewardInfoButtonClick, closeButtonClick);
}

void SecretLabDialog::bindLocalString() {
    setLocalStringForButton("freeButton", "limtankfreedes");
    setLocalStringForButton("diamondButton", "shop_getpaper_ten");
    setLocalStringForLabel("timeLabledes", "limtanktimelab");
    setLocalStringForLabel("rankLable", "limtankrank");
    setLocalStringForLabel("rankingLable", "limtankrranking");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("UpdesLabel", "limtankupDes");
    setLocalStringForButton("rewardInfoButton", "secretlablab2");
}

void SecretLabDialog::init() {
    BaseDialog::init();
    // The list comes before getRanking, since both that method and showRanking skip the rows while
    // listView_ is null. Cells take the size LimtankCellUi reports, one to a row.
    if (auto* panel = findField("listViewPanel")) {
        const engine::Size row = LimtankCellUi::staticSize();
        listView_ = ListView::create(*panel, row.width, row.height, 1);
    }
    initLoading();
    getRanking();
}

void SecretLabDialog::initLoading() {
    // Without a configuration the prices keep the layout's texts.
    if (secretlab::config().is_object()) {
        setStringForLabel("priceLable", " " + engine::numberText(secretlab::price(true)));
        setStringForLabel("priceLableOnce", " " + engine::numberText(secretlab::price(false)));
    }
    const std::string name = secretlab::shipName();
    if (auto* requirement = findField("rankingRewardLable"); requirement && requirement->parent()) {
        // The layout's label is hidden but kept as a guide: the rich text joins the same parent,
        // centred across it at the label's height.
        requirement->setVisible(false);
        auto note = RichTextNode::create(kNoteBox, getlocal("limtankinfodes2") + getlocal("limtankinfodes4"),
                                         "", kTextSize, 0, engine::Color3B{255, 255, 255});
        note->setName("rankingRewardRich");
        note->setAnchorPoint({0.5, 0.5});
        note->setPosition(requirement->parent()->contentSize().width / 2, requirement->position().y);
        requirement->parent()->addChild(note);
    }
    if (auto* desc = findField("activityDescLabel"); desc && desc->parent()) {
        desc->setVisible(false);
        auto text = RichTextNode::create(kDescBox, getlocal("secretlablab1", {name}), "", kTextSize, 0,
                                         engine::Color3B{255, 255, 255});
        text->setName("activityDescRich");
        text->setAnchorPoint({0, 1});
        // Finds the label's top left corner from its anchor, because the new text is anchored
        // there. A label of 400 by 100 at (300, 200) with its anchor in the middle gives x = 300 -
        // 200 = 100 and y = 200 + 50 + 15 = 265, the 15 being kDescRaise.
        text->setPosition(
            desc->position().x - desc->anchorPoint().x * desc->contentSize().width,
            desc->position().y + (1 - desc->anchorPoint().y) * desc->contentSize().height + kDescRaise);
        desc->parent()->addChild(text);
    }
    activityPage::artTextInPlaceOf(*this, "TitleLable", getlocal("limActivity_secretlab") + "--" + name,
                                   kTitleScale);
    activityPage::artTextInPlaceOf(*this, "rankingTtile", getlocal("limtankrankingtitle"),
                                   kRankingTitleScale);
    activityPage::artTextInPlaceOf(*this, "UpdesLabel", getlocal("secretlablab8"), kSubtitleScale);
}

void SecretLabDialog::getRanking() {
    // showRanking only appends, so without this clearing the rows of the previous reply would stay
    // above the new ones. The list is empty until the answer comes.
    if (listView_) listView_->clear();
    requests().getSecretLabRink(onSuccess([this](const nlohmann::json& data) { showRanking(data); }));
}

void SecretLabDialog::showRanking(const nlohmann::json& data) {
    // A missing rank reads as 0, and 0 stands for no place: the label then shows the "limtanknot"
    // text in place of a number.
    const long long myrank = engine::wholeOr(engine::member(data, "myrank"), 0, "myrank");
    setStringForLabel("rankingnumLable", myrank == 0 ? getlocal("limtanknot") : " " + std::to_string(myrank));
    if (!listView_) return;
    // Places come from the order of the entries, the first being 1; the entries' own fields supply
    // only the name and the total. The reply must therefore arrive sorted.
    int place = 0;
    for (const nlohmann::json& entry : engine::arrayOr(engine::member(data, "rank"))) {
        const std::string at = std::to_string(++place);
        const std::string name = engine::valueText(engine::member(entry, "name"));
        const std::string total = engine::valueText(engine::member(entry, "totalNum"));
        // The texts are captured by value, as data and the loop's strings are gone once the
        // handler returns.
        listView_->addCell([at, name, total]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<LimtankCellUi>(at, name, total, LimtankCellUi::Callback{}, true);
        });
    }
}

void SecretLabDialog::fastTick(double) {
    const nlohmann::json& state = secretlab::state();
    if (!state.is_object()) return;
    setStringForLabel("rankNumLable", " " + engine::valueText(engine::member(state, "totalNum")));
    secretlab::showResearchBlock(*this, state);
    const double left = activityPage::secondsLeft(state);
    setStringForLabel("active_time", activityPage::windowText(state) + "(" + activityTime(left) + ")");
    // Comes last, after the labels are written. A missing state returned earlier, so it is the end
    // of the activity that closes the dialog here and not an absent record.
    if (left <= 0) close();
}

void SecretLabDialog::freeButtonClick() {
    research(false);
}

void SecretLabDialog::diamondButtonClick() {
    research(true);
}

void SecretLabDialog::research(bool ten) {
    const auto free = secretlab::researchToSend(ten);
    // Tests whether a research was chosen, not its value: a free research is kFree, which is 0,
    // and still goes on to the request.
    if (!free) return;
    requests().getSecretLabReward(
        static_cast<int>(*free), onSuccess([this, ten](const nlohmann::json& data) {
            const std::string rewards = engine::valueText(engine::member(data, "rewards"));
            // The reward dialogs outlive this one when it closes at the activity's end: the confirm then
            // reloads nothing.
            CommonGetRewardDialog::Callback reload = guarded([this](CommonGetRewardDialog&) {
                if (isRunning()) getRanking();
            });
            // Captures by reference, which holds because it is called below, before the handler
            // returns. The ten flag selects the reward dialog's mode, 9 for ten researches and 8
            // for one.
            auto show = [&] {
                BaseUi::make<CommonGetRewardDialog>(getlocal("storage_getreward_title"), rewards,
                                                    ten ? kTenRewardType : kOnceRewardType, reload)
                    ->show();
            };
            // Both branches open the reward dialog and ask for the ranking within the same reply;
            // only the order differs, ten researches asking for the ranking first.
            if (ten) {
                getRanking();
                show();
            } else {
                show();
                getRanking();
            }
        }));
}

// Without a featured ship the tap opens nothing; featuredShip writes the log line if the blueprint
// is at fault.
void SecretLabDialog::tankinfoButtonClick() {
    const std::string ship = secretlab::featuredShip();
    if (ship.empty()) return;
    BaseUi::make<HandBookInfoDialog>(ship)->show();
}

void SecretLabDialog::rewardInfoButtonClick() {
    BaseUi::make<SecretLabInfoDialog>()->show();
}

void SecretLabDialog::closeButtonClick() {
    close();
}
