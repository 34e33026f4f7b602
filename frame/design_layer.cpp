/*
 * Lays a screen out in design units and passes touches on to its handlers. The scales measured
 * first turn each design position into points on the visible area.
 */
#include "frame/design_layer.h"

#include "engine/runtime.h"

namespace tovel {

void DesignLayer::assemble() {
    // Has to come before `build`, as the scales are 0 until then and would put every picture at
    // the origin.
    measure_screen();
    build();
}

void DesignLayer::measure_screen() {
    visible_size = platform().display.visible_size();
    // A visible size of 1280 by 768 gives 1.25 across and 1 upwards.
    scale_x = visible_size.width / kDesignSize.width;
    scale_y = visible_size.height / kDesignSize.height;
    log_line("WIDTH==%f", visible_size.width);
    log_line("HEIGHT==%f", visible_size.height);
}

Sprite* DesignLayer::add_picture(const std::string& file, Vec2 at, const PictureStyle& style) {
    Sprite* sprite = add(std::make_unique<Sprite>(file), style.z);
    sprite->position = design(at);
    sprite->scale = design(style.stretch);
    sprite->anchor = style.anchor;
    sprite->rotation = style.rotation;
    return sprite;
}

void DesignLayer::touch_began(Vec2 point) {
    // Stored before the handler runs, because `touched` tests against it.
    touch_point = point;
    handle_taps();
}

void DesignLayer::touch_moved(Vec2 point) {
    touch_point = point;
    handle_drag();
    log_line("%f %f", touch_point.x, touch_point.y);
}

ActionPtr bounce(Seconds each_way) {
    return sequence(scale_to(1.1, each_way), scale_to(1.0, each_way));
}

}  // namespace tovel
