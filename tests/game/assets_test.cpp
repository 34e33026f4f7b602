/*
 * Checks the asset folder against the file names quoted in the sources, loads what it finds, and
 * then plays level 17 to compare its flames with the hazards behind them. The level tests draw
 * screenshots at chosen frames and look at single pixels near a hazard's position. They rely on
 * bursts that come every 120 frames, so a change to that rhythm or to the scenery affects their
 * numbers.
 */
#include <set>
#include <sstream>

#include "engine/particles.h"
#include "host/files.h"
#include "host/mixer.h"
#include "tests/support/game.h"
#include "tests/support/matchers.h"
#include "tests/support/screenshot.h"

namespace tovel {
namespace {

namespace fs = std::filesystem;

// The files that a quoted text stands for: none, itself, or a numbered series.
void add_files(const std::string& quoted, std::set<std::string>& files) {
    if (!quoted.ends_with(".png") && !quoted.ends_with(".mp3") && !quoted.ends_with(".plist")) {
        return;
    }
    if (quoted.find("%d") == std::string::npos) {
        files.insert(quoted);
        return;
    }
    // A series does not tell its own length, so a new one that does not have two files needs a
    // case here.
    const int count = quoted == "num%d.png" ? 20 : quoted == "dezod_click%d.png" ? 5 : 2;
    for (int number = 1; number <= count; ++number) {
        files.insert(numbered_file(quoted, number));
    }
}

std::set<std::string> files_named_in_sources() {
    std::set<std::string> files;
    // Names quoted in other folders are not seen, and subfolders are not searched.
    for (const char* folder : {"frame", "host", "levels", "screens"}) {
        for (const auto& source : fs::directory_iterator(fs::path(TESTS_FOLDER) / ".." / folder)) {
            std::istringstream text(read_file(source));
            // Splitting at the quotation marks yields the code between the texts as well.
            // add_files() drops whatever does not end like an asset.
            for (std::string piece; std::getline(text, piece, '"');) {
                add_files(piece, files);
            }
        }
    }
    return files;
}

TEST(Assets, AreExactlyTheFilesThatTheGameLoadsAndAllDecode) {
    std::set<std::string> present;
    for (const auto& file : fs::directory_iterator(find_assets())) {
        present.insert(file.path().filename());
    }
    // Equality works both ways: a file that no source names fails the test just as a missing one
    // does.
    EXPECT_THAT(present, testing::ContainerEq(files_named_in_sources()));

    Game game;
    // Has to come before the mixer is made, so that the test needs no sound device. The override
    // priority beats a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Mixer mixer(find_assets());
    for (const std::string& file : present) {
        if (file.ends_with(".png")) {
            game.host.assets.picture(file);
            // Dropping each picture at once keeps the whole folder from piling up in memory.
            game.host.assets.release_unused();
        } else if (file.ends_with(".mp3")) {
            mixer.play_effect(file);
        } else {
            ParticleRecipe::load(file);
        }
    }
}

TEST(Assets, Level17sFlameIsSeenWhereTheHazardIsAndThenEnds) {
    Game game;
    game.enter_level(17);
    // One frame before the burst at 120, to get a picture and a count of children without the
    // flame.
    game.step_to(119);
    Screenshot calm;
    director().draw(calm.canvas);
    const std::size_t nodes = director().scene().layer().children().size();
    for (int frame = 125; frame <= 165; frame += 5) {
        game.step_to(frame);
        Screenshot burning;
        director().draw(burning.canvas);
        // The hazard moves, so its place is looked up anew for each screenshot.
        const Vec2 hazard = game.sprites("speedx2.png").back()->position;
        const auto x = static_cast<int>(hazard.x);
        const auto y = static_cast<int>(hazard.y);
        EXPECT_NE(burning.colour_at(x, y), calm.colour_at(x, y)) << "at height " << y;
        EXPECT_GT(burning.colour_at(x, y) >> 16, 200U) << "at height " << y;
    }
    game.step_to(200);
    // The burst must leave no nodes behind, or they would add up over a long wait.
    EXPECT_EQ(director().scene().layer().children().size(), nodes);
}

TEST(Assets, Level17sLidNeverCoversASpoutThatFires) {
    const Vec2 button{915, 327};
    const int lid_height = 427;
    Game game;
    game.enter_level(17);
    game.step_to(60);
    game.tap_dezod();
    // The reference picture, drawn before the button has moved the lid.
    Screenshot uncovered;
    director().draw(uncovered.canvas);
    int flames = 0;
    // Between two bursts the lid creeps on by 8 points.
    for (int burst = 120; game.sprite("woodslider17.png").position.x < 1280; burst += 120) {
        game.touch(Touch::Phase::Began, button);
        game.step(12);
        game.touch(Touch::Phase::Ended, button);
        // Drawn shortly before the burst, as the flame itself would change the pixels being
        // compared.
        game.step_to(burst - 5);
        Screenshot before;
        director().draw(before.canvas);
        game.step_to(burst + 5);
        for (const Sprite* hazard : game.sprites("speedx2.png")) {
            // Picks the hazards that are still near the spouts five frames after the burst.
            if (const auto [x, y] = hazard->position; y > 410 && y < 450) {
                ++flames;
                // Looks at both sides of the spout, so a lid that covers just one edge is noticed
                // too.
                for (const int edge : {static_cast<int>(x) - 15, static_cast<int>(x) + 15}) {
                    ASSERT_EQ(before.colour_at(edge, lid_height), uncovered.colour_at(edge, lid_height))
                        << "the spout at " << x << ", frame " << burst;
                }
            }
        }
    }
    // Without this the test would also pass if no hazard had been found near a spout.
    EXPECT_GT(flames, 100);
}

}  // namespace
}  // namespace tovel
