// Saving and opening a large arbo: 20,000 scenes and 200,000 entries.
//
// Targets, read from the figures of one run:
//   opening (BM_OpenArbo: LoadArbo, read + unscramble + read into a fresh arbo,
//   up to eight threads) at 300 MB/s or more of time passed, against
//   BM_ReadAndSplitBaseline (one read of the file and a memchr split into
//   string_views on one thread, what the plainest C++ reader does);
//   scrambling (BM_ScrambleLines) within 3 x BM_CopyLines, the same lines copied;
//   memory: BM_LoadedArboMemory's counter memory_per_text_byte within 3.
// Memory is counted as glibc's bytes in use (mallinfo2().uordblks, which includes
// each allocation's bookkeeping) after ReadScript and the scenes' name index
// minus before, over the bytes of the script text (every line's bytes plus one
// line end).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "model/arbo_file.h"
#include "model/scrambler.h"
#include "model/script_reader.h"
#include "model/script_writer.h"
#include "platform/headless/known_font_catalog.h"
#include "platform/headless/printing_message_boxes.h"
#include "platform/headless/static_application.h"

namespace selvarune {
namespace {

// Measures each stage between an arbo in memory and its file: writing the script, scrambling, file
// output, reading back and parsing. One Fixture, made in main, holds the loaded arbo, its script
// lines and the file on disk, and every benchmark gets it by reference. The copying and splitting
// benchmarks are baselines for the scrambling and opening ones. Because the file is shared, a
// benchmark that changes its contents has to put them back before it returns.
constexpr int kScenes = 20000;

// The index wraps, so SceneName(20000) gives SCENE_00000 and the last scene's jumps lead to the
// first scene instead of a missing one. A name takes 11 characters and its terminator, which fits
// the 16 bytes.
std::string SceneName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "SCENE_%05d", i % kScenes);
  return name;
}

// Ten entries per scene: three Init, two Glob, five in one surface.
std::vector<ShortString> GeneratedScript() {
  std::vector<ShortString> lines;
  lines.emplace_back("DefArbo(640,480,SCENE_00000,Selvarune,5)");
  for (int v = 0; v < 50; ++v) lines.emplace_back("DefVar(V" + std::to_string(v) + "=" + std::to_string(v) + ")");
  lines.emplace_back("si Clavier(27) End(0)");
  for (int i = 0; i < kScenes; ++i) {
    const std::string name = SceneName(i);
    const std::string next = SceneName(i + 1);
    const std::string n = std::to_string(i);
    lines.emplace_back("[" + name + "]");
    lines.emplace_back("Init:");
    lines.emplace_back("BMP(0,0,IMAGES\\FOND" + n + ".BMP,16384)");
    lines.emplace_back("WAV(SONS\\AMBIANCE.WAV,2)");
    // The accented letter is the single byte E8. The escape ends there because n is not a
    // hexadecimal digit; a letter from a to f in its place would be taken into the escape.
    lines.emplace_back("Text(40,50,Sc\xE8ne " + n + " : [V1] points,Arial,-16,12,255,3)");
    lines.emplace_back("Glob:");
    lines.emplace_back("si Every(64) et (V1>3) Goto(" + next + ",Reset)");
    lines.emplace_back("si Clavier(13) Call(" + next + ",,0,0,320,240)");
    lines.emplace_back("Surface:");
    lines.emplace_back("DefSurface(10,10,200,100)");
    lines.emplace_back("si ClicG Goto(" + next + ",)");
    lines.emplace_back("si MoveIn Curseur(3)");
    lines.emplace_back("si MoveOut Curseur(0)");
    lines.emplace_back("si ClicDUp ReDefVar(V1=V1+1)");
    lines.emplace_back("si DblClic Exec(NOTEPAD.EXE LISEZMOI.TXT,0)");
  }
  return lines;
}

// With no buffer set, each character written goes to overflow, which drops it. Returning the
// character reports success; an end-of-file value would put the stream in a failed state.
struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

// Everything the benchmarks share, made once.
struct Fixture {
  NullBuffer nullBuffer;
  std::ostream nowhere{&nullBuffer};
  PrintingMessageBoxes boxes{nowhere};
  StaticApplication application;
  KnownFontCatalog fonts;
  ModelServices services{boxes, application, fonts};
  Arbo arbo;
  std::vector<ShortString> script;
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("selvarune-bench-model-" + std::to_string(::getpid()) + ".arb");

  Fixture() {
    ReadScript(arbo, GeneratedScript(), services);
    // The lines the benchmarks use are those WriteScript gives back for the loaded arbo, not the
    // generated ones, so the file and the byte counts follow the writer's own form.
    script = WriteScript(arbo);
    WriteArboFile(file, script);
  }
  ~Fixture() { std::filesystem::remove(file); }
};

std::size_t TextBytes(const std::vector<ShortString>& lines) {
  std::size_t bytes = 0;
  for (const auto& line : lines) bytes += line.Size() + 1;
  return bytes;
}

// To be called after the timed loop, since iterations() is 0 before it starts.
void SetBytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_WriteScript(benchmark::State& state, Fixture& f) {
  for (auto _ : state) benchmark::DoNotOptimize(WriteScript(f.arbo));
  SetBytes(state, TextBytes(f.script));
}

void BM_ScrambleLines(benchmark::State& state, Fixture& f) {
  for (auto _ : state) {
    std::vector<ShortString> out;
    out.reserve(f.script.size());
    for (const auto& line : f.script) out.push_back(ScrambleLine(line));
    benchmark::DoNotOptimize(out.data());
  }
  SetBytes(state, TextBytes(f.script));
}

// The same loop and the same reserve as BM_ScrambleLines, so the difference between the two
// figures is the cost of ScrambleLine over a plain copy.
void BM_CopyLines(benchmark::State& state, Fixture& f) {
  for (auto _ : state) {
    std::vector<ShortString> out;
    out.reserve(f.script.size());
    for (const auto& line : f.script) out.push_back(line);
    benchmark::DoNotOptimize(out.data());
  }
  SetBytes(state, TextBytes(f.script));
}

void BM_ScrambleAndWriteFile(benchmark::State& state, Fixture& f) {
  for (auto _ : state) WriteArboFile(f.file, f.script);
  SetBytes(state, TextBytes(f.script));
}

void BM_CopyAndWriteFile(benchmark::State& state, Fixture& f) {
  for (auto _ : state) ReplaceWholeFile(f.file, JoinFileLines(f.script));
  // The loop leaves unscrambled lines in the shared file. This puts the scrambled form back,
  // outside the timing, for the benchmarks that read the file afterwards.
  WriteArboFile(f.file, f.script);
  SetBytes(state, TextBytes(f.script));
}

void BM_ReadAndSplitBaseline(benchmark::State& state, Fixture& f) {
  for (auto _ : state) {
    std::FILE* stream = std::fopen(f.file.c_str(), "rb");
    std::string bytes(std::filesystem::file_size(f.file), '\0');
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), stream);
    std::fclose(stream);
    std::vector<std::string_view> lines;
    const char* at = bytes.data();
    const char* const end = at + got;
    while (at < end) {
      const char* stop = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
      if (stop == nullptr) stop = end;
      lines.emplace_back(at, static_cast<std::size_t>(stop - at) - (stop > at && stop[-1] == '\r' ? 1 : 0));
      at = stop + 1;
    }
    benchmark::DoNotOptimize(lines.data());
  }
  SetBytes(state, TextBytes(f.script));
}

void BM_ReadArboFileLines(benchmark::State& state, Fixture& f) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadArboFileLines(f.file));
  SetBytes(state, TextBytes(f.script));
}

void BM_ReadAndUnscramble(benchmark::State& state, Fixture& f) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadArboFile(f.file));
  SetBytes(state, TextBytes(f.script));
}

// Each iteration reads into a fresh arbo; the previous one goes outside the timing.
template <typename Read>
void IntoFreshArbos(benchmark::State& state, Read read) {
  for (auto _ : state) {
    auto arbo = std::make_unique<Arbo>();
    read(*arbo);
    state.PauseTiming();
    arbo.reset();
    state.ResumeTiming();
  }
}

void BM_ReadScript(benchmark::State& state, Fixture& f) {
  IntoFreshArbos(state, [&f](Arbo& arbo) { ReadScript(arbo, f.script, f.services); });
  SetBytes(state, TextBytes(f.script));
}

void BM_OpenArbo(benchmark::State& state, Fixture& f) {
  IntoFreshArbos(state, [&f](Arbo& arbo) { LoadArbo(arbo, f.file, f.services); });
  SetBytes(state, TextBytes(f.script));
}

void BM_LoadedArboMemory(benchmark::State& state, Fixture& f) {
  double ratio = 0;
  std::size_t used = 0;
  for (auto _ : state) {
    auto arbo = std::make_unique<Arbo>();
    const std::size_t before = mallinfo2().uordblks;
    ReadScript(*arbo, f.script, f.services);
    arbo->FindScene("");  // the name index the first jump builds
    used = mallinfo2().uordblks - before;
    ratio = static_cast<double>(used) / static_cast<double>(TextBytes(f.script));
  }
  state.counters["arbo_bytes"] = static_cast<double>(used);
  state.counters["text_bytes"] = static_cast<double>(TextBytes(f.script));
  state.counters["memory_per_text_byte"] = ratio;
}

}  // namespace
}  // namespace selvarune

int main(int argc, char** argv) {
  using namespace selvarune;
  benchmark::Initialize(&argc, argv);
  Fixture fixture;
  const auto add = [&fixture](const char* name, void (*run)(benchmark::State&, Fixture&)) {
    return benchmark::RegisterBenchmark(name, [&fixture, run](benchmark::State& state) { run(state, fixture); })
        ->Unit(benchmark::kMillisecond);
  };
  add("BM_WriteScript", BM_WriteScript);
  add("BM_ScrambleLines", BM_ScrambleLines);
  add("BM_CopyLines", BM_CopyLines);
  add("BM_ScrambleAndWriteFile", BM_ScrambleAndWriteFile);
  add("BM_CopyAndWriteFile", BM_CopyAndWriteFile);
  // A large script is read on several threads: the readings and their
  // reference count the time that passes, not this thread's processor time.
  add("BM_ReadAndSplitBaseline", BM_ReadAndSplitBaseline)->UseRealTime();
  add("BM_ReadArboFileLines", BM_ReadArboFileLines);
  add("BM_ReadAndUnscramble", BM_ReadAndUnscramble);
  add("BM_ReadScript", BM_ReadScript)->UseRealTime();
  add("BM_OpenArbo", BM_OpenArbo)->UseRealTime();
  add("BM_LoadedArboMemory", BM_LoadedArboMemory)->Iterations(3);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
