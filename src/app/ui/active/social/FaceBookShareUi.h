#pragma once
// The page of the permanent share activity ("facebookshare"): the header placed by the game constants
// and one row a share entry, numbered from 1, built once; each row follows its entry's state itself. Its
// opener shows it only once the share state exists.

#include <memory>
#include <optional>

#include "app/core/ui/BaseUi.h"

class ListView;

class FaceBookShareUi : public BaseUi {
  public:
    // The index is accepted and not used: pages are made without arguments.
    explicit FaceBookShareUi(std::optional<int> index = std::nullopt);

    ListView* list() const { return list_.get(); }
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<ListView> list_;
};
