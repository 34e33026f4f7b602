/*
 * Plays effects and music from one folder, loading each file when it is first asked for. Effects
 * stay loaded, while one piece of music is held at a time. With no device the files are still
 * checked, but nothing is decoded or played.
 */
#include "host/mixer.h"

#include <fstream>

#include "host/console.h"

namespace tovel {
namespace {

bool open_device() {
    const Hush drivers(stderr);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

}  // namespace

Mixer::Device::Device() : is_open(open_device()) {
    if (!is_open) {
        complain("no audio device, so the game runs silently");
    }
}

Mixer::Device::~Device() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play_effect(const std::string& file) {
    if (!effects.contains(file)) {
        effects[file].reset(load(file, Mix_LoadWAV));
    }
    if (device.is_open) {
        Mix_PlayChannel(-1, effects[file].get(), 0);
    }
}

void Mixer::play_music(const std::string& file) {
    if (file == music_file) {
        return;
    }
    // load runs before the old music is let go, so a bad file leaves that music and its name in
    // place.
    music.reset(load(file, Mix_LoadMUS));
    music_file = file;
    if (device.is_open) {
        Mix_PlayMusic(music.get(), -1);
    }
}

void Mixer::set_music_volume(double volume) {
    // A volume of 0.5 becomes 64 of SDL_mixer's 128.
    Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

template <class Sound>
Sound* Mixer::load(const std::string& file, Sound* (*decode)(const char*)) const {
    const auto path = folder / file;
    // Tested before the device, so a missing file is reported on a silent machine too.
    if (!std::ifstream(path)) {
        throw AssetError(path, "it cannot be opened");
    }
    if (!device.is_open) {
        return nullptr;
    }
    const Hush decoder(stderr);
    Sound* sound = decode(path.c_str());
    if (sound == nullptr) {
        throw AssetError(path, Mix_GetError());
    }
    return sound;
}

}  // namespace tovel
