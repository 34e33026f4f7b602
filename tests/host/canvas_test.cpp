/*
 * Draws small pictures whose pixels are known on a Screenshot's canvas and compares single pixels
 * with values worked out by hand. The cases cover placement, blending, clipping and opacity.
 * Points count y upwards from the bottom of the screen, while a bitmap's rows are filled from the
 * top, so the expected values have to be read with both orders in mind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "tests/support/screenshot.h"

namespace tovel {
namespace {

constexpr Pixel kRed = 0xFF0000;
constexpr Pixel kGreen = 0x00FF00;
constexpr Pixel kBlue = 0x0000FF;
// White at alpha 0x80 lifts the red and green of the blue ground from 0 to 0x80 and leaves its
// blue at 0xFF.
constexpr Pixel kHalfWhiteOnBlue = 0x8080FF;

// Red and green above, nothing and half-transparent white below.
const Bitmap kTile("tile", 2, 2, [](int y, std::span<Pixel> row) {
    // The top byte is the alpha. The clear pixel still carries a colour, so that drawing it by
    // mistake would show.
    row[0] = y == 0 ? 0xFFFF0000 : 0x00123456;
    row[1] = y == 0 ? 0xFF00FF00 : 0x80FFFFFF;
});

TEST(Canvas, DrawsAPictureUprightTurnedAndMirrored) {
    struct Case {
        Transform placement;
        // The pixels from (10, 10) to (11, 11), row by row from the top.
        std::array<Pixel, 4> expected;
    };
    // The second placement points the picture's x axis down and its y axis right, a quarter turn
    // clockwise, so red moves from top left to top right. The third mirrors it left to right.
    for (const Case& c : {Case{{.origin = {10, 10}}, {kRed, kGreen, kBlue, kHalfWhiteOnBlue}},
                          Case{{{0, -1}, {1, 0}, {10, 12}}, {kBlue, kRed, kHalfWhiteOnBlue, kGreen}},
                          Case{{{-1, 0}, {0, 1}, {12, 10}}, {kGreen, kRed, kHalfWhiteOnBlue, kBlue}}}) {
        Screenshot shot;
        shot.canvas.fill({.blue = 1});
        shot.canvas.draw_picture(kTile, c.placement, 255);
        EXPECT_EQ((std::array{shot.colour_at(10, 11), shot.colour_at(11, 11), shot.colour_at(10, 10),
                              shot.colour_at(11, 10)}),
                  c.expected);
        // One pixel to the right of the picture, where the ground must be untouched.
        EXPECT_EQ(shot.colour_at(12, 11), kBlue);
    }
}

TEST(Canvas, FlatAndMixedStretchesComeOutAlikeUprightAndResampled) {
    // Stretches of 1 to 24 pixels, of each cover in turn.
    std::vector<Pixel> stripes;
    // Taking the length modulo 5 gives green the lengths 1, 6, 11 and so on, and red 5, 10, 15 and
    // 20. The whole row is 1 + 2 + ... + 24 = 300 pixels wide.
    const std::array<Pixel, 5> colours{0xFFFF0000, 0xFF00FF00, 0x80FFFFFF, 0x00123456, 0x80FFFFFF};
    for (std::size_t length = 1; length <= 24; ++length) {
        stripes.insert(stripes.end(), length, colours[length % colours.size()]);
    }
    const int width = static_cast<int>(stripes.size());
    const Bitmap bitmap("stripes", width, 1,
                        [&](int, std::span<Pixel> row) { std::ranges::copy(stripes, row.begin()); });
    Screenshot shot;
    shot.canvas.fill({.blue = 1});
    // Starting 7 pixels off the screen cuts into a stretch: 1 + 2 + 3 pixels are gone and so is
    // the first of the next 4.
    shot.canvas.draw_picture(bitmap, {.origin = {-7, 0}}, 255);
    // With its y axis pointing down from 2, the same row of pixels lands in screen row 1, just
    // above the first copy.
    shot.canvas.draw_picture(bitmap, {.y_axis = {0, -1}, .origin = {-7, 2}}, 255);
    const std::map<Pixel, Pixel> on_blue{
        {colours[0], kRed}, {colours[1], kGreen}, {colours[2], kHalfWhiteOnBlue}, {colours[3], kBlue}};
    for (int x = 7; x < width; ++x) {
        ASSERT_EQ(shot.colour_at(x - 7, 0), on_blue.at(stripes[x])) << x;
        ASSERT_EQ(shot.colour_at(x - 7, 1), on_blue.at(stripes[x])) << x;
    }
}

TEST(Canvas, ClipsAtItsEdgesAndHonoursOpacity) {
    Screenshot shot;
    shot.canvas.draw_picture(kTile, {.origin = {-1, -1}}, 255);
    shot.canvas.draw_picture(kTile, {.origin = {1023, 766}}, 127);
    // This origin is far beyond the range of an int, yet the picture must simply fall outside the
    // screen.
    shot.canvas.draw_picture(kTile, {.origin = {500, -1e12}}, 255);
    shot.canvas.draw_glow({1024, 0}, 20, {.red = 1});
    EXPECT_EQ(shot.colour_at(0, 0), kGreen);
    // Opacity 127 over black turns 0xFF of red into 0x7F.
    EXPECT_EQ(shot.colour_at(1023, 767), 0x7F0000U);
    EXPECT_EQ(shot.colour_at(1023, 0), kRed);
    EXPECT_EQ(shot.colour_at(1023, 1) & kGreen, 0U);
    // The green pixel that belongs at (1024, 767) would turn up here if a row ran on into the one
    // below it.
    EXPECT_EQ(shot.colour_at(0, 766), 0U);
}

}  // namespace
}  // namespace tovel
