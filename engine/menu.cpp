/*
 * Follows the finger that pressed the item until it is lifted or cancelled, and calls the given
 * function if it is lifted on the item.
 */
#include "engine/menu.h"

namespace tovel {

Menu::Menu(const std::string& item_file, std::function<void()> on_chosen)
    : item(add(std::make_unique<Sprite>(item_file))), chosen(std::move(on_chosen)) {}

bool Menu::feel(const Touch& touch) {
    // The item's box is in the menu's own coordinates, so the point is first brought there from
    // the parent's.
    const bool on_item = item->bounding_box().contains(to_parent().inverse()(touch.point));
    if (touch.phase == Touch::Phase::Began && on_item) {
        pressing_finger = touch.finger;
        return true;
    }
    // An empty optional differs from every finger, so with no press under way the touch is passed
    // on.
    if (pressing_finger != touch.finger) {
        return false;
    }
    if (touch.phase != Touch::Phase::Moved) {
        pressing_finger.reset();
    }
    if (touch.phase == Touch::Phase::Ended && on_item) {
        chosen();
    }
    return true;
}

}  // namespace tovel
