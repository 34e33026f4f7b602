#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/sprite.h"

namespace tovel {

// A child of a layer that holds one picture, its item, as a button. It acts when the finger that came down
// on the item is lifted there.
class Menu : public Node {
public:
    Menu(const std::string& item_file, std::function<void()> on_chosen);

    Sprite* const item;

private:
    bool feel(const Touch& touch) override;

    std::function<void()> chosen;
    std::optional<std::int64_t> pressing_finger;
};

}  // namespace tovel
