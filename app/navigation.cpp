/*
 * Builds scenes by name or number and hands them to the director, so that callers need no header
 * of a level or screen. Each scene function gives a new scene to its caller, and fade_to passes
 * that ownership on.
 */
#include "app/navigation.h"

#include <array>

#include "app/progress.h"
#include "engine/runtime.h"
#include "levels/level1.h"
#include "levels/level10.h"
#include "levels/level11.h"
#include "levels/level12.h"
#include "levels/level13.h"
#include "levels/level14.h"
#include "levels/level15.h"
#include "levels/level16.h"
#include "levels/level17.h"
#include "levels/level18.h"
#include "levels/level19.h"
#include "levels/level2.h"
#include "levels/level20.h"
#include "levels/level3.h"
#include "levels/level4.h"
#include "levels/level5.h"
#include "levels/level6.h"
#include "levels/level7.h"
#include "levels/level8.h"
#include "levels/level9.h"
#include "screens/hello_world.h"
#include "screens/level_screen.h"

namespace tovel {

std::unique_ptr<Scene> title_scene() {
    return HelloWorld::createScene();
}

std::unique_ptr<Scene> level_select_scene() {
    return Level_screen::createScene();
}

std::unique_ptr<Scene> level_scene(int number) {
    // The order is the numbering: number 1 takes entry 0 and number 20 takes entry 19, so a level
    // put out of place would open under the wrong number.
    static constexpr std::array kFactories{
        Level1::createScene,  Level2::createScene,  Level3::createScene,  Level4::createScene,
        Level5::createScene,  Level6::createScene,  Level7::createScene,  Level8::createScene,
        Level9::createScene,  Level10::createScene, Level11::createScene, Level12::createScene,
        Level13::createScene, Level14::createScene, Level15::createScene, Level16::createScene,
        Level17::createScene, Level18::createScene, Level19::createScene, Level20::createScene,
    };
    // Stops the build if the table grows or shrinks without kLevelCount.
    static_assert(kFactories.size() == kLevelCount);
    // Number 0 becomes a huge index through the cast, so at() throws for it just as it does for
    // 21.
    return kFactories.at(static_cast<std::size_t>(number - 1))();
}

void fade_to(std::unique_ptr<Scene> scene) {
    director().fade_to(std::move(scene), 1s);
}

}  // namespace tovel
