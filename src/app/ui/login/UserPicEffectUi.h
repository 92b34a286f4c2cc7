#pragma once
// The selection effect of one camp, laid over a confirmed portrait (UserPicUi): a glow that fades in,
// cycles its frames and fades out over the portrait's foot, with a particle system of the camp's colour.
// Its layout is "UserPicEffectUi1" to "UserPicEffectUi3" by camp. It plays once from its making to frame 60
// of its timeline (which ends before that, at 50 or 35, and then holds: the glow stays transparent) and
// stays in its portrait's tree until the portrait goes.

#include "app/core/ui/BaseUi.h"

class UserPicEffectUi : public BaseUi {
  public:
    static constexpr int kPlayToFrame = 60;

    // `country` is 1, 2 or 3.
    explicit UserPicEffectUi(int country);

  protected:
    void init() override;
};
