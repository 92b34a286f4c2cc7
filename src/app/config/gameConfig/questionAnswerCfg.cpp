/*
 * Fetches a question's row by id and reduces it to one whole number, the right answer's.
 */
#include "app/config/gameConfig/questionAnswerCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(questionAnswerCfg);

std::optional<long long> questionAnswerCfg::answer(std::string_view questionId) {
    return engine::wholeOf(engine::member(get(questionId), "answer"), "questionAnswerCfg answer");
}
