#pragma once
// The star rewards of one chapter: four rows, for gates (or elite stages) 4c - 3 to 4c of chapter c, in
// the normal campaign for grade 0 and the elite one otherwise. It has no refresh of its own: a row redraws
// after its claim.

#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class ListView;
}

class ChallengeRewardDialog : public BaseDialog {
  public:
    static constexpr int kRows = 4;

    ChallengeRewardDialog(int chapter, int grade);

    int chapter() const { return chapter_; }
    int grade() const { return grade_; }
    engine::ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    int chapter_;
    int grade_;
    std::shared_ptr<engine::ListView> listView_;
};
