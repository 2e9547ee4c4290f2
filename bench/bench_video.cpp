// The video device's decoding and its cost while a video plays.
//
// Targets, read from the figures of one run:
//   BM_DecodeAgainstFfmpeg/<codec>: every codec of the old files (Cinepak,
//   Video 1, QuickTime Animation, RPZA, SMC, Motion JPEG, raw), 300 pictures
//   at 640 x 480, decoded and converted into our pixels on one thread; the
//   counter ratio (ffmpeg's own time for `ffmpeg -benchmark -i F -f null -`,
//   its start left out, best of five runs taking turns with ours, over ours)
//   at least 0.9, and
//   cpu_ratio (the same with processor times) too;
//   BM_YuvConversion/<converter>: one 640 x 480 Motion JPEG picture (4:2:0,
//   full range) into our pixels by our loop and by libswscale set up as the
//   decoder set it up before, which tells which of the two the decoder should use;
//   BM_Cinepak640x480AgainstFfmpeg: the same through the worker's queue, every
//   picture asked for in turn, ratio at least 0.8 (BM_Smc640x480ThroughTheQueue
//   tells the same for SMC);
//   BM_Qt320x240VideoCpu: the counter cpu_percent of the process while a
//   320 x 240 Cinepak video with sound plays for 5 seconds in the run window
//   (offscreen, SDL's dummy sound driver) under 20 % of one core.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "platform/media/video_decoder.h"
#include "platform/media/video_stream.h"
#include "platform/media/yuv_pictures.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#ifdef SELVARUNE_BENCH_QT
#include <QApplication>
#include <QTimer>

#include "platform/desktop/steady_clock.h"
#include "platform/media/media_device_set.h"
#include "platform/qt/qt_run_window.h"
#include "platform/qt/qt_ui_queue.h"
#endif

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

int Run(const std::vector<std::string>& arguments, const fs::path& errors = {}) {
  return RunQuietly(arguments, errors.string());
}

// What ffmpeg's -benchmark says its work took, without its start: the real
// time (rtime) and the processor time (utime + stime); zeros when it did not say.
struct FfmpegTimes {
  double real = 0;
  double cpu = 0;
};

FfmpegTimes FfmpegOwnTimes(const fs::path& errors) {
  std::ifstream in(errors);
  const auto seconds = [](const std::string& line, const char* name) {
    const auto at = line.find(name);
    return at == std::string::npos ? 0.0 : std::atof(line.c_str() + at + std::strlen(name));
  };
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("bench: utime=", 0) == 0)
      return {seconds(line, "rtime="), seconds(line, "utime=") + seconds(line, "stime=")};
  }
  return {};
}

// `seconds` of ffmpeg's moving test picture at 15 pictures a second in one
// codec: one second encoded (some encoders are slow), repeated by stream copy.
struct Codec {
  const char* name;
  const char* container;
  std::vector<std::string> encoding;  // ffmpeg's output options
};

const std::vector<Codec>& Codecs() {
  static const std::vector<Codec> codecs = {
      {"cinepak", "avi", {"-c:v", "cinepak", "-max_extra_cb_iterations", "0"}},
      {"msvideo1", "avi", {"-c:v", "msvideo1"}},
      {"qtrle", "mov", {"-c:v", "qtrle"}},
      {"rpza", "mov", {"-c:v", "rpza"}},
      {"smc", "mov", {"-c:v", "smc"}},
      {"mjpeg", "avi", {"-c:v", "mjpeg", "-q:v", "3"}},
      {"rawvideo", "avi", {"-c:v", "rawvideo", "-pix_fmt", "bgr24"}},
  };
  return codecs;
}

fs::path Video(const Codec& codec, const std::string& size, int seconds, bool sound) {
  const std::string stem = std::string(codec.name) + "_" + size;
  const fs::path once = Folder() / ("once_" + stem + "." + codec.container);
  const fs::path file = Folder() / (stem + "_" + std::to_string(seconds) + (sound ? "s" : "") + "." + codec.container);
  if (fs::exists(file)) return file;
  std::vector<std::string> encode = {
      "ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=15:duration=1", "-g", "15"};
  encode.insert(encode.end(), codec.encoding.begin(), codec.encoding.end());
  encode.push_back(once.string());
  if (!fs::exists(once) && Run(encode) != 0) return {};
  std::vector<std::string> copy = {"ffmpeg", "-v",         "error", "-y", "-stream_loop", std::to_string(seconds - 1),
                                   "-i",     once.string()};
  if (sound) {
    copy.insert(copy.end(),
                {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=" + std::to_string(seconds),
                 "-c:a", "pcm_s16le"});
  }
  copy.insert(copy.end(), {"-c:v", "copy", file.string()});
  return Run(copy) == 0 ? file : fs::path();
}

const Codec& NamedCodec(std::string_view name) {
  return *std::find_if(Codecs().begin(), Codecs().end(), [name](const Codec& codec) { return codec.name == name; });
}

fs::path Cinepak(const std::string& size, int seconds, bool sound) {
  return Video(NamedCodec("cinepak"), size, seconds, sound);
}

double SecondsSince(Wall::time_point start) { return std::chrono::duration<double>(Wall::now() - start).count(); }

// ffmpeg's own times for decoding the whole file, the best of `runs`.
// The folder is shared by every run of the bench: the report is this process's own.
FfmpegTimes FfmpegDecodeTimes(const fs::path& file, int runs = 3) {
  const fs::path errors = Folder() / ("ffmpeg_errors_" + std::to_string(::getpid()) + ".txt");
  FfmpegTimes best{1e9, 1e9};
  for (int i = 0; i < runs; ++i) {
    Run({"ffmpeg", "-benchmark", "-i", file.string(), "-f", "null", "-"}, errors);
    const FfmpegTimes times = FfmpegOwnTimes(errors);
    best = {std::min(best.real, times.real), std::min(best.cpu, times.cpu)};
  }
  fs::remove(errors);
  return best;
}

// The processor time of this process so far.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Every picture through the worker's queue, as a play asks for them.
void QueueAgainstFfmpeg(benchmark::State& state, const fs::path& file) {
  if (file.empty()) {
    state.SkipWithError("ffmpeg could not make the video");
    return;
  }
  const double ffmpeg = FfmpegDecodeTimes(file).real;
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
}

void BM_Cinepak640x480AgainstFfmpeg(benchmark::State& state) {
  QueueAgainstFfmpeg(state, Cinepak("640x480", 20, false));
}
BENCHMARK(BM_Cinepak640x480AgainstFfmpeg)->Unit(benchmark::kMillisecond)->Iterations(3);

// A palette codec, whose pictures are updated in the queue's own bitmaps.
void BM_Smc640x480ThroughTheQueue(benchmark::State& state) {
  QueueAgainstFfmpeg(state, Video(NamedCodec("smc"), "640x480", 20, false));
}
BENCHMARK(BM_Smc640x480ThroughTheQueue)->Unit(benchmark::kMillisecond)->Iterations(3);

// Decoding and converting every picture on one thread, against ffmpeg's own
// decoding of the same file; with `converted` false the pictures are only
// decoded, which tells what the colour conversion costs (raw AVI pictures
// read from the file are read only when converted: nothing is left then).
void DecodeAgainstFfmpeg(benchmark::State& state, const Codec& codec, bool converted) {
  const fs::path file = Video(codec, "640x480", 20, false);
  if (file.empty()) {
    state.SkipWithError("ffmpeg could not make the video");
    return;
  }
  FfmpegTimes ffmpeg{1e9, 1e9};
  double ours = 1e9;
  double oursCpu = 1e9;
  double open = 1e9;
  std::int64_t pictures = 0;
  for (auto _ : state) {
    // ffmpeg's runs and ours take turns, so that the other work of a busy
    // machine weighs on both alike; the best of each is kept.
    state.PauseTiming();
    const FfmpegTimes once = FfmpegDecodeTimes(file, 1);
    ffmpeg = {std::min(ffmpeg.real, once.real), std::min(ffmpeg.cpu, once.cpu)};
    state.ResumeTiming();
    const Wall::time_point opening = Wall::now();
    auto decoder = VideoDecoder::Open(file.string(), nullptr);
    if (!decoder) {
      state.SkipWithError("the video does not open");
      return;
    }
    open = std::min(open, SecondsSince(opening));
    const Wall::time_point start = Wall::now();
    const double cpu = CpuSeconds();
    Bitmap picture;
    VideoFrame frame;
    pictures = 0;
    while (decoder->Next(frame)) {
      if (converted) decoder->Picture(picture, 0);
      ++pictures;
    }
    benchmark::DoNotOptimize(picture.Data());
    ours = std::min(ours, SecondsSince(start));
    oursCpu = std::min(oursCpu, CpuSeconds() - cpu);
  }
  state.counters["pictures"] = static_cast<double>(pictures);
  state.counters["ffmpeg_ms"] = ffmpeg.real * 1000;
  state.counters["ours_ms"] = ours * 1000;
  state.counters["open_ms"] = open * 1000;
  state.counters["ratio"] = ffmpeg.real / ours;
  // The same with processor times, which a loaded machine disturbs less.
  state.counters["cpu_ratio"] = ffmpeg.cpu / oursCpu;
}

const bool kRegistered = [] {
  for (const Codec& codec : Codecs()) {
    benchmark::RegisterBenchmark((std::string("BM_DecodeAgainstFfmpeg/") + codec.name).c_str(),
                                 [&codec](benchmark::State& state) { DecodeAgainstFfmpeg(state, codec, true); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark((std::string("BM_DecodeOnly/") + codec.name).c_str(),
                                 [&codec](benchmark::State& state) { DecodeAgainstFfmpeg(state, codec, false); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  }
  return true;
}();

// A 640 x 480 picture of Motion JPEG's usual kind, every sample different.
struct YuvPicture {
  YuvPicture() : luma(640 * 480), u(320 * 240), v(320 * 240) {
    for (std::size_t i = 0; i < luma.size(); ++i) luma[i] = static_cast<std::uint8_t>(i * 7 + i / 640);
    for (std::size_t i = 0; i < u.size(); ++i) {
      u[i] = static_cast<std::uint8_t>(i * 3);
      v[i] = static_cast<std::uint8_t>(i * 5 + 1);
    }
    frame.format = AV_PIX_FMT_YUVJ420P;
    frame.width = 640;
    frame.height = 480;
    frame.data[0] = luma.data();
    frame.data[1] = u.data();
    frame.data[2] = v.data();
    frame.linesize[0] = 640;
    frame.linesize[1] = frame.linesize[2] = 320;
  }
  std::vector<std::uint8_t> luma, u, v;
  AVFrame frame{};
};

void BM_YuvConversion(benchmark::State& state, bool ours) {
  YuvPicture yuv;
  Bitmap picture(640, 480);
  SwsContext* scaler =
      sws_getContext(640, 480, AV_PIX_FMT_YUV420P, 640, 480, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
  const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
  sws_setColorspaceDetails(scaler, coefficients, 1, coefficients, 1, 0, 1 << 16, 1 << 16);
  std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(picture.Data()), nullptr, nullptr, nullptr};
  int strides[4] = {640 * 4, 0, 0, 0};
  if (ours && !ConvertYuvPicture(yuv.frame, picture)) {
    state.SkipWithError("no AVX2: libswscale converts");
    sws_freeContext(scaler);
    return;
  }
  for (auto _ : state) {
    if (ours) {
      ConvertYuvPicture(yuv.frame, picture);
    } else {
      sws_scale(scaler, yuv.frame.data, yuv.frame.linesize, 0, 480, planes, strides);
    }
    benchmark::DoNotOptimize(picture.Data());
  }
  sws_freeContext(scaler);
}
BENCHMARK_CAPTURE(BM_YuvConversion, ours, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_YuvConversion, libswscale, false)->Unit(benchmark::kMicrosecond);

#ifdef SELVARUNE_BENCH_QT
// Plays the video to its end in a run window and reports the process's CPU over that time.
class VideoRun : public IdleRunEvents {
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
  void MediaReported(MediaDeviceId, MediaOutcome) override { EndModal(); }
  const Bitmap& Picture() const override { return picture_; }

 private:
  QtRunWindow& window_;
  MediaDevice& video_;
  std::string file_;
  Bitmap picture_;
};

void BM_Qt320x240VideoCpu(benchmark::State& state) {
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

// The Qt application lives in main, so that it goes before the exit handlers
// that would otherwise destroy it after the libraries it needs.
int main(int argc, char** argv) {
#ifdef SELVARUNE_BENCH_QT
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  int qtArgc = 1;
  char name[] = "bench_video";
  char* qtArgv[] = {name, nullptr};
  QApplication application(qtArgc, qtArgv);
#endif
  return selvarune::RunBenchmarks(argc, argv);
}
