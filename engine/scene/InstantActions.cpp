/*
 * Each action does its whole effect in update, ignores the progress passed in, and does nothing
 * while it has no target.
 */
#include "engine/scene/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

void CallFunc::update(double) {
    if (target_ && function_) function_();
}

void Show::update(double) {
    if (target_) target_->setVisible(true);
}

void Hide::update(double) {
    if (target_) target_->setVisible(false);
}

void RemoveSelf::update(double) {
    if (target_) target_->removeFromParent(true);
}

}  // namespace engine
