/*
 * Drives a layer's tree through actions, physics, touches and drawing. All but drawing work on a
 * flat list that `list_nodes` rebuilds in one shared vector, so each call replaces the list before
 * it.
 */
#include "engine/scene.h"

namespace tovel {

Scene::Scene(std::unique_ptr<Layer> content, Kind kind) : root(std::move(content)) {
    if (kind == Kind::WithPhysics) {
        // While the layer is inactive the answer is true, which leaves the decision to the masks.
        world = std::make_unique<PhysicsWorld>([layer = root.get()](const Contact& contact) {
            return !layer->is_active() || layer->onContactBegan(contact);
        });
    }
}

void Scene::advance() {
    for (Node* node : list_nodes()) {
        if (node->is_active()) {
            node->advance_actions();
        }
    }
    // A second pass over the same list: every action has advanced before the first tick, and nodes
    // added meanwhile wait for the next step. Activity is checked again because an action may have
    // changed it.
    for (Node* node : nodes) {
        if (node->is_active()) {
            node->tick();
        }
    }
}

void Scene::simulate() {
    if (!world) {
        return;
    }
    for (Node* node : list_nodes()) {
        if (Body* body = node->body()) {
            world->place(*body, {node->position, node->rotation});
        }
    }
    world->step();
    // Only dynamic bodies return a pose; other nodes keep their own.
    for (Node* node : nodes) {
        if (const auto pose = node->body() != nullptr ? node->body()->simulated_pose() : std::nullopt) {
            node->position = pose->position;
            node->rotation = pose->rotation;
        }
    }
}

void Scene::touch(const Touch& touch) {
    const auto& bottom_up = list_nodes();
    // Backwards through the drawing order, until a node's `feel` returns true.
    for (auto node = bottom_up.rbegin(); node != bottom_up.rend(); ++node) {
        if ((*node)->is_active() && (*node)->feel(touch)) {
            return;
        }
    }
}

void Scene::draw(Canvas& canvas) const {
    root->draw(canvas, {});
}

const std::vector<Node*>& Scene::list_nodes() {
    nodes.clear();
    root->sweep_into(nodes);
    return nodes;
}

}  // namespace tovel
