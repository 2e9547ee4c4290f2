// The sound devices on the real audio output (SDL's dummy driver unless
// SDL_AUDIODRIVER says otherwise), with files made by the installed ffmpeg.
//
// Targets, read from the figures of one run:
//   BM_WavStartLatency: a WAV action (Open, then Play) to the first frames
//   handed to the output's voice, counter to_voice_ms, under 50 ms; to_mixer_ms
//   is until the output's callback has taken them (a driver's period later at
//   most), open_ms the part Open takes (FFmpeg's probing and the decode that
//   measures the length when the header cannot tell it). Variant 0 is a 3 s sound at 22 kHz, variant 1 a 60 s IMA ADPCM
//   sound, whose length its header gives: its open_ms under 5 ms, whatever the sound's length. Variant 2 is
//   a 2-hour MS ADPCM sound whose header does not tell its data size: its open_ms under 5 ms too (the
//   length follows from the bytes there; the play reads to the sound's real end).
//   BM_MidiRenderAgainstFluidsynth: a 30 s MIDI file rendered to its end by
//   the MIDI device's source against `fluidsynth -F` with the same soundfont
//   and rate, soundfont loading included on both sides; counter
//   speed_vs_fluidsynth (their seconds over ours) at least 1.0.
//   BM_LoopingWavCpu: a 1 s WAV replayed at each end report for 5 seconds,
//   counter cpu_percent (the process's CPU time over the wall time) under 5 %.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "platform/desktop/steady_clock.h"
#include "platform/media.h"
#include "platform/media/audio_device.h"
#include "platform/media/audio_output.h"
#include "platform/media/end_reports.h"
#include "platform/media/file_audio_source.h"
#include "platform/media/media_capabilities.h"
#include "platform/media/media_device_set.h"
#include "platform/media/media_transcript.h"
#include "platform/media/midi_source.h"
#include "platform/media/play_engine.h"
#include "platform/media/ui_queue.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;

// A program with its arguments, no shell; true when it exited with 0.
bool Run(const std::vector<std::string>& arguments) { return RunQuietly(arguments) == 0; }

const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path path = fs::temp_directory_path() / ("bench_audio_" + std::to_string(getpid()));
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

std::string Fixture(const std::string& name, const std::vector<std::string>& encode) {
  const std::string file = (Folder() / name).string();
  if (!fs::exists(file)) {
    std::vector<std::string> arguments = {"ffmpeg", "-loglevel", "error", "-y"};
    arguments.insert(arguments.end(), encode.begin(), encode.end());
    arguments.push_back(file);
    if (!Run(arguments)) return {};
  }
  return file;
}

std::string Little(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// Two hours of Microsoft ADPCM at 22.05 kHz (silent blocks, written sparse)
// whose data size says 0, as recorders that never finished leave them.
std::string UntoldMsAdpcm() {
  const fs::path file = Folder() / "untold_ms.wav";
  if (fs::exists(file)) return file.string();
  std::string coefficients;
  for (const int pair : {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232})
    coefficients += Little(static_cast<std::uint32_t>(pair), 2);
  const std::string fmt = Little(2, 2) + Little(1, 2) + Little(22050, 4) + Little(22050 * 256 / 500, 4) +
                          Little(256, 2) + Little(4, 2) + Little(32, 2) + Little(500, 2) + Little(7, 2) + coefficients;
  const std::string head = "RIFF" + Little(0, 4) + "WAVEfmt " + Little(static_cast<std::uint32_t>(fmt.size()), 4) +
                           fmt + "data" + Little(0, 4);
  std::ofstream(file, std::ios::binary) << head;
  fs::resize_file(file, head.size() + std::uint64_t{7200} * 22050 / 500 * 256);
  return file.string();
}

// Work posted by the devices' threads, run by the bench's thread.
class PumpedQueue : public UiQueue {
 public:
  void Post(std::function<void()> work) override {
    {
      std::lock_guard lock(mutex_);
      work_.push_back(std::move(work));
    }
    posted_.notify_one();
  }
  // Runs what was posted, waiting up to `most` for something.
  void Pump(std::chrono::milliseconds most) {
    std::vector<std::function<void()>> ready;
    {
      std::unique_lock lock(mutex_);
      posted_.wait_for(lock, most, [this] { return !work_.empty(); });
      ready.swap(work_);
    }
    for (auto& work : ready) work();
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::vector<std::function<void()>> work_;
};

// A voice that notes when the first frames reach it.
class WatchedVoice : public AudioVoice {
 public:
  explicit WatchedVoice(AudioVoice& voice) : voice_(voice) {}
  std::size_t Write(const float* frames, std::size_t count) override {
    const std::size_t n = voice_.Write(frames, count);
    if (n > 0 && !written_.load()) {
      firstWrite_ = std::chrono::steady_clock::now();
      written_.store(true);
    }
    return n;
  }
  std::size_t Writable() const override { return voice_.Writable(); }
  std::size_t Queued() const override { return voice_.Queued(); }
  std::uint64_t PlayedFrames() const override { return voice_.PlayedFrames(); }
  void SetPaused(bool paused) override { voice_.SetPaused(paused); }
  void Clear() override {
    written_.store(false);
    voice_.Clear();
  }
  bool Written() const { return written_.load(); }
  std::chrono::steady_clock::time_point FirstWrite() const { return firstWrite_; }

 private:
  AudioVoice& voice_;
  std::atomic<bool> written_{false};
  std::chrono::steady_clock::time_point firstWrite_;
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_WavStartLatency(benchmark::State& state) {
  const std::string file =
      state.range(0) == 0 ? Fixture("court.wav", {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=3",
                                                  "-c:a", "pcm_s16le"})
      : state.range(0) == 1
          ? Fixture("long.wav",
                    {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=60", "-c:a", "adpcm_ima_wav"})
          : UntoldMsAdpcm();
  if (file.empty()) {
    state.SkipWithError("ffmpeg could not make the sound");
    return;
  }
  const SteadyClock clock;
  const auto output = OpenSdlAudioOutput(clock);
  const auto voice = output->MakeVoice();
  WatchedVoice watched(*voice);
  PumpedQueue queue;
  const MediaTranscript transcript;
  EndReports reports(queue, transcript);
  const AudioFormat format = output->Format();
  AudioDevice device(
      MediaDeviceId::Wav, [format](const std::string& name, std::string&) { return OpenSoundFile(name, format); },
      MakeStreamingEngine([&watched]() -> AudioVoice& { return watched; }, queue), reports, transcript,
      [format] { return format.sampleRate; });
  double toVoice = 0;
  double toMixer = 0;
  double openTime = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    device.Open(file);
    const auto opened = std::chrono::steady_clock::now();
    device.Play(false, false);
    openTime += Seconds(opened - start).count();
    while (!watched.Written()) std::this_thread::yield();
    while (watched.PlayedFrames() == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    const auto mixed = std::chrono::steady_clock::now();
    toVoice += Seconds(watched.FirstWrite() - start).count();
    toMixer += Seconds(mixed - start).count();
    state.SetIterationTime(Seconds(watched.FirstWrite() - start).count());
    device.Close();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["to_voice_ms"] = toVoice / n * 1000;
  state.counters["to_mixer_ms"] = toMixer / n * 1000;
  state.counters["open_ms"] = openTime / n * 1000;
}
BENCHMARK(BM_WavStartLatency)->Arg(0)->Arg(1)->Arg(2)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// A 30 s piece: four tracks of eighth notes at 120 a minute, chords on three
// channels and a drum track, notes from a fixed sequence.
std::string MidiPiece() {
  const auto variable = [](std::string& out, std::uint32_t value) {
    char bytes[4];
    int n = 0;
    do {
      bytes[n++] = static_cast<char>(value & 0x7F);
      value >>= 7;
    } while (value != 0);
    while (n-- > 0) out.push_back(static_cast<char>(bytes[n] | (n > 0 ? 0x80 : 0)));
  };
  const auto chunk = [](const std::string& id, const std::string& body) {
    const auto n = static_cast<std::uint32_t>(body.size());
    std::string out = id;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((n >> shift) & 0xFF));
    return out + body;
  };
  std::string file = chunk("MThd", std::string("\0\1\0\4\1\xE0", 6));  // type 1, 4 tracks, 480 a quarter
  std::uint32_t seed = 12345;
  const int programs[] = {0, 48, 32};
  for (int track = 0; track < 4; ++track) {
    const int channel = track == 3 ? 9 : track;
    std::string body;
    if (track < 3) {
      body += std::string("\0", 1) + static_cast<char>(0xC0 | channel) + static_cast<char>(programs[track]);
    }
    for (int step = 0; step < 120; ++step) {  // 120 eighths of 0.25 s
      std::vector<int> notes;
      const int count = track == 3 ? 1 : 3;
      for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245 + 12345;
        notes.push_back(track == 3 ? 35 + static_cast<int>((seed >> 16) % 12)
                                   : 48 + static_cast<int>((seed >> 16) % 24));
      }
      for (std::size_t i = 0; i < notes.size(); ++i) {
        variable(body, 0);
        body += static_cast<char>(0x90 | channel);
        body += static_cast<char>(notes[i]);
        body += static_cast<char>(90);
      }
      for (std::size_t i = 0; i < notes.size(); ++i) {
        variable(body, i == 0 ? 240 : 0);  // an eighth
        body += static_cast<char>(0x80 | channel);
        body += static_cast<char>(notes[i]);
        body += static_cast<char>(64);
      }
    }
    body += std::string("\0\xFF\x2F\0", 4);
    file += chunk("MTrk", body);
  }
  return file;
}

void BM_MidiRenderAgainstFluidsynth(benchmark::State& state) {
  const auto soundfont = FindGeneralMidiSoundfont(GeneralMidiSoundfontCandidates());
  if (!soundfont) {
    state.SkipWithError("no General MIDI soundfont");
    return;
  }
  const std::string midi = (Folder() / "morceau.mid").string();
  std::ofstream(midi, std::ios::binary) << MidiPiece();
  const std::string raw = (Folder() / "morceau.raw").string();
  constexpr AudioFormat kFormat{44100, 2};
  double ours = 0;
  double theirs = 0;
  std::uint64_t frames = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto source = OpenMidiFile(midi, MakeMidiSynth(*soundfont, kFormat));
    source->Seek(0);
    std::vector<float> buffer(4096 * 2);
    frames = 0;
    for (std::size_t n; (n = source->Read(buffer.data(), 4096)) > 0;) frames += n;
    const auto rendered = std::chrono::steady_clock::now();
    ours += Seconds(rendered - start).count();
    state.SetIterationTime(Seconds(rendered - start).count());
    const auto before = std::chrono::steady_clock::now();
    if (!Run({"fluidsynth", "-n", "-i", "-q", "-F", raw, "-r", "44100", "-T", "raw", *soundfont, midi})) {
      state.SkipWithError("fluidsynth -F did not run (scripts/install-deps installs it)");
      return;
    }
    theirs += Seconds(std::chrono::steady_clock::now() - before).count();
  }
  state.counters["audio_seconds"] = static_cast<double>(frames) / kFormat.sampleRate;
  state.counters["ours_s"] = ours / static_cast<double>(state.iterations());
  state.counters["fluidsynth_s"] = theirs / static_cast<double>(state.iterations());
  state.counters["speed_vs_fluidsynth"] = theirs / ours;
}
BENCHMARK(BM_MidiRenderAgainstFluidsynth)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoopingWavCpu(benchmark::State& state) {
  const std::string file = Fixture(
      "boucle.wav", {"-f", "lavfi", "-i", "sine=frequency=330:sample_rate=22050:duration=1", "-c:a", "pcm_s16le"});
  if (file.empty()) {
    state.SkipWithError("ffmpeg could not make the sound");
    return;
  }
  SteadyClock clock;
  auto queue = std::make_unique<PumpedQueue>();
  PumpedQueue& pump = *queue;
  const auto devices = MakeWindowMediaDevices(std::move(queue), clock);
  MediaDevice& wav = devices->Device(MediaDeviceId::Wav);
  int ends = 0;
  devices->SetEndReport([&](MediaDeviceId, MediaOutcome outcome) {
    if (outcome != MediaOutcome::Completed) return;
    ++ends;
    wav.Play(false, true);
  });
  for (auto _ : state) {
    wav.Open(file);
    wav.Play(false, true);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) pump.Pump(std::chrono::milliseconds(50));
    const double cpu = CpuSeconds() - cpuStart;
    const double wall = Seconds(std::chrono::steady_clock::now() - start).count();
    wav.Close();
    state.counters["cpu_percent"] = cpu / wall * 100.0;
    state.counters["loops"] = ends;
  }
  devices->SetEndReport(nullptr);
}
BENCHMARK(BM_LoopingWavCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace selvarune

int main(int argc, char** argv) {
  // Measured on SDL's dummy driver unless told otherwise: the same on every machine.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code error;
  std::filesystem::remove_all(selvarune::Folder(), error);
  return 0;
}
