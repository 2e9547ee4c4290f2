// The video device's decoding and its cost while a video plays.
//
// Targets, read from the figures of one run:
//   BM_Cinepak640x480AgainstFfmpeg: a 640 x 480 Cinepak AVI of 300 pictures
//   decoded through the worker's queue into our pixels, every picture asked
//   for in turn; the counter ratio (ffmpeg's time for `ffmpeg -i F -f null -`
//   on the same file, best of three, over ours) at least 0.8;
//   BM_Qt320x240VideoCpu: the counter cpu_percent of the process while a
//   320 x 240 Cinepak video with sound plays for 5 seconds in the run window
//   (offscreen, SDL's dummy sound driver) under 20 % of one core.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/media/video_decoder.h"
#include "platform/media/video_stream.h"

#ifdef SELVARUNE_BENCH_QT
#include <QApplication>
#include <QTimer>

#include "platform/desktop/steady_clock.h"
#include "platform/media/media_device_set.h"
#include "platform/qt/qt_run_window.h"
#include "platform/qt/qt_ui_queue.h"
#endif

extern char** environ;

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using Wall = std::chrono::steady_clock;

// The videos are kept there from one run to the next: encoding them takes long.
fs::path Folder() {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / ("selvarune_bench_video_" + std::to_string(::getuid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

// Runs a program with its arguments, no shell in between, its error output
// into `errors` when given; its exit code.
int Run(const std::vector<std::string>& arguments, const fs::path& errors = {}) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!errors.empty())
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The real time ffmpeg's -benchmark says its work took, without its start; 0 when it did not say.
double FfmpegOwnSeconds(const fs::path& errors) {
  std::ifstream in(errors);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find("rtime=");
    if (line.rfind("bench: utime=", 0) == 0 && at != std::string::npos) return std::atof(line.c_str() + at + 6);
  }
  return 0;
}

// A Cinepak AVI of `seconds` at 15 pictures a second: one second of ffmpeg's
// moving test picture (the encoder is slow), repeated by stream copy.
fs::path Cinepak(const std::string& size, int seconds, bool sound) {
  const fs::path once = Folder() / ("once_" + size + ".avi");
  const fs::path file = Folder() / ("cinepak_" + size + "_" + std::to_string(seconds) + (sound ? "s" : "") + ".avi");
  if (fs::exists(file)) return file;
  if (!fs::exists(once) && Run({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                                "testsrc2=size=" + size + ":rate=15:duration=1", "-c:v", "cinepak",
                                "-max_extra_cb_iterations", "0", once.string()}) != 0)
    return {};
  std::vector<std::string> copy = {"ffmpeg", "-v", "error", "-y", "-stream_loop", std::to_string(seconds - 1),
                                   "-i", once.string()};
  if (sound) {
    copy.insert(copy.end(), {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=" +
                                                      std::to_string(seconds), "-c:a", "pcm_s16le"});
  }
  copy.insert(copy.end(), {"-c:v", "copy", file.string()});
  return Run(copy) == 0 ? file : fs::path();
}

double SecondsSince(Wall::time_point start) { return std::chrono::duration<double>(Wall::now() - start).count(); }

void BM_Cinepak640x480AgainstFfmpeg(benchmark::State& state) {
  const fs::path file = Cinepak("640x480", 20, false);
  if (file.empty()) {
    state.SkipWithError("ffmpeg could not make the video");
    return;
  }
  double ffmpeg = 1e9;
  double ffmpegOwn = 1e9;
  const fs::path errors = Folder() / "ffmpeg_errors.txt";
  for (int i = 0; i < 3; ++i) {
    const Wall::time_point start = Wall::now();
    Run({"ffmpeg", "-benchmark", "-i", file.string(), "-f", "null", "-"}, errors);
    ffmpeg = std::min(ffmpeg, SecondsSince(start));
    ffmpegOwn = std::min(ffmpegOwn, FfmpegOwnSeconds(errors));
  }
  double ours = 1e9;
  std::int64_t pictures = 0;
  for (auto _ : state) {
    const Wall::time_point start = Wall::now();
    VideoOpenFailure failure{VideoOpenFailure::Kind::Unreadable, {}};
    auto decoder = VideoDecoder::Open(file.string(), &failure);
    if (!decoder) {
      state.SkipWithError("the video does not open");
      return;
    }
    VideoStream stream(std::move(decoder));
    pictures = 0;
    std::shared_ptr<const Bitmap> last;
    // Every picture's time at 15 a second, each waited for.
    for (std::int64_t time = 0; time < 20000; time += 66) {
      const auto picture = stream.FrameAt(time, true);
      if (picture != last) ++pictures;
      last = picture;
      benchmark::DoNotOptimize(picture);
    }
    ours = std::min(ours, SecondsSince(start));
  }
  state.counters["pictures"] = static_cast<double>(pictures);
  state.counters["ffmpeg_ms"] = ffmpeg * 1000;
  state.counters["ours_ms"] = ours * 1000;
  state.counters["ratio"] = ffmpeg / ours;
  // Against ffmpeg's own figure for its decoding, its start left out: stricter.
  state.counters["ffmpeg_own_ms"] = ffmpegOwn * 1000;
  state.counters["ratio_own"] = ffmpegOwn / ours;
}
BENCHMARK(BM_Cinepak640x480AgainstFfmpeg)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same decoding on one thread, without the worker's queue: what the queue
// costs; with argument 0 the pictures are not converted to our pixels, what
// the colour conversion costs.
void BM_Cinepak640x480DecoderAlone(benchmark::State& state) {
  const fs::path file = Cinepak("640x480", 20, false);
  const bool converted = state.range(0) != 0;
  for (auto _ : state) {
    auto decoder = VideoDecoder::Open(file.string(), nullptr);
    if (!decoder) {
      state.SkipWithError("the video does not open");
      return;
    }
    Bitmap picture;
    VideoFrame frame;
    while (decoder->Next(frame)) {
      if (converted) decoder->Picture(picture);
    }
    benchmark::DoNotOptimize(picture.Data());
  }
}
BENCHMARK(BM_Cinepak640x480DecoderAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef SELVARUNE_BENCH_QT
// Plays the video to its end in a run window and reports the process's CPU over that time.
class VideoRun : public RunEvents {
 public:
  VideoRun(QtRunWindow& window, MediaDevice& video, std::string file)
      : window_(window), video_(video), file_(std::move(file)) {}
  void Activated() override {
    window_.SetFrame(false, {0, 0, 400, 300});
    window_.Surface().Resize(400, 300);
    picture_ = Bitmap(400, 300);
    video_.Open(file_);
    video_.ShowVideo(40, 30);
    video_.Play(false, true);
  }
  void Closed() override {}
  void MouseMoved(int, int) override {}
  void MousePressed(MouseButton) override {}
  void MouseReleased(MouseButton) override {}
  void Clicked() override {}
  void DoubleClicked() override {}
  void CharacterTyped(unsigned char) override {}
  void KeyPressed(int, KeyShifts) override {}
  void TimerTicked() override {}
  void MediaReported(MediaDeviceId, MediaOutcome) override { modal_ = kModalOk; }
  int ModalResult() const override { return modal_; }
  const Bitmap& Picture() const override { return picture_; }

 private:
  QtRunWindow& window_;
  MediaDevice& video_;
  std::string file_;
  Bitmap picture_;
  int modal_ = kModalNone;
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_Qt320x240VideoCpu(benchmark::State& state) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  static int argc = 1;
  static char name[] = "bench_video";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  const fs::path file = Cinepak("320x240", 5, true);
  if (file.empty()) {
    state.SkipWithError("ffmpeg could not make the video");
    return;
  }
  double percent = 0;
  for (auto _ : state) {
    SteadyClock clock;
    auto media = MakeWindowMediaDevices(std::make_unique<QtUiQueue>(), clock);
    QtRunWindow window(*media);
    VideoRun run(window, media->Device(MediaDeviceId::Avi), file.string());
    const double cpu = CpuSeconds();
    const Wall::time_point start = Wall::now();
    window.RunModal(run);
    percent = 100 * (CpuSeconds() - cpu) / SecondsSince(start);
  }
  state.counters["cpu_percent"] = percent;
}
BENCHMARK(BM_Qt320x240VideoCpu)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace
}  // namespace selvarune

BENCHMARK_MAIN();
