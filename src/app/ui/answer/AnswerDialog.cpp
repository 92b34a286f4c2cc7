/*
 * Runs a timed quiz whose current question is worked out from the server's record and clock. After
 * the start request succeeds, initQuestion() picks the question, fills the texts and starts a
 * one-second timer. Ticks lead through countDown() to endQuestion(), which judges the tapped
 * answer and either calls initQuestion() again or finishes. A tap sends the answer at once, and
 * its successful reply only shortens the countdown. The timer id doubles as the sign that a
 * question is open.
 */
#include "app/ui/answer/AnswerDialog.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/questionAnswerCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/models/Expendition.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, AnswerDialog);

namespace {

// The order gives the answer number: the button at index 0 is answer 1, which is also what its
// click handler passes to answerTap().
constexpr const char* kButtons[AnswerDialog::kAnswers] = {"answerAButton", "answerBButton", "answerCButton",
                                                          "answerDButton"};
constexpr engine::Color3B kRed{227, 35, 20};
constexpr engine::Color3B kGreen{14, 182, 97};

// The configured colour wins; the fallback serves when the configuration is not loaded or lacks
// the name.
engine::Color3B colour(const char* name, engine::Color3B fallback) {
    if (commonCfg::isLoaded())
        if (auto rgb = commonCfg::instance().colour(name)) return {rgb->r, rgb->g, rgb->b};
    return fallback;
}

long long whole(const nlohmann::json& record, const char* key) {
    return engine::wholeOr(engine::member(record, key), 0, key);
}

const nlohmann::json& entries(const nlohmann::json& record) {
    return engine::member(record, "c");
}

long long entryCount(const nlohmann::json& record) {
    const nlohmann::json& list = entries(record);
    return list.is_array() ? static_cast<long long>(list.size()) : 0;
}

// An entry holds the question id first and the given answer second.
bool isPair(const nlohmann::json& entry) {
    return entry.is_array() && entry.size() == 2;
}

}  // namespace

AnswerDialog::AnswerDialog() : BaseDialog(uiPath("answer", "AnswerDialog")) {
    FLEET_HANDLERS(AnswerDialog, answerAButtonClick, answerBButtonClick, answerCButtonClick,
                   answerDButtonClick);
}

long long AnswerDialog::questionNumberAt(const nlohmann::json& record, long long serverTime) {
    long long number = whole(record, "cid") + 1;
    const long long start = whole(record, "st");
    // The division drops the started period. With `cid` 0, `st` 1000, `per` 20 and a server time
    // of 1045, 45 / 20 gives 2 and the question number is 1 + 2 = 3.
    const long long period = whole(record, "per");
    // A period of 0 or less counts no periods.
    if (start != 0 && period > 0 && serverTime > start) number += (serverTime - start) / period;
    return number;
}

long long AnswerDialog::rightAnswers(const nlohmann::json& record) {
    long long right = 0;
    const nlohmann::json& list = entries(record);
    if (!list.is_array()) return 0;
    for (const nlohmann::json& entry : list) {
        if (!isPair(entry)) continue;
        const auto given = engine::wholeOf(entry[1], "answer");
        // An entry whose answer is not a whole number is passed over, and so is a question the
        // answer table does not know.
        if (!given) continue;
        const auto answer = questionAnswerCfg::answer(engine::valueText(entry[0]));
        if (answer && *answer == *given) ++right;
    }
    return right;
}

void AnswerDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) frame->setTitle("");
    setLocalStringForLabel("downInfoLabel", "question_downInfo");
    setLocalStringForLabel("titleLabel", "longMarch_answer");
    // The texts stay blank until the server accepts the start, so nothing from the layout shows as
    // if it were a question.
    for (const char* name :
         {"correctCountTitleLablel", "qustionNumTitleLabel", "qusetionLabel", "countDownTitleLabel"})
        setStringForLabel(name, "");
    for (const char* button : kButtons)
        setStringForButton(button, "");
    requests().startanswer([this](const engine::Reply& reply) {
        if (leftBeforeReply(reply)) return;
        auto [ok, envelope] = base().checkServerData(reply);
        if (ok) initQuestion();
    });
}

std::string AnswerDialog::answerKey(int answer) const {
    // Question 12 with answer 3 gives the text key "answer_12_3".
    return "answer_" + questionId_ + "_" + std::to_string(answer);
}

void AnswerDialog::initQuestion() {
    // initQuestion() runs once per question, so the old timer has to stop before a new one is
    // scheduled, or two would count down together.
    stopTimer();
    answerData_ = Expendition::instance().getAnswersData();
    curAnswer_ = 0;
    isAnswer_ = false;
    questionIndex_ = questionNumberAt(answerData_, base().serverTime);
    const long long count = entryCount(answerData_);
    // A quiz whose time ran out, or a record without the question asked, has nothing left to ask.
    const nlohmann::json* entry =
        questionIndex_ >= 1 && questionIndex_ <= count ? &entries(answerData_)[questionIndex_ - 1] : nullptr;
    // Question numbers start at 1 and the array at 0, hence the index minus one. An empty record
    // gives number 1 with a count of 0, finds no entry and ends the quiz.
    if (!entry || !isPair(*entry)) {
        finish();
        return;
    }
    questionIdValue_ = (*entry)[0];
    questionId_ = engine::valueText(questionIdValue_);
    // The count is taken from the record only here, so the shown number does not change on a tap
    // but with the next question.
    correntCount_ = rightAnswers(answerData_);
    setStringForLabel("correctCountTitleLablel", getlocal("question_correct_count", {correntCount_}));
    setStringForLabel("qustionNumTitleLabel", getlocal("question_index", {questionIndex_}) + "(" +
                                                  std::to_string(questionIndex_) + "/" +
                                                  std::to_string(count) + ")");
    setStringForLabel("qusetionLabel", getlocal("question_" + questionId_));
    const engine::Color3B red = colour("colorRed", kRed);
    for (int n = 1; n <= kAnswers; ++n) {
        auto* button = field<engine::Button>(kButtons[n - 1]);
        if (!button) continue;
        // Titles are cleared first, because a question may have fewer answers than the one before.
        // A button without a text stays blank, and answerTap() refuses it by the same text check.
        button->setTitleText("");
        if (!getIsExist(answerKey(n))) continue;
        button->setTitleText(std::to_string(n) + "." + getlocal(answerKey(n)));
        button->setTitleColor(red);
    }
    secondIndex_ = whole(answerData_, "per");
    timer_ = schedule([this](double) { countDown(); }, 1.0);
}

void AnswerDialog::countDown() {
    --secondIndex_;
    setStringForLabel("countDownTitleLabel", getlocal("question_countDown", {secondIndex_}));
    // The question ends at 1, not at 0. Starting from 20, the label shows 19 on the first tick and
    // 1 on the nineteenth, which is also the tick that ends it.
    if (secondIndex_ <= 1) endQuestion();
}

void AnswerDialog::endQuestion() {
    stopTimer();
    const auto right = questionAnswerCfg::answer(questionId_);
    // Without a tap curAnswer_ is still 0, which matches none of the answers 1 to 4 and so counts
    // as incorrect for them.
    CommonDialogTool::tips(
        getlocal(right && *right == curAnswer_ ? "question_correct" : "question_incorrect"));
    // With 10 entries, question 10 gives 11 > 10 and the quiz finishes. Before that,
    // initQuestion() takes the next number from the record and the server time, not by adding 1 to
    // this one.
    if (questionIndex_ + 1 > entryCount(answerData_)) {
        finish();
        return;
    }
    initQuestion();
}

void AnswerDialog::finish() {
    stopTimer();
    CommonDialogTool::tips(getlocal("question_finish"));
    close();
}

void AnswerDialog::answerTap(int answer) {
    // Blank buttons and a question already answered take no taps.
    if (isAnswer_ || questionId_.empty() || timer_ == 0 || !getIsExist(answerKey(answer))) return;
    if (auto* button = field<engine::Button>(kButtons[answer - 1]))
        button->setTitleColor(colour("colorGreen2", kGreen));
    // The mark is set before the request goes out, so a second tap is refused while the reply is
    // still on its way.
    isAnswer_ = true;
    curAnswer_ = answer;
    requests().answer(questionIdValue_, answer, [this](const engine::Reply& reply) {
        if (leftBeforeReply(reply)) return;
        auto [ok, envelope] = base().checkServerData(reply);
        // A refused answer keeps the question marked as answered; the countdown then simply runs
        // its full length.
        if (ok) answerCallBack();
    });
}

void AnswerDialog::answerCallBack() {
    // A long wait drops to 3, but a shorter rest stays: 12 becomes 3 and 2 stays 2. Taking the
    // minimum keeps a late reply from lengthening the countdown.
    secondIndex_ = std::min(secondIndex_, kShortCountdown);
}

bool AnswerDialog::leftBeforeReply(const engine::Reply& reply) const {
    if (isRunning()) return false;
    base().checkServerData(reply, false);
    return true;
}

void AnswerDialog::stopTimer() {
    // An id of 0 means that no timer runs, so calling this again, as finish() does after
    // endQuestion(), has no effect.
    if (timer_ != 0) unschedule(timer_);
    timer_ = 0;
}

void AnswerDialog::onExit() {
    BaseDialog::onExit();
    stopTimer();
}
