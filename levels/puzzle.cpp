/*
 * Turns design coordinates into nodes, pictures and bodies on the layer, and holds the reactions
 * that levels share. Lengths and points pass through design(), design_size() or scale_y here, so
 * callers hand over raw design values and must not convert them first. The movement helpers build
 * on one another: redirect() clears a node's actions and then goes through send().
 */
#include "levels/puzzle.h"

namespace tovel {

Node* Puzzle::add_ledge(Size size, Vec2 at, double tilt) {
    return add_hidden_body(
        {.shape = Box{design_size(size)}, .material = kLevelMaterial, .rotation_offset = tilt}, at);
}

// The layer takes ownership of the node, and the returned pointer only refers to it.
Node* Puzzle::add_hidden_body(const BodyPlan& plan, Vec2 at) {
    Node* node = add(std::make_unique<Node>());
    node->position = design(at);
    node->set_body(plan);
    return node;
}

Sprite* Puzzle::add_marker(const std::string& file, Vec2 at) {
    Sprite* marker = add_picture(file, at, {.stretch = {0.5, 0.5}});
    marker->visible = false;
    return marker;
}

Sprite* Puzzle::add_pipe(Vec2 at, const PictureStyle& style) {
    return add_picture("entry_pipe1.png", at, style);
}

Body* Puzzle::add_box(Node& node, Size size, Vec2 offset) const {
    return node.set_body(
        {.shape = Box{design_size(size)}, .material = kLevelMaterial, .offset = design(offset)});
}

Body* Puzzle::add_platform(Sprite& sprite, const Deck& deck) const {
    // The width is the picture file's own and is taken as it is, while the thickness is a design
    // length and has to be scaled.
    return sprite.set_body({.shape = Box{{sprite.content_size().width, deck.thickness * scale_y}},
                            .material = kLevelMaterial,
                            .offset = design(deck.offset),
                            .rotation_offset = deck.rotation_offset});
}

Body* Puzzle::add_solid(Sprite& sprite) {
    return sprite.set_body({.shape = Box{sprite.content_size()}, .material = kLevelMaterial});
}

bool Puzzle::pressed(const Sprite& button, const std::string& sound) const {
    // The sound is part of the test, so asking twice about one tap would play it twice.
    if (!touched(button)) {
        return false;
    }
    play_effect(sound);
    return true;
}

ActionHandle Puzzle::send(Node& node, Vec2 target, Seconds duration) const {
    return node.run(move_to(design(target), duration));
}

void Puzzle::redirect(Node& node, Vec2 target, Seconds duration) const {
    // Moves add up, so without this stop the old move would keep pulling the node away from
    // `target`.
    node.stop_actions();
    send(node, target, duration);
}

void Puzzle::spin(Sprite& turntable, const std::string& frames, Facing facing, bool reached) {
    turntable.run(flick(frames, 0.3s));
    if (reached || in_shell) {
        dezod->flipped = facing == Facing::Left;
    }
    // A snail in its shell has been turned above but must not start walking.
    if (reached && !in_shell) {
        walk_at(speed_mode);
    }
}

void Puzzle::check_fall_and_exit(double floor_y) {
    if (has_fallen(*dezod)) {
        game_over();
    } else if (at_right_exit(floor_y)) {
        level_complete();
    }
}

bool meets(const Node& a, const Node& b) {
    return a.bounding_box().overlaps(b.bounding_box());
}

ActionPtr flick(const std::string& frames, Seconds frame_time) {
    return animate({frames, {2, 1}, frame_time});
}

}  // namespace tovel
