/*
 * Produces integers within a requested range, either from a linear congruential generator or from
 * a queue of results set beforehand. All routines work on one process-wide state, so the results
 * depend on the order of the calls. RandomInt empties the queue first and then goes on with the
 * generator, whose position the queued results do not advance. Setting a script clears the log and
 * the errors but leaves the seed alone.
 */
#include "framework/random.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>

#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/shell.h"

namespace {

struct RandomState {
  std::uint32_t next = 1;
  bool scripted = false;
  std::deque<int> script;
  std::vector<RandomDraw> log;
  std::string errors;
};

RandomState& State() {
  static RandomState state;
  return state;
}

int NextRandom() {
  RandomState& s = State();
  // The unsigned product wraps modulo 2^32. The result takes bits 16 to 30: from state 1 the next
  // state is 1103527590, which gives 16838.
  s.next = s.next * 1103515245u + 12345u;
  return static_cast<int>((s.next / 65536u) % 32768u);
}

int ScriptedResult(int min, int max) {
  RandomState& s = State();
  const int given = s.script.front();
  s.script.pop_front();
  if (given < min || given > max) {
    char line[160];
    // The current draw is logged only after this returns, hence the size plus one as its number.
    std::snprintf(line, sizeof line, "RandomInt(%d, %d): scripted result %d is out of range (draw %zu)\n", min,
                  max, given, s.log.size() + 1);
    std::fputs(line, stderr);
    s.errors += line;
    return std::clamp(given, min, max);
  }
  return given;
}

}  // namespace

void SeedRandom() { SeedRandomWith(static_cast<unsigned>(ALocalTimeSeed())); }

void SeedRandomWith(unsigned seed) { State().next = seed; }

int RandomInt(int min, int max) {
  // An inverted range returns before a scripted result is taken, the generator moves or a log
  // entry is made.
  if (max < min) {
    PrintMessage("ERROR (RandomInt): Min %d > Max %d", min, max);
    return 0;
  }
  RandomState& s = State();
  int result = 0;
  if (!s.script.empty()) {
    result = ScriptedResult(min, max);
  } else {
    // In 64 bits: max - min + 1 overflows int for the widest ranges.
    const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
    // A draw of 16838 for the range 1 to 6 leaves remainder 2 and gives 3.
    result = static_cast<int>(min + NextRandom() % span);
  }
  // The flag outlives the queue, so generator draws after the last scripted result are logged too,
  // until ResetRandom.
  if (s.scripted) s.log.push_back({min, max, result});
  DebugMessage("Modified random number = %u", static_cast<unsigned>(result));
  return result;
}

void SetRandomScript(std::vector<int> results) {
  RandomState& s = State();
  s.script.assign(results.begin(), results.end());
  s.scripted = true;
  s.log.clear();
  s.errors.clear();
}

const std::vector<RandomDraw>& GetRandomLog() { return State().log; }

const std::string& GetRandomScriptErrors() { return State().errors; }

void ResetRandom() {
  RandomState& s = State();
  s.next = 1;
  s.scripted = false;
  s.script.clear();
  s.log.clear();
  s.errors.clear();
}
