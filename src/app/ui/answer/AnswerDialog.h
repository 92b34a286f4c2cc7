#pragma once
// The expedition quiz: one question after another against a clock. The server starts the quiz and keeps
// its record (`answers` of the expedition record: `cid`, `st`, `per`, `c`); the question asked follows from
// that record and the server time alone. A tap takes one answer per question; when the question's countdown
// ends the screen tells whether the tapped answer was right and asks the next question, or ends the quiz.
// One 1-second timer runs at a time and stops when the screen leaves.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/core/Scheduler.h"
#include "engine/net/SocketService.h"

class AnswerDialog : public BaseDialog {
  public:
    static constexpr int kAnswers = 4;
    static constexpr long long kShortCountdown = 3;

    AnswerDialog();

    // The question number asked at `serverTime`: `cid` + 1 plus the whole periods since `st` (none while `st`
    // is 0, before it, or with no period).
    static long long questionNumberAt(const nlohmann::json& record, long long serverTime);
    // How many entries of `c` record the right answer; entries that are not pairs count as none.
    static long long rightAnswers(const nlohmann::json& record);

    void initQuestion();
    void answerAButtonClick() { answerTap(1); }
    void answerBButtonClick() { answerTap(2); }
    void answerCButtonClick() { answerTap(3); }
    void answerDButtonClick() { answerTap(4); }
    void answerCallBack();

    void onExit() override;

    long long questionIndex() const { return questionIndex_; }
    const std::string& questionId() const { return questionId_; }
    long long secondIndex() const { return secondIndex_; }
    long long correntCount() const { return correntCount_; }
    bool isAnswer() const { return isAnswer_; }
    bool timerRunning() const { return timer_ != 0; }

  protected:
    void init() override;

  private:
    // True, after a silent check of the reply, when the screen left the scene before it came.
    bool leftBeforeReply(const engine::Reply& reply) const;
    void answerTap(int answer);
    void countDown();
    void endQuestion();
    void finish();
    void stopTimer();
    std::string answerKey(int answer) const;

    nlohmann::json answerData_;
    long long questionIndex_ = 0;
    std::string questionId_;
    // The id as the record gives it, sent back as it came.
    nlohmann::json questionIdValue_;
    int curAnswer_ = 0;
    bool isAnswer_ = false;
    long long secondIndex_ = 0;
    long long correntCount_ = 0;
    engine::Scheduler::TimerId timer_ = 0;
};
