#pragma once

#include <string>

#include "app/sound.h"
#include "frame/level_frame.h"

namespace tovel {

// A flat body that is as wide as its picture's file. Lengths are in design units.
struct Deck {
    double thickness = 1;
    Vec2 offset{};
    double rotation_offset = 0;
};

enum class Facing { Left, Right };

// The building blocks of the levels. Points and sizes are in design units, and bodies are of the level
// material and follow their node.
class Puzzle : public LevelFrame {
public:
    using LevelFrame::LevelFrame;

protected:
    // An unseen floor or wall, which the scenery depicts. `tilt` is in degrees, clockwise.
    Node* add_ledge(Size size, Vec2 at, double tilt = 0);
    // An unseen body of any other kind.
    Node* add_hidden_body(const BodyPlan& plan, Vec2 at);
    // An unseen picture at half scale that serves as a hit box.
    Sprite* add_marker(const std::string& file, Vec2 at);
    Sprite* add_pipe(Vec2 at, const PictureStyle& style = {});

    Body* add_box(Node& node, Size size, Vec2 offset = {}) const;
    Body* add_platform(Sprite& sprite, const Deck& deck) const;
    // A body of the size of the picture's file.
    static Body* add_solid(Sprite& sprite);

    // Whether the tap is on `button`. If it is, the button makes its sound.
    bool pressed(const Sprite& button, const std::string& sound = "buttonpress.mp3") const;

    // Moves `node` to `target`, on top of any move that it is making.
    ActionHandle send(Node& node, Vec2 target, Seconds duration) const;
    // Moves `node` to `target` instead of whatever it is doing.
    void redirect(Node& node, Vec2 target, Seconds duration) const;

    // Spins a turntable. A walking snail turns the given way only if it has `reached` the turntable; one in
    // its shell does so wherever it is.
    void spin(Sprite& turntable, const std::string& frames, Facing facing, bool reached);

    // Whether `node` is a whole screen below the bottom edge.
    bool has_fallen(const Node& node) const { return node.position.y <= -visible_size.height; }
    bool at_right_edge() const { return dezod->position.x >= visible_size.width; }
    // A falling snail walks on in the air, so an exit does not count below the floor that leads to it.
    bool is_below(double floor_y) const { return dezod->position.y < floor_y * scale_y; }
    bool at_right_exit(double floor_y) const { return at_right_edge() && !is_below(floor_y); }
    // The usual ends of a level: a fall loses and the right exit wins.
    void check_fall_and_exit(double floor_y);
};

// The base of the level class `Self`.
template <class Self>
using Level = Screen<Self, Puzzle>;

// A pipe that is a tenth wider than the usual one.
inline constexpr PictureStyle kRoomyPipe{.stretch = {1, 1.1}};

// Whether the bounding boxes of two children of the layer overlap.
bool meets(const Node& a, const Node& b);

// Shows frame 2 of a spring or a turntable and then frame 1, its picture at rest.
ActionPtr flick(const std::string& frames, Seconds frame_time);

}  // namespace tovel
