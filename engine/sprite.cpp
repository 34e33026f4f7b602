/*
 * Loads a sprite's picture through the platform and draws it, mirrored if asked.
 */
#include "engine/sprite.h"

#include "engine/runtime.h"

namespace tovel {

void Sprite::show(const std::string& file) {
    show(platform().assets.picture(file));
}

void Sprite::paint(Canvas& canvas, const Transform& placement) const {
    // Maps x to width - x, so in a picture 40 wide, 10 lands on 30.
    const Transform mirror{.x_axis = {-1, 0}, .origin = {picture->size.width, 0}};
    canvas.draw_picture(*picture, flipped ? placement * mirror : placement, opacity);
}

// `pattern` must contain "%d", or `replace` throws; only the first is replaced.
std::string numbered_file(std::string pattern, int number) {
    return pattern.replace(pattern.find("%d"), 2, std::to_string(number));
}

}  // namespace tovel
