// A named save of a current save that holds 100 maps, and its load up to a loadable current
// save (copied or unpacked beside the current save, swapped in and taken up), as a directory
// (F 0) and as one combined file (F 1), beside tar creating and extracting an archive of the
// same directory. Then a save as a player's save-as makes it (the current save written anew
// on one map, then the named save) while another thread keeps writing a large file of its
// own, beside tar creating the archive under the same load and syncing it: what a player on a
// busy machine waits. Goal: at most 1.5 times tar.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "data/save_file_writer.h"
#include "data/save_manifest.h"
#include "data/save_swap.h"
#include "framework/cell_array.h"
#include "framework/shell.h"
#include "platform/backend.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaps = 100;

// Each map as a game leaves it in the current save: its game data and objects, its changed
// cells, its trigger state and its stack order.
std::string MapFile(int map) {
  std::string text = "BRAXOLINDE1997 DATA V1\n\nINITDONE: 1\nSTARTSCRIPT: 2\nSAVE: 1\nGROUP: 1\n\nCLIST: 32\n";
  for (int c = 1; c <= 24; ++c)
    text += "C: " + std::to_string(c) + " " + std::to_string(c % 8 + 1) + " " + std::to_string(c) + " " +
            std::to_string(map % 60) + "; 6 0 3\nANCHOR: " + std::to_string(c) + " 4\nAIDIST: 3\n";
  text += "END\nVLIST: 8\nV: 1 1 12 30 20\nINV: 0\nEND\nEND\nILIST: 32\n";
  for (int i = 1; i <= 16; ++i) text += "I: " + std::to_string(i) + " 1 " + std::to_string(i) + " 32; 25 0\n";
  return text + "END\n";
}

std::string TriggerFile() {
  std::string text = "BRAXOLINDE1997 DATA V1\n\nTRIGGERS: 16\n";
  for (int t = 0; t < 16; ++t) text += "T: " + std::to_string(t) + " " + std::to_string(t + 1) + " 0\n";
  text += "\nPOSITIONS: 64 64\n";
  for (int t = 0; t < 16; ++t) text += "P: " + std::to_string(t) + " 30 " + std::to_string(t + 1) + "\n";
  return text;
}

// A directory of this run's own (runs at once must not share one), removed when the run ends.
struct ScratchDir {
  fs::path path;
  ~ScratchDir() {
    std::error_code error;
    fs::current_path(fs::temp_directory_path(error), error);
    if (!path.empty()) fs::remove_all(path, error);
  }
};

// The scratch game directory, the current directory from then on, with the current save.
void MakeCurrentSave() {
  static ScratchDir scratch;
  if (!scratch.path.empty()) return;
  std::string name = (fs::temp_directory_path() / "kelvo-saves-bench-XXXXXX").string();
  if (!::mkdtemp(name.data())) std::abort();
  scratch.path = name;
  const fs::path dir = scratch.path;
  fs::create_directories(dir / "save/Default1");
  fs::current_path(dir);
  plat::StartBackend(plat::BackendKind::kHeadless);
  const std::string triggers = TriggerFile();
  CBArray cells;
  cells.Create(64, 64, 2);
  for (int map = 1; map <= kMaps; ++map) {
    const std::string base = "save/Default1/";
    std::ofstream(base + "map" + std::to_string(map) + ".dat") << MapFile(map);
    std::ofstream(base + "trigsave" + std::to_string(map) + ".dat") << triggers;
    std::ofstream(base + "qmstack" + std::to_string(map) + ".dat") << "STACK: 4 4\nE: 1 2 0\nE: 4 3 0\n";
    cells.Save((base + std::to_string(map) + ".map").c_str());
  }
  std::ofstream("save/Default1/version.dat") << "BRAXOLINDE1997 DATA V1\n\nMAIN: HM-1.0\n";
  std::ofstream("save/Default1/save.dat") << "BRAXOLINDE1997 DATA V1\n\nDATAID: 1\nBORDERDIR: 3\n";
  std::ofstream("save/Default1/pc.dat") << std::ifstream(fs::path(KELVO_BENCH_SOURCE_DIR) / "scenarios/DATA1/pc.dat").rdbuf();
}

const char* NamedSavePath(int combined) { return combined ? "save/hero.cf" : "save/hero"; }

void BM_NamedSave(benchmark::State& state) {
  MakeCurrentSave();
  const int combined = static_cast<int>(state.range(0));
  for (auto _ : state)
    if (!MakeNamedSave("save/Default1", NamedSavePath(combined), combined)) state.SkipWithError("save failed");
}
BENCHMARK(BM_NamedSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NamedLoad(benchmark::State& state) {
  MakeCurrentSave();
  const int combined = static_cast<int>(state.range(0));
  if (!MakeNamedSave("save/Default1", NamedSavePath(combined), combined)) state.SkipWithError("save failed");
  for (auto _ : state) {
    const int staged = combined ? StageSaveFile(NamedSavePath(1), 1, "Bench") : StageSaveDir(NamedSavePath(0), 1, "Bench");
    if (!staged || !CommitCurrentSave(1, "Bench")) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_NamedLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Baselines: tar of the same directory.
void BM_TarCreate(benchmark::State& state) {
  MakeCurrentSave();
  for (auto _ : state)
    if (std::system("tar cf save/bench.tar -C save Default1") != 0) state.SkipWithError("tar failed");
}
BENCHMARK(BM_TarCreate)->Unit(benchmark::kMillisecond);

void BM_TarExtract(benchmark::State& state) {
  MakeCurrentSave();
  if (std::system("tar cf save/bench.tar -C save Default1") != 0) state.SkipWithError("tar failed");
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all("save/extract");
    fs::create_directories("save/extract");
    state.ResumeTiming();
    if (std::system("tar xf save/bench.tar -C save/extract") != 0) state.SkipWithError("tar failed");
  }
}
BENCHMARK(BM_TarExtract)->Unit(benchmark::kMillisecond);

// Another program's writes, as the disk cache holds them: a thread that keeps writing a file
// of its own (over the same 128 MB again and again, so the disk does not fill) until it goes.
class CBusyDisk {
 public:
  CBusyDisk() : writer_([this] { Write(); }) {
    // The cache holds a good deal of it before the timing starts.
    while (written_ < kWindow / 4 && !ended_) std::this_thread::yield();
  }
  ~CBusyDisk() {
    stop_ = true;
    writer_.join();
    std::remove("busy.bin");
  }
  CBusyDisk(const CBusyDisk&) = delete;
  CBusyDisk& operator=(const CBusyDisk&) = delete;

 private:
  static constexpr long kBlock = 1 << 20;
  static constexpr long kWindow = 128L << 20;

  void Write() {
    std::FILE* f = std::fopen("busy.bin", "wb");
    const std::vector<char> block(kBlock, 'b');
    while (f && !stop_) {
      if (std::fwrite(block.data(), 1, block.size(), f) != block.size()) break;
      written_ += kBlock;
      if (written_ % kWindow == 0) std::rewind(f);
    }
    ended_ = true;
    if (f) std::fclose(f);
  }

  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  std::atomic<long> written_{0};
  std::thread writer_;
};

// The current save as a save writes it on map 1, then the named save.
bool SaveAs(int combined) {
  CSaveBuild build;
  if (!build.Begin("save/Default1", 1, "SaveGame")) return false;
  for (const char* name : {"save.dat", "pc.dat", "map1.dat", "trigsave1.dat", "qmstack1.dat", "1.map"}) {
    std::ifstream in(std::string("save/Default1/") + name, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    CSaveFileWriter writer;
    if (!writer.Open((build.Dir() + "/" + name).c_str())) return false;
    std::fwrite(text.data(), 1, text.size(), writer.File());
    if (!writer.Commit()) return false;
  }
  return WriteSaveManifest(build.Dir().c_str(), "SaveGame") && build.Install(0) &&
         MakeNamedSave("save/Default1", NamedSavePath(combined), combined);
}

void BM_SaveWhileBusy(benchmark::State& state) {
  MakeCurrentSave();
  const int combined = static_cast<int>(state.range(0));
  CBusyDisk busy;
  // As in play after the first save: the save before has synced the files this one carries
  // over. (The bench wrote the current save without a sync, so the first save syncs them all.)
  if (!SaveAs(combined)) state.SkipWithError("save failed");
  for (auto _ : state)
    if (!SaveAs(combined)) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveWhileBusy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The named save alone beside the same writer: the pair of BM_NamedSave and BM_TarCreate on a
// busy disk.
void BM_NamedSaveWhileBusy(benchmark::State& state) {
  MakeCurrentSave();
  const int combined = static_cast<int>(state.range(0));
  CBusyDisk busy;
  if (!SaveAs(combined)) state.SkipWithError("save failed");
  for (auto _ : state)
    if (!MakeNamedSave("save/Default1", NamedSavePath(combined), combined)) state.SkipWithError("save failed");
}
BENCHMARK(BM_NamedSaveWhileBusy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TarCreateWhileBusy(benchmark::State& state) {
  MakeCurrentSave();
  CBusyDisk busy;
  // A save is on the disk when it returns: so is the archive, and its entry, as a save syncs
  // what it wrote.
  for (auto _ : state)
    if (std::system("tar cf save/bench.tar -C save Default1 && sync save/bench.tar save") != 0)
      state.SkipWithError("tar failed");
}
BENCHMARK(BM_TarCreateWhileBusy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
