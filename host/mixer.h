#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform.h"
#include "host/sdl.h"

namespace tovel {

// Plays the sounds of a folder. Without an audio device it complains once and stays silent.
class Mixer final : public Audio {
public:
    explicit Mixer(std::filesystem::path sounds) : folder(std::move(sounds)) {}

    void play_effect(const std::string& file) override;
    // Music that is playing already plays on.
    void play_music(const std::string& file) override;
    void pause_music() override { Mix_PauseMusic(); }
    void resume_music() override { Mix_ResumeMusic(); }
    void set_music_volume(double volume) override;

private:
    struct Device {
        Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;
        ~Device();

        const bool is_open;
    };

    // Throws AssetError for a bad file. Nothing can be decoded without a device, so then it gives null.
    template <class Sound>
    Sound* load(const std::string& file, Sound* (*decode)(const char*)) const;

    // First, so that it outlives the sounds.
    Device device;
    std::filesystem::path folder;
    std::map<std::string, SdlPtr<Mix_Chunk, Mix_FreeChunk>> effects;
    SdlPtr<Mix_Music, Mix_FreeMusic> music;
    std::string music_file;
};

}  // namespace tovel
