#pragma once
// The engineering mode's list of editions: one row per key of the platform table (in key order) with its
// id, language and channel, the running edition's row in yellow; a row's "change" button calls back with
// its id and closes the list. The running edition is not changed here: the choice takes effect at the
// next start of the development build.

#include <functional>
#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class ListView;
class Panel;
}  // namespace engine

class ChangeLanguageUi : public BaseDialog {
  public:
    static constexpr engine::Size kRowSize{640, 90};
    static constexpr engine::Size kInnerSize{620, 80};
    static constexpr std::uint8_t kRowOpacity = 125;
    static constexpr int kTextSize = 24;

    ChangeLanguageUi(std::string curPlatId, std::function<void(const std::string& platId)> callback);

    engine::ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void loadListView();
    std::shared_ptr<engine::Panel> createLanguageCell(const std::string& platId);

    std::string cur_platId;
    std::function<void(const std::string&)> callback_;
    std::shared_ptr<engine::ListView> listView_;
};
