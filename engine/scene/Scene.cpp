/*
 * Sizes a scene from the director's window size, read once at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setContentSize(Director::instance().winSize());
}

}  // namespace engine
