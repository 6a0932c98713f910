// The SDL audio device behind the wave output: stereo float at the mixer's rate (SDL converts
// to what the hardware takes).
#include <SDL.h>

#include <cstring>

#include "platform/detail/wave_mixer.h"

namespace plat {

namespace {

SDL_AudioDeviceID audioDevice = 0;

void SDLCALL FillAudio(void*, Uint8* stream, int len) {
  std::memset(stream, 0, static_cast<std::size_t>(len));
  MixWaveOutput(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

int SdlAudioOpen() {
  if (audioDevice != 0) return 1;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = FillAudio;
  SDL_AudioSpec have;
  audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audioDevice == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  SDL_PauseAudioDevice(audioDevice, 0);
  return 1;
}

void SdlAudioClose() {
  if (audioDevice == 0) return;
  SDL_CloseAudioDevice(audioDevice);  // waits for a running call-back
  audioDevice = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace plat
