// The expedition quiz: the question asked from the record and the clock, its number and answers, the
// countdown and its end, the one tap a question takes and the quiz's end.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/models/Expendition.h"
#include "app/ui/answer/AnswerDialog.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace answer_test {
namespace {

using nlohmann::json;

// Drives the expedition quiz screen through a scripted server and a hand-moved clock, then reads
// back its labels, toasts and sent commands. A record built from defaults plus changes is sent as
// the reply to the start request, and from then on the screen runs its own countdown. The server
// time and the start time in the record share this base, so elapsed time is their plain
// difference. A test must open the quiz before stepping the clock, and a reply has to follow the
// request it answers.
constexpr long long kNow = 1'700'000'000;
// Forces alpha to 255 because the configuration holds only red, green and blue. An unknown name
// gives a default colour instead of failing here, so the mismatch shows up in the comparison.
engine::Color4B colourOf(const char* name) {
    const auto rgb = commonCfg::instance().colour(name);
    return rgb ? engine::Color4B{rgb->r, rgb->g, rgb->b, 255} : engine::Color4B{};
}

class AnswerDialogTest : public main_ui_test::MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        // Pinned after the base set-up, so a record that starts at kNow has exactly 0 s elapsed
        // when the screen opens.
        base().serverTime = kNow;
    }
    // The quiz record: ten questions (ids 1 to 10) none answered, the clock started now, 20 s a question,
    // unless `changes` say otherwise.
    static json quiz(const json& changes) {
        json record = {{"cid", 0}, {"st", kNow}, {"per", 20}, {"c", json::array()}};
        for (int id = 1; id <= 10; ++id)
            record["c"].push_back({id, 0});
        // The merge is shallow: a "c" in the changes replaces the whole list of ten questions,
        // while keys left out keep their defaults.
        record.update(changes);
        return record;
    }
    static json expedition(const json& changes) {
        return {{"expedition", {{"info", {{"answers", quiz(changes)}}}}}};
    }
    // The quiz opened and its start answered with the record.
    std::shared_ptr<AnswerDialog> openQuiz(const json& changes = json::object()) {
        // Showing the screen and running a frame puts the start request out first; only then is
        // there something for the reply to answer.
        auto screen = BaseUi::make<AnswerDialog>();
        screen->show();
        runFrames(1);
        answer(expedition(changes));
        return screen;
    }
    static std::string text(BaseUi& screen, const std::string& label) {
        // A missing label reads as "(none)", so a check for an empty text also proves that the
        // label exists.
        auto* node = screen.field<engine::Label>(label);
        return node ? node->string() : "(none)";
    }
    static engine::Button* button(BaseUi& screen, const char* name) {
        return screen.field<engine::Button>(name);
    }
    // The countdown's texts over `seconds` seconds, one a second.
    std::vector<std::string> countdown(AnswerDialog& screen, int seconds) {
        std::vector<std::string> shown;
        for (int i = 0; i < seconds; ++i) {
            // The server clock and the screen's timer advance together, clock first, so a tick
            // that ends a question already sees the new time when the next one is picked.
            base().serverTime += 1;
            runFor(1);
            shown.push_back(text(screen, "countDownTitleLabel"));
        }
        return shown;
    }
};

TEST_F(AnswerDialogTest, TheQuestionAskedFollowsTheRecordAndTheClock) {
    // The number is cid + 1 plus the whole periods elapsed: 45 s at 20 s each is 2 periods, so 2 +
    // 1 + 2 = 5. With no start time, a zero period or a start in the future the clock adds nothing
    // and the result stays at 3.
    const struct {
        const char* name;
        json record;
        long long now;
        long long number;
    } cases[] = {
        {"no clock", {{"cid", 2}, {"st", 0}, {"per", 20}}, kNow + 5000, 3},
        {"45 s into 20 s periods", {{"cid", 2}, {"st", kNow - 45}, {"per", 20}}, kNow, 5},
        {"no period", {{"cid", 2}, {"st", kNow - 45}, {"per", 0}}, kNow, 3},
        {"a clock ahead", {{"cid", 2}, {"st", kNow + 45}, {"per", 20}}, kNow, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnswerDialog::questionNumberAt(c.record, c.now), c.number);
    }
    // Malformed entries are skipped rather than counted or thrown on. Question 1 expects answer 4
    // and question 2 expects 1, which makes the two hits.
    EXPECT_EQ(AnswerDialog::rightAnswers({{"c", {{1, 4}, {2, 1}, {3, 2}, {4}, "5", {9999, 1}}}}), 2)
        << "right, right, wrong, not pairs, unknown question";
}

TEST_F(AnswerDialogTest, OpeningAsksTheServerToStartAndShowsTheQuestionOnlyAfterItsYes) {
    auto screen = BaseUi::make<AnswerDialog>();
    screen->show();
    runFrames(1);
    EXPECT_EQ(commands(), std::vector<std::string>{"expedition.startanswer"});
    EXPECT_EQ(text(*screen, "titleLabel"), getlocal("longMarch_answer"));
    EXPECT_EQ(text(*screen, "downInfoLabel"), getlocal("question_downInfo"));
    // A non-zero code is a refusal, so neither the countdown nor the question text may appear.
    answer({}, 1);
    EXPECT_FALSE(screen->timerRunning());
    EXPECT_EQ(text(*screen, "qusetionLabel"), "");

    // Two finished questions give number 3 of the 10 pairs, and both recorded answers are right,
    // hence a correct count of 2.
    auto started =
        openQuiz({{"cid", 2},
                  {"c", {{1, 4}, {2, 1}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}}}});
    EXPECT_EQ(text(*started, "qustionNumTitleLabel"), getlocal("question_index", {3}) + "(3/10)");
    EXPECT_EQ(text(*started, "correctCountTitleLablel"), getlocal("question_correct_count", {2}));
    EXPECT_EQ(text(*started, "qusetionLabel"), getlocal("question_3"));
    EXPECT_TRUE(started->timerRunning());
}

TEST_F(AnswerDialogTest, AQuestionWithThreeAnswersLeavesTheFourthButtonBlankAndUntappable) {
    // The clock started a second before the screen opened: the countdown's end falls in the next period.
    auto screen = openQuiz({{"st", kNow - 1}, {"c", {{1, 0}, {3, 0}}}});
    EXPECT_EQ(button(*screen, "answerDButton")->titleText(), "4." + getlocal("answer_1_4"));
    // The screen counts down from its own 20, not from what is left of the period. Nineteen ticks
    // bring the clock to 20 s after the start, which is one whole period and so the second
    // question.
    countdown(*screen, 19);
    // The id comes from the second pair in the record, not from the question number, which is 2
    // here.
    ASSERT_EQ(screen->questionId(), "3");
    EXPECT_EQ(button(*screen, "answerAButton")->titleText(), "1." + getlocal("answer_3_1"));
    EXPECT_EQ(button(*screen, "answerCButton")->titleText(), "3." + getlocal("answer_3_3"));
    EXPECT_EQ(button(*screen, "answerCButton")->titleLabel().textColor(), colourOf("colorRed"));
    EXPECT_EQ(button(*screen, "answerDButton")->titleText(), "");
    // The tap itself goes through, so the count of sent commands and the answered flag are what
    // prove that the blank button does nothing.
    const std::size_t sent = commands().size();
    ASSERT_TRUE(tap(*screen, "answerDButton"));
    EXPECT_EQ(commands().size(), sent);
    EXPECT_FALSE(screen->isAnswer());
}

TEST_F(AnswerDialogTest, AnUnansweredQuestionCountsFrom19To1AndIsWrong) {
    // Starting one second early matters: after 19 ticks the clock stands at 20 s, in the second
    // period. From a start at kNow it would stand at 19 s, still inside the first.
    auto screen = openQuiz({{"st", kNow - 1}});
    const auto shown = countdown(*screen, 19);
    EXPECT_EQ(shown.front(), getlocal("question_countDown", {19}));
    EXPECT_EQ(shown.back(), getlocal("question_countDown", {1}));
    // The verdict arrives on the same tick that shows 1, and by then the index has already moved
    // on.
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("question_incorrect")});
    EXPECT_EQ(screen->questionIndex(), 2) << "the next question";
    EXPECT_TRUE(screen->timerRunning());
}

TEST_F(AnswerDialogTest, AnAcceptedAnswerShortensTheCountdownAndOneTapIsAllAQuestionTakes) {
    auto screen = openQuiz();
    countdown(*screen, 8);
    EXPECT_EQ(screen->secondIndex(), 12);
    ASSERT_TRUE(tap(*screen, "answerDButton"));
    EXPECT_EQ(lastRequest()["cmd"], "expedition.answer");
    // The number sent is the button's place, D being 4, paired with the question's id from the
    // record.
    EXPECT_EQ(lastRequest()["params"], (json{{"answerId", 1}, {"answer", 4}}));
    EXPECT_EQ(button(*screen, "answerDButton")->titleLabel().textColor(), colourOf("colorGreen2"));
    const std::size_t sent = commands().size();
    // These taps come before the reply, so the lock must be set by the first tap and not by the
    // server's acceptance. Both the same button and another one are tried.
    for (const char* again : {"answerDButton", "answerAButton"})
        ASSERT_TRUE(tap(*screen, again));
    EXPECT_EQ(commands().size(), sent) << "a second tap sends nothing";
    EXPECT_EQ(button(*screen, "answerAButton")->titleLabel().textColor(), colourOf("colorRed"));
    answer({});
    // The accepted reply cuts the countdown from 12 to 3, so the next two ticks show 2 and 1 and
    // the verdict comes at once after them.
    EXPECT_EQ(countdown(*screen, 2), (std::vector<std::string>{getlocal("question_countDown", {2}),
                                                               getlocal("question_countDown", {1})}));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("question_correct")});
}

TEST_F(AnswerDialogTest, TheLastQuestionsEndToastsTwiceAndTheQuizLeaves) {
    // Nine done makes this question 10 of 10, so the end of its countdown has no next question to
    // move to.
    auto screen = openQuiz({{"cid", 9}});
    EXPECT_EQ(screen->questionIndex(), 10);
    countdown(*screen, 19);
    EXPECT_EQ(toasts(),
              (std::vector<std::string>{getlocal("question_incorrect"), getlocal("question_finish")}));
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_FALSE(screen->timerRunning());
}

TEST_F(AnswerDialogTest, AQuizWhoseTimeRanOutEndsAndAScreenThatLeftStopsItsTimerAndIgnoresReplies) {
    // 200 s at 20 s a question is 10 whole periods, which makes the number 11. The quiz ends on
    // the start reply, without a verdict for any question.
    base().serverTime = kNow + 200;
    auto late = openQuiz();
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("question_finish")}) << "question 11 of 10";
    EXPECT_EQ(late->parent(), nullptr);

    base().serverTime = kNow;
    auto screen = openQuiz();
    // Leaves an answer request waiting, so that its reply arrives only after the screen has
    // closed.
    ASSERT_TRUE(tap(*screen, "answerAButton"));
    screen->close();
    runFrames(1);
    EXPECT_FALSE(screen->timerRunning());
    answer({});
    // An accepted answer would have cut the countdown to 3; an untouched 20 shows that the late
    // reply was dropped.
    EXPECT_EQ(screen->secondIndex(), 20) << "the reply after the screen left changes nothing";
}

}  // namespace
}  // namespace answer_test
