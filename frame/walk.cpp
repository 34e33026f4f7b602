/*
 * Moves the snail by an endless action, beside a second one that changes its frames. walk_action
 * holds the walk that is going on, so that a change of speed can end it first. The speed buttons
 * must be there before walk_at(), because change_walk() scales them to show the choice.
 */
#include "engine/runtime.h"
#include "frame/level_frame.h"

namespace tovel {
namespace {

// In points a second at x1, on a screen of any size.
constexpr double kWalkingPace = 40;
// One-second moves repeated this often last more than 38 years.
constexpr std::uint64_t kEndlessRepeats = 1215752192;

constexpr Vec2 kChosenButtonScale{1.1, 1.1};
constexpr Vec2 kOtherButtonScale{1.0, 1.0};

ActionPtr walk(double pace) {
    return endless(move_by({pace, 0}, 1s));
}

}  // namespace

ActionPtr endless(ActionPtr action) {
    return repeat(std::move(action), kEndlessRepeats);
}

void LevelFrame::dezod_move() {
    if (!walk_action.is_running()) {
        walk_action = dezod->run(walk(kWalkingPace));
    }
}

void LevelFrame::dezod_walk_animation() {
    const FrameAnimation walk_animation{"dezod_walk%d.png", {1, 2}, 0.5s};
    walk_animate = dezod->run(forever(animate(walk_animation)));
}

void LevelFrame::walk_at(int speed) {
    if (dezod->flipped) {
        speed == 2 ? walk_leftx2() : walk_leftx1();
    } else {
        speed == 2 ? walk_rightx2() : walk_rightx1();
    }
}

void LevelFrame::change_walk(int speed, int heading) {
    if (options.logs_speed) {
        log_line("x%d", speed);
    }
    speed_mode = speed;
    // Without this the old walk and the new one would both move the snail.
    walk_action.stop();
    // Facing left at x2 gives 40 * 2 * -1 = -80 points a second.
    walk_action = dezod->run(walk(kWalkingPace * speed * heading));
    speed_x1_button->scale = speed == 1 ? kChosenButtonScale : kOtherButtonScale;
    speed_x2_button->scale = speed == 2 ? kChosenButtonScale : kOtherButtonScale;
}

}  // namespace tovel
