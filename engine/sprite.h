#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace tovel {

// A node that shows a picture and has its size.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& file) { show(file); }

    // Mirrors the picture left to right, and nothing else.
    bool flipped = false;
    // From 0 (unseen) to 255.
    int opacity = 255;

    void show(const std::string& file);
    void show(std::shared_ptr<const Picture> next) { picture = std::move(next); }
    const std::string& file() const { return picture->file; }
    Size content_size() const override { return picture->size; }

private:
    void paint(Canvas& canvas, const Transform& placement) const override;

    std::shared_ptr<const Picture> picture;
};

// `pattern` with `number` in the place of its "%d".
std::string numbered_file(std::string pattern, int number);

}  // namespace tovel
