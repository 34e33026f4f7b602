/*
 * Turns text or taps into lists of touches. A level's solution goes through load_script, which
 * hands the file's text to parse_script; an error gets its line number there and the file's path
 * on the way out.
 */
#include "tests/support/script.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "host/files.h"

namespace tovel {

Script parse_script(const std::string& text) {
    const std::map<std::string, Touch::Phase> phases{
        {"down", Touch::Phase::Began}, {"move", Touch::Phase::Moved}, {"up", Touch::Phase::Ended}};
    Script script;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string where = "line " + std::to_string(++number) + ": ";
        // Without a "#", find gives npos and substr keeps the whole line. Blank and comment-only
        // lines are skipped below, but still counted.
        std::istringstream words(line.substr(0, line.find('#')));
        if ((words >> std::ws).eof()) {
            continue;
        }
        ScriptedTouch touch;
        std::string verb;
        std::string rest;
        // `rest` is there only to catch a fifth word, which makes the line bad.
        if (!(words >> touch.frame >> verb >> touch.point.x >> touch.point.y) || words >> rest ||
            touch.frame < 0 || !phases.contains(verb)) {
            throw std::runtime_error(where + "expected FRAME down|move|up X Y");
        }
        // Equal frames pass, so one frame can hold several touches.
        if (!script.empty() && touch.frame < script.back().frame) {
            throw std::runtime_error(where + "its frame is before that of the touch above it");
        }
        touch.phase = phases.at(verb);
        script.push_back(touch);
    }
    return script;
}

Script load_script(const std::filesystem::path& path) try {
    return parse_script(read_file(path));
} catch (const std::runtime_error& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
}

Script tapping(const std::vector<Tap>& taps, Script script) {
    for (const Tap& tap : taps) {
        // A tap at frame 10 gives Began at 10 and Ended at 13. Nothing is sorted, so frames can
        // step back in the result.
        script.push_back({tap.frame, Touch::Phase::Began, tap.point});
        script.push_back({tap.frame + 3, Touch::Phase::Ended, tap.point});
    }
    return script;
}

Script solution(int level) {
    return load_script(TESTS_FOLDER "/solutions/level" + std::to_string(level) + ".txt");
}

}  // namespace tovel
