#include "engine/media/AudioMixerEngine.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

namespace engine {
namespace {

void sayNothing(const char*, int, const char*, int, const char*, ...) {}

// While the device is looked for, ALSA's own messages stay off the console: on a machine without a sound
// card SDL's ALSA back end has it print a line for each name it tries, and the line the client logs when
// no device opens says it once. ALSA's messages are its own again afterwards.
class QuietAlsa {
  public:
    QuietAlsa() { snd_lib_error_set_handler(sayNothing); }
    ~QuietAlsa() { snd_lib_error_set_handler(nullptr); }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
};

}  // namespace

// Decoded files by name; a null entry is a file that could not be had, remembered so that it is logged once.
struct AudioMixerEngine::Loaded {
    std::map<std::string, Mix_Music*> music;
    std::map<std::string, Mix_Chunk*> effects;

    template <class Sound, class Load>
    Sound* find(std::map<std::string, Sound*>& cache, const std::string& file, Load load) {
        auto cached = cache.find(file);
        if (cached != cache.end()) return cached->second;
        Sound* sound = nullptr;
        auto path = FileUtils::instance().fullPathForFilename(file);
        if (!path) {
            log("audio: no sound file ", file);
        } else if (!(sound = load(path->string().c_str()))) {
            log("audio: cannot play ", file, ": ", Mix_GetError());
        }
        cache.emplace(file, sound);
        return sound;
    }
};

std::shared_ptr<AudioMixerEngine> AudioMixerEngine::open() {
    QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (", SDL_GetError(), "); sound is off");
        return nullptr;
    }
    // A decoder that is missing only makes the files of its kind silent.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: cannot open the audio device (", Mix_GetError(), "); sound is off");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::shared_ptr<AudioMixerEngine>(new AudioMixerEngine());
}

AudioMixerEngine::AudioMixerEngine() : loaded_(std::make_unique<Loaded>()) {}

AudioMixerEngine::~AudioMixerEngine() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [file, music] : loaded_->music)
        if (music) Mix_FreeMusic(music);
    for (auto& [file, chunk] : loaded_->effects)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioMixerEngine::activeEffects() const {
    return Mix_Playing(-1);
}

bool AudioMixerEngine::musicSounding() const {
    return Mix_PlayingMusic() != 0;
}

void AudioMixerEngine::startMusic(const std::string& file, bool loop, bool paused) {
    Mix_HaltMusic();
    Mix_Music* music =
        loaded_->find(loaded_->music, file, [](const char* path) { return Mix_LoadMUS(path); });
    if (!music || Mix_PlayMusic(music, loop ? -1 : 1) != 0) return;
    if (paused) Mix_PauseMusic();
}

void AudioMixerEngine::haltMusic() {
    Mix_HaltMusic();
}

void AudioMixerEngine::startEffect(const std::string& file, bool loop) {
    Mix_Chunk* chunk = loaded_->find(loaded_->effects, file, [](const char* path) -> Mix_Chunk* {
        // The mixer does not close a file it failed to decode, so the file is closed here.
        SDL_RWops* source = SDL_RWFromFile(path, "rb");
        if (!source) return nullptr;
        Mix_Chunk* decoded = Mix_LoadWAV_RW(source, 0);
        SDL_RWclose(source);
        return decoded;
    });
    // With every channel busy the effect is skipped; the ones already sounding are not cut off.
    if (chunk) Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
}

void AudioMixerEngine::haltEffects() {
    Mix_HaltChannel(-1);
}

void AudioMixerEngine::pauseOutput() {
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void AudioMixerEngine::resumeOutput() {
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace engine
