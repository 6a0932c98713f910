// The random numbers behind every roll: our own 15-bit generator, so that a seed gives the
// same draws on every system. Tests can seed it or script its results.
#pragma once
#include <string>
#include <vector>

// Seeds with local second x local millisecond (once, at start-up).
void SeedRandom();
void SeedRandomWith(unsigned seed);
// min + (r mod (max - min + 1)), r in 0 .. 32767; 0 with an ERROR line when max < min.
int RandomInt(int min, int max);

// Tests: each RandomInt call takes the next scripted result instead of drawing (the
// generator takes over when they run out). Every call made while a script is set is
// logged; a result outside its call's range is an error (kept, and written to stderr)
// and is brought into the range.
struct RandomDraw {
  int min = 0;
  int max = 0;
  int result = 0;
};
void SetRandomScript(std::vector<int> results);
const std::vector<RandomDraw>& GetRandomLog();
// Empty while every scripted result fitted its call.
const std::string& GetRandomScriptErrors();
// Generator as at load (seed 1), no script, empty log.
void ResetRandom();
