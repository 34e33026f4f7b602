#include "host/mixer.h"

#include "host/console.h"

namespace tovel {
namespace {

bool open_device() {
    const Hush drivers(stderr);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

Mixer::Device::Device() {
    if (open_device()) {
        return;
    }
    complain("no audio device, so the game runs silently");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!open_device()) {
        throw SdlError("cannot start the mixer");
    }
}

Mixer::Device::~Device() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play_effect(const std::string& file) {
    auto& effect = effects[file];
    if (!effect) {
        const Hush decoder(stderr);
        effect.reset(Mix_LoadWAV((folder / file).c_str()));
    }
    if (!effect) {
        throw AssetError(folder / file, Mix_GetError());
    }
    Mix_PlayChannel(-1, effect.get(), 0);
}

void Mixer::play_music(const std::string& file) {
    if (file == music_file) {
        return;
    }
    const Hush decoder(stderr);
    music.reset(Mix_LoadMUS((folder / file).c_str()));
    if (!music || Mix_PlayMusic(music.get(), -1) != 0) {
        throw AssetError(folder / file, Mix_GetError());
    }
    music_file = file;
}

void Mixer::set_music_volume(double volume) {
    Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

}  // namespace tovel
