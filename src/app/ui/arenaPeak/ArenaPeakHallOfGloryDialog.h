#pragma once
// The arena peak's hall of glory: past winners by level band, one page a band. It asks for page 0 when
// built; each answer names the band shown (`stage`), which becomes the page, and its winners (`glory`).
// The arrows step to the neighbouring bands and are shown only where one exists.

#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class ArenaPeakHallOfGloryDialog : public BaseDialog {
  public:
    ArenaPeakHallOfGloryDialog();
    ~ArenaPeakHallOfGloryDialog() override;

    void updateShow(long long page);
    void setShowUI();
    void leftButtonClick();
    void rightButtonClick();

    long long page() const { return page_; }
    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;

  private:
    void showBandLabel(const char* label, const char* arrow, long long band);

    long long page_ = 0;
    std::shared_ptr<ListView> listView_;
};
