/*
 * Places, draws and animates a tree of nodes. Removal has two stages: remove marks a whole subtree
 * and drops its actions and bodies, and sweep_into later destroys what is marked, so a node may be
 * removed from within its own callback.
 */
#include "engine/node.h"

#include <algorithm>

namespace tovel {

Transform Node::to_parent() const {
    // The sign changes because `rotation` is clockwise and direction counts counter-clockwise.
    const Vec2 right = direction(-rotation);
    const Transform linear{right * scale.x, Vec2{-right.y, right.x} * scale.y};
    const Size size = content_size();
    // Shifts the content so that the anchor lands on `position`: unturned and unscaled, a 100 by
    // 50 node with a centred anchor at (200, 100) starts at (150, 75).
    return {linear.x_axis, linear.y_axis, position - linear({anchor.x * size.width, anchor.y * size.height})};
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->z_order = z;
    // The search relies on the children being sorted by z and finds the place after equals: among
    // 0, 0 and 1, a new 0 becomes the third.
    const auto above = std::ranges::upper_bound(child_nodes, z, {}, &Node::z_order);
    child_nodes.insert(above, std::move(child));
}

void Node::remove() {
    removed = true;
    stop_actions();
    remove_body();
    for (const auto& child : child_nodes) {
        child->remove();
    }
}

ActionHandle Node::run(ActionPtr action) {
    action->start(*this);
    actions.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action)}));
    return ActionHandle(actions.back());
}

void Node::stop_actions() {
    actions.clear();
}

Body* Node::set_body(const BodyPlan& plan) {
    own_body = std::make_unique<Body>(plan);
    return body();
}

void Node::advance_actions() {
    for (const auto& running : actions) {
        // An action stopped through its handle is already over, and the short circuit keeps it
        // from making another change.
        running->over = running->over || !running->action->advance(*this);
    }
    std::erase_if(actions, [](const auto& running) { return running->over; });
}

void Node::draw(Canvas& canvas, const Transform& parent_placement) const {
    if (!visible || removed) {
        return;
    }
    const Transform placement = parent_placement * to_parent();
    paint(canvas, placement);
    for (const auto& child : child_nodes) {
        child->draw(canvas, placement);
    }
}

void Node::sweep_into(std::vector<Node*>& list) {
    list.push_back(this);
    // Removed children are destroyed before the walk goes down, so `list` gets no pointer to them.
    std::erase_if(child_nodes, [](const auto& child) { return child->removed; });
    for (const auto& child : child_nodes) {
        child->sweep_into(list);
    }
}

}  // namespace tovel
