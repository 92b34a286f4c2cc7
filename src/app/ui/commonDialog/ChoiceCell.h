#pragma once
// A list cell that can be the chosen one of several, as the choose-one package dialog lists its rewards:
// it shows or hides its highlight and tick, and tells its owner when it became the chosen one. The
// dialog makes its cells by name and reaches them through this face alone.

class ChoiceCell {
  public:
    virtual ~ChoiceCell() = default;
    // Highlight and tick shown or hidden by `flag`, then the owner told, in both cases.
    virtual void setVisibleBoxImage(bool flag) = 0;
    // Highlight and tick hidden, the owner not told.
    virtual void setVisibleBoxImagefalse() = 0;
};
