#pragma once
// The quiz's questions, keyed by the question id (1 to 340): `answer`, the number (1 to 4) of the right
// answer. The texts are the language table's "question_<id>" and "answer_<id>_<n>".

#include <optional>
#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"

class questionAnswerCfg : public TableView<questionAnswerCfg> {
  public:
    static constexpr const char* tableName = "questionAnswerCfg";

    // Nothing for a question the table lacks.
    static std::optional<long long> answer(std::string_view questionId);
};
