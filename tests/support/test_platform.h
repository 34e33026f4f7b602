// The platform of the tests: no screen and no speakers, but the real assets. It writes down what it is asked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "host/asset_folder.h"

namespace tovel {

using Lines = std::vector<std::string>;
using StoredValues = std::map<std::string, int>;

class TestPlatform final : public Display, public Audio, public Store, public Log, public Ads {
public:
    Platform services() { return {*this, assets, *this, *this, *this, *this}; }

    // The requests since the last call, in order: "effect click.mp3", "log x2", "flush" and so on.
    Lines take_journal();

    Size screen_size{1024, 768};
    bool view_exists = true;
    ContextAttributes attributes;
    StoredValues values;
    // What a restart would find.
    StoredValues flushed;
    AssetFolder assets{find_assets()};

private:
    void request(const ContextAttributes& requested) override { attributes = requested; }
    bool has_view() const override { return view_exists; }
    void create_view(const std::string& title) override { note("view " + title); }
    Size visible_size() const override { return screen_size; }

    void play_effect(const std::string& file) override { note("effect " + file); }
    void play_music(const std::string& file) override { note("music " + file); }
    void pause_music() override { note("pause music"); }
    void resume_music() override { note("resume music"); }
    void set_music_volume(double volume) override;

    int get_int(const std::string& key, int fallback) const override;
    void set_int(const std::string& key, int value) override { values[key] = value; }
    void flush() override;

    void write(const std::string& line) override { note("log " + line); }
    void debug(const std::string& tag, const std::string& line) override { note(tag + ": " + line); }

    void show_banner(int placement) override { note("banner " + std::to_string(placement)); }
    void show_full_screen() override { note("full-screen ad"); }

    void note(std::string request) { journal.push_back(std::move(request)); }

    Lines journal;
};

}  // namespace tovel
