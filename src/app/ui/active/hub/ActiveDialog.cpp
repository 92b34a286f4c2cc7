/*
 * Runs the activity hub: a strip of tabs and a content area that shows the page of the chosen
 * activity. fastTick notices a change in the number of activity keys and calls buildTabs, which
 * sorts the keys into a permanent and a limited list, makes the tabs of one list and selects one.
 * Selecting a tab leads to creatRigthPlan, which creates the page by class name and swaps it in.
 * index_ holds the key asked for at opening until its tab is found, cellArray_ the tabs to unmark,
 * and showView_ the page last put in.
 */
#include "app/ui/active/hub/ActiveDialog.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/dev/DevPageHost.h"
#include "app/models/Activity.h"
#include "app/models/Misc.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/active/hub/ActiveBottonUi.h"
#include "app/ui/commonDialog/CommonShopDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, ActiveDialog, std::optional<std::string>, std::optional<bool>);

namespace {

// The values are looked up in the class registry, so each must equal the name its page is
// registered under. A name that is not registered shows up only as a log line and an empty content
// area.
const std::map<std::string, std::string, std::less<>>& pageTable() {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"level", "LevelUpgradeUi"},
        {"firstcharge", "FirstRechargeUi"},
        {"openservice", "ThirtyDaysUi"},
        {"grow", "GrowthPlanUi"},
        {"monthSign", "MonthSignDialog"},
        {"acccharge", "AccchargeUi"},
        {"armydaycharge", "RechargeRebateUi"},
        {"everycharge", "EverychargeUi"},
        {"sevencharge", "SevenchargeUi"},
        {"accspend", "AccspendUi"},
        {"discount", "Discount"},
        {"moneytree", "CrushEggsUi"},
        {"buybox", "BuyBoxUi"},
        {"openbox", "OpenboxUi"},
        {"buycard", "BuyCardUi"},
        {"buypaper", "buypaperUi"},
        {"warpoint", "FightingRankingUi"},
        {"treasure", "TreasureUi"},
        {"luckycat", "LuckycatUi"},
        {"newlimship", "NewlimshipUi"},
        {"limlevel", "LimLevelpacksUi"},
        {"resetcharge", "RestFirstChargeUi"},
        {"limtank", "LimTankUi"},
        {"secretlab", "SecretLabUi"},
        {"paintexchange", "FigureExchangeUi"},
        {"newsevencharge", "SevenchargeNewUi"},
        {"onermbgift", "OneRmbgIftUi"},
        {"luckyturn", "LucktoturnUi"},
        {"turnover", "GemTurnoverUi"},
        {"wechat", "WeChatUi"},
        {"challengenpc", "ChallengenpcUi"},
        {"festival", "HappySevenDayUi"},
        {"arenapoint", "DoublePointUi"},
        {"paintingslot", "PaintingDrawUi"},
        {"buyofficer", "BuyOfficerUi"},
        {"wishwell", "LuckyGoddessUi"},
        {"serverscore", "ServerScoreUi"},
        {"privilege", "VipPrivilegeUi"},
        {"twfirstcharge", "TwFirstRechargeUi"},
    };
    return table;
}

// State numbers count also as decimal text, as the activity model reads them.
double numberIn(const nlohmann::json& state, const char* field, double fallback = 0) {
    return engine::numberOrTextOf(engine::member(state, field)).value_or(fallback);
}

bool isLimitedKey(const std::string& key) {
    const auto& keys = Activity::instance().getLimactivityDatakeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The pictures of the activity pages, released with the hub.
const std::vector<std::string>& backgrounds() {
    static const std::vector<std::string> names = {"egg",
                                                   "treasure",
                                                   "egg1",
                                                   "newactivity_bag01",
                                                   "newactivity_bag02",
                                                   "newactivity_kuang2",
                                                   "newactivity_limofficerBg",
                                                   "newactivity_limtankBg",
                                                   "newactivity_luckyturnBg",
                                                   "newactivity_mao",
                                                   "newactivity_resetchargeBg",
                                                   "newactivity_secretlabBg",
                                                   "newactivity_wishwellBg",
                                                   "newactivity_arenapointBg",
                                                   "treasure1"};
    return names;
}

// Bare names, which close completes with the language folder and .webp. The loops spell out
// numbered runs, such as newactivity_biao01 to newactivity_biao04; the fixed "0" before the number
// suits single digits only.
const std::vector<std::string>& languagePictures() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int i = 1; i <= 5; ++i)
            list.push_back("active_newyear" + std::to_string(i));
        for (const char* name : {"newactivity_7tian", "newactivity_9zhe", "newactivity_baoxiangzuanshi"})
            list.emplace_back(name);
        for (int i = 1; i <= 4; ++i)
            list.push_back("newactivity_biao0" + std::to_string(i));
        for (const char* name :
             {"newactivity_biao05junxu", "newactivity_biaoti01", "newactivity_biaoti02",
              "newactivity_biaotixianshi", "newactivity_czjh", "newactivity_diban02", "newactivity_discount"})
            list.emplace_back(name);
        for (int i = 1; i <= 6; ++i)
            list.push_back("newactivity_fanli0" + std::to_string(i));
        for (const char* name : {"newactivity_img_jinbi", "newactivity_paihangbang", "newactivity_qiandao",
                                 "newactivity_sjshl", "newactivity_wenzibt", "newactivity_zhanlichongb"})
            list.emplace_back(name);
        return list;
    }();
    return names;
}

}  // namespace

ActiveDialog::ActiveDialog(std::optional<std::string> index, std::optional<bool> isLimite)
    : BaseDialog(uiPath("active", "ActiveDialog")),
      index_(std::move(index)),
      isLimite_(isLimite.value_or(false)) {}

std::string ActiveDialog::pageClassOf(const std::string& key) {
    const auto found = pageTable().find(key);
    return found == pageTable().end() ? std::string() : found->second;
}

std::vector<std::string> ActiveDialog::pageClassNames() {
    std::vector<std::string> names;
    for (const auto& [key, name] : pageTable())
        names.push_back(name);
    return names;
}

void ActiveDialog::init() {
    BaseDialog::init();
    showCounters();
    if (auto* panel = field("bottonPanel")) {
        const engine::Size tab = BaseUi::getStaticSize("ActiveBottonUi", uiPath("active", "ActiveBottonUi"));
        listcellView_ = ListView::create(*panel, tab.width, tab.height, 2);
    }
    if (auto* frame = dynamic_cast<CommonShopDialog*>(findField("commonShopDialog"))) {
        frame->setCloseCallback(guarded([this] { close(); }));
    }
}

void ActiveDialog::showCounters() {
    if (auto* frame = dynamic_cast<CommonShopDialog*>(findField("commonShopDialog")))
        frame->showPlayerMoney();
}

// The tabs are built from here and not in init. The number of keys is the whole test: a new `seq`
// or `place` with the same number of keys leaves the strip as it stands.
void ActiveDialog::fastTick(double) {
    const std::size_t count = Activity::instance().getActivityDateKeys().size();
    if (builtKeyCount_ != count) {
        builtKeyCount_ = count;
        buildTabs();
    }
    showCounters();
}

// Starts from nothing on each call, so a rebuild drops the tabs and their selection. Once index_
// has been used up, a rebuild selects the first tab, whichever page was open before.
void ActiveDialog::buildTabs() {
    cellArray_.clear();
    PermanentActivity_.clear();
    LimitedTimeActivity_.clear();
    if (listcellView_) listcellView_->clear();

    const Activity& activity = Activity::instance();
    // The month sign-in page's pseudo activity lives in the hub's copy only: readers of the activity
    // table never see it.
    nlohmann::json states = engine::objectOr(activity.getActivityDate());
    // With seq 0 and no `mshow`, the entry passes the test below as permanent and sorts ahead of
    // positive `seq` values.
    states[kMonthSign] = {{"seq", 0}};
    const bool weChat = SwitchRecord::instance().get("wechat") == 1;
    for (const auto& [key, state] : states.items()) {
        // An activity is limited when it has `mshow` and its `place` is 0. The next loop tests the
        // opposite condition, so a key lands in one list at most. With mshow 5, place 0 makes it
        // limited, while place 1 or no place (read as -1) makes it permanent.
        const bool shown = engine::member(state, "mshow").is_null() || numberIn(state, "place", -1) != 0;
        if (shown && (key != "wechat" || weChat)) PermanentActivity_.push_back(key);
    }
    for (const auto& key : activity.getLimactivityDatakeys()) {
        // A key without a state reads as null and is left out, so the sorts below find a state for
        // each key and `states[a]` inserts nothing.
        const nlohmann::json& state = engine::member(states, key);
        if (!engine::member(state, "mshow").is_null() && numberIn(state, "place", -1) == 0)
            LimitedTimeActivity_.push_back(key);
    }
    // Equal `seq` values, and missing ones read as 0, keep the order of the JSON object, which is
    // by key.
    std::stable_sort(PermanentActivity_.begin(), PermanentActivity_.end(), [&](const auto& a, const auto& b) {
        return numberIn(states[a], "seq") < numberIn(states[b], "seq");
    });
    std::stable_sort(LimitedTimeActivity_.begin(), LimitedTimeActivity_.end(),
                     [&](const auto& a, const auto& b) {
                         // `mshow` decides first and `st` breaks ties: mshow 1 with st 500 comes
                         // before mshow 2 with st 100, which comes before mshow 2 with st 300.
                         const double ma = numberIn(states[a], "mshow"), mb = numberIn(states[b], "mshow");
                         return ma != mb ? ma < mb : numberIn(states[a], "st") < numberIn(states[b], "st");
                     });

    const auto& keys = isLimite_ ? LimitedTimeActivity_ : PermanentActivity_;
    const auto show = guarded([this](const std::string& key) { creatRigthPlan(key); });
    bool selected = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        // These two have no page in the table. They still use up a position: if sevenday is the
        // second of three keys, the tabs are numbered 1 and 3.
        if (key == "newcharge" || key == "sevenday") continue;
        auto cell = BaseUi::make<ActiveBottonUi>(static_cast<int>(i) + 1, key, show);
        if (listcellView_) listcellView_->addCell(cell);
        cellArray_.push_back(cell);
        if (selected) continue;
        if (!index_) {
            selected = true;
            cell->select(true);
        } else if (*index_ == key) {
            selected = true;
            // Once cleared, the fallback after the loop does not run, and later rebuilds take the
            // first tab.
            index_.reset();
            cell->select(true);
        }
    }
    // Still set means that no tab matched, for instance because the activity belongs to the other
    // list. Its page is asked for all the same, with no tab marked, and index_ is kept for the
    // next rebuild.
    if (index_) creatRigthPlan(*index_);
    // This comes last because it replaces the page chosen above, and creatRigthPlan leaves the
    // tabs unmarked. The new tabs are laid out before the jump, as the right end depends on their
    // total width.
    if (Misc::instance().getLeadData() == 18 && !isLimite_) {
        creatRigthPlan("level");
        if (listcellView_) {
            listcellView_->doLayout();
            listcellView_->jumpToRight();
        }
    }
}

// Called by a tab's selection and also directly from buildTabs, when no tab stands behind the
// page. The new page is created before the old one goes, and an unknown key or an unregistered
// class leaves the content area empty.
void ActiveDialog::creatRigthPlan(const std::string& key) {
    const std::string pageClass = pageClassOf(key);
    std::shared_ptr<BaseUi> page;
    if (!pageClass.empty() && engine::ClassRegistry::instance().has<BaseUi>(pageClass))
        page = engine::ClassRegistry::instance().create<BaseUi>(pageClass);
    auto* content = field("contentPanel");
    // A page may have removed itself: only one still in the content area is taken out.
    if (showView_ && content && showView_->parent() == content) showView_->removeFromParent();
    showView_.reset();
    // The tag finds a page that showView_ does not point to, such as one the development host put
    // in.
    if (content)
        if (auto* old = content->getChildByTag(kPageTag)) old->removeFromParent();
    if (!page) {
        engine::log("activity hub: no page for the activity ", key);
    } else if (content) {
        page->setTag(kPageTag);
        content->addChild(page);
        showView_ = page;
    }
    // This unmarks the tapped tab too, which marks itself after this method returns. select(false)
    // does not run the tab's action, so the loop cannot lead back here.
    for (const auto& cell : cellArray_)
        cell->select(false);
}

void ActiveDialog::close() {
    BaseDialog::close();
    ResourceCache& cache = ResourceCache::current();
    for (const auto& name : backgrounds())
        cache.removeSpriteFrameByName("ccs/BigImages/background/" + name + ".webp");
    const std::string folder = "languageRes/" + getPlatLanguage() + "/newactivity/";
    for (const auto& name : languagePictures())
        cache.removeSpriteFrameByName(folder + name + ".webp");
    cache.removeSpriteFramesFromFile("ccs/plist/newactivity.plist");
    cache.removeTextureForKey("ccs/plist/newactivity.webp");
}

// The pages that no entry point opens: the development driver shows them in the hub's content area as
// well, while the hub's own table leaves them out.
static std::vector<std::string> devPageClassNames() {
    std::vector<std::string> names = ActiveDialog::pageClassNames();
    names.push_back("MedalSale");
    names.push_back("LimRankUi");
    names.push_back("ParadeUi");
    for (const char* name : {"SevenPlanUi", "TankCollectUi", "TrainUi", "VicgeneralUi"})
        names.push_back(name);
    return names;
}

static const DevPageHost devPageHost{"ActiveDialog", &devPageClassNames,
                                     [](const std::string&, const std::shared_ptr<BaseUi>& page) {
                                         auto hub = BaseUi::make<ActiveDialog>();
                                         hub->show();
                                         // Forces the tabs and their first page to be built now.
                                         // Left to the first real frame, that build would replace
                                         // the page under test. Here the hub's own page is cleared
                                         // right after, and later ticks keep the strip while the
                                         // number of keys stays the same.
                                         hub->fastTick(0);
                                         auto* content = hub->field("contentPanel");
                                         if (!content) return false;
                                         content->removeAllChildren();
                                         page->setTag(ActiveDialog::kPageTag);
                                         content->addChild(page);
                                         return true;
                                     }};

static const DevOpener devOpener{"ActiveDialog",
                                 {.arguments = {{"key", DevOpener::Kind::Text, true}},
                                  .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                                      const std::string key =
                                          args.is_array() && !args.empty() ? engine::textOr(args[0], "") : "";
                                      if (key.empty()) return BaseUi::make<ActiveDialog>();
                                      // isLimitedKey picks the list in which to look for the tab.
                                      // If the key has no tab there, buildTabs still asks for its
                                      // page.
                                      return BaseUi::make<ActiveDialog>(key, isLimitedKey(key));
                                  }}};
