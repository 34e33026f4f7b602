#pragma once

#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/physics.h"
#include "engine/platform.h"
#include "engine/touch.h"

namespace tovel {

// A member of the scene graph. It owns its children, its running actions and its body; by itself it is an
// invisible point. Everything here may be called from inside any callback.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // Where the anchor lies, in the parent's coordinates.
    Vec2 position;
    // The point that the node is placed, turned and scaled about, in shares of its content size.
    Vec2 anchor{0.5, 0.5};
    Vec2 scale{1, 1};
    // In degrees, clockwise.
    double rotation = 0;
    bool visible = true;

    virtual Size content_size() const { return {}; }
    // Maps the node's own points, counted from its content's bottom left corner, to the parent's.
    Transform to_parent() const;
    Rect bounding_box() const { return to_parent().bounds(content_size()); }

    // Children are drawn over their parent, by rising z and at equal z in the order of adding.
    template <class Kind>
    Kind* add(std::unique_ptr<Kind> child, int z = 0) {
        Kind* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    const std::vector<std::unique_ptr<Node>>& children() const { return child_nodes; }

    // Takes the node and its children out of play at once. They are destroyed when the scene is next at rest.
    void remove();

    ActionHandle run(ActionPtr action);
    void stop_actions();

    // Gives the node a body in place of the one it had. Only a layer's own children can have one.
    Body* set_body(const BodyPlan& plan);
    void remove_body() { own_body.reset(); }
    Body* body() const { return own_body.get(); }

    // Holds the node's own actions, callbacks and listeners for good. Its children go on.
    void pause() { paused = true; }
    bool is_active() const { return !paused && !removed; }

protected:
    // Called in every step, after all actions have advanced.
    virtual void tick() {}
    // Draws the node's own content; `placement` maps its own points to the canvas.
    virtual void paint(Canvas& /*canvas*/, const Transform& /*placement*/) const {}
    // Returns whether the touch is used up, so that the nodes underneath do not get it.
    virtual bool feel(const Touch& /*touch*/) { return false; }

private:
    friend class Scene;

    void adopt(std::unique_ptr<Node> child, int z);
    void advance_actions();
    void draw(Canvas& canvas, const Transform& parent_placement) const;
    // Destroys the removed descendants and appends the node and the others to `list`, in drawing order.
    void sweep_into(std::vector<Node*>& list);

    std::vector<std::unique_ptr<Node>> child_nodes;
    std::vector<std::shared_ptr<RunningAction>> actions;
    std::unique_ptr<Body> own_body;
    int z_order = 0;
    bool paused = false;
    bool removed = false;
};

}  // namespace tovel
