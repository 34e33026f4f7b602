// The roads between the scenes. Only navigation.cpp knows them all.
#pragma once

#include <memory>

#include "engine/scene.h"

namespace tovel {

std::unique_ptr<Scene> title_scene();
std::unique_ptr<Scene> level_select_scene();
// `number` is from 1 to kLevelCount.
std::unique_ptr<Scene> level_scene(int number);

// Replaces the running scene through a second's fade.
void fade_to(std::unique_ptr<Scene> scene);

}  // namespace tovel
