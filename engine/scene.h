#pragma once

#include <memory>
#include <vector>

#include "engine/layer.h"
#include "engine/physics.h"

namespace tovel {

// One screen of the game: a layer with all that is on it and, if it has bodies, the world that they are in.
class Scene {
public:
    enum class Kind { Plain, WithPhysics };

    Scene(std::unique_ptr<Layer> content, Kind kind);

    // Advances all actions by a step, then calls what is due.
    void advance();
    // Advances the physics world by a step.
    void simulate();
    // Offers the touch to the nodes, from the topmost down.
    void touch(const Touch& touch);
    void draw(Canvas& canvas) const;

    const Layer& layer() const { return *root; }

private:
    // A fresh list of all nodes in drawing order. It stays valid whatever callbacks add or remove.
    const std::vector<Node*>& list_nodes();

    // Declared before the layer, whose bodies leave the world as they are destroyed.
    std::unique_ptr<PhysicsWorld> world;
    std::unique_ptr<Layer> root;
    std::vector<Node*> nodes;
};

}  // namespace tovel
