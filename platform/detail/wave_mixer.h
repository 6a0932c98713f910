// Between the wave output (platform/wave_out.cpp) and the SDL audio device (sdl_audio.cpp).
#pragma once
#include <cstdint>

#include "platform/wave_out.h"

namespace plat {

// The device plays interleaved stereo float frames at this rate.
inline constexpr int kMixRate = 44100;

// Adds the frames of one PCM voice into out (interleaved stereo), reading from *position
// (in source frames, fractional) and stepping step source frames per output frame. Returns
// the output frames made: fewer than frames when the source ends.
int MixPcmFrames(const WaveFormat& format, const std::uint8_t* data, std::uint32_t length, double* position,
                 double step, float* out, int frames);

// The audio thread asks for the next frames (out is zeroed by the caller).
void MixWaveOutput(float* out, int frames);

// The SDL audio device: opened once for every handle, its thread calls MixWaveOutput.
int SdlAudioOpen();
void SdlAudioClose();

// Closes the SDL device before SDL itself shuts down and hands back every queued header.
// Handles stay open; writes to them fail until a WaveOutOpen opens the device again.
void CloseSdlWaveDevice();

}  // namespace plat
