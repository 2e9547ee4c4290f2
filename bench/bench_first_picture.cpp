// The window player's start: from the program's launch to its first picture
// on the screen, against ImageMagick's `display` showing the same BMP.
//
// Target, read from the figures of one run: BM_FirstPictureAgainstDisplay's
// counter ours_over_display (the best of five launches of selvarune-run on a
// 640 x 480 BMP over the best of five of `display`, launches interleaved) at
// most 1.3.
// Both are timed alike, on a private Xvfb screen: from the launch until the
// picture's colour is on the screen under its centre, read back from the X
// server every 0.2 ms; the program is then ended. Skipped, saying why, where
// Xvfb or `display` (package imagemagick) is missing.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "model/arbo_file.h"

// After our own headers: Xlib's macros (Always, None...) would change them.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace selvarune {
namespace {

namespace fs = std::filesystem;
using Wall = std::chrono::steady_clock;

constexpr std::uint32_t kColour = 0x123456;  // the picture, every pixel
constexpr int kWidth = 640;
constexpr int kHeight = 480;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    if (::access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

void WriteBmp(const fs::path& file) {
  const std::uint32_t row = kWidth * 3;
  const std::uint32_t pixels = row * kHeight;
  std::vector<unsigned char> bytes(54 + pixels);
  const auto put = [&bytes](std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, 54 + pixels, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, kWidth, 4);
  put(22, kHeight, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, pixels, 4);
  for (std::uint32_t i = 0; i < pixels; i += 3) put(54 + i, kColour, 3);  // blue, green, red
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void End(pid_t child) {
  if (child <= 0) return;
  ::kill(child, SIGTERM);
  ::waitpid(child, nullptr, 0);
}

// A private X server: its display number comes back through a pipe.
struct Screen {
  pid_t server = -1;
  std::string name;
  Display* display = nullptr;

  Screen() {
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    server = StartQuietly(
        {"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ::close(pipe[1]);
    char number[32] = {};
    const ssize_t got = ::read(pipe[0], number, sizeof number - 1);
    ::close(pipe[0]);
    if (got <= 0) return;
    name = ":" + std::string(number, static_cast<std::size_t>(got - (number[got - 1] == '\n' ? 1 : 0)));
    display = XOpenDisplay(name.c_str());
  }
  ~Screen() {
    if (display != nullptr) XCloseDisplay(display);
    End(server);
  }

  bool ShowsThePicture() const {
    const Window root = DefaultRootWindow(display);
    XImage* image = XGetImage(display, root, 512, 384, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel == kColour;
  }

  // Milliseconds from the launch to the picture on the screen; -1 when it
  // never came within 10 s.
  double FirstPicture(const std::vector<std::string>& arguments, char** environment) const {
    const Wall::time_point start = Wall::now();
    const pid_t child = StartQuietly(arguments, {}, environment);
    double shown = -1;
    while (child > 0 && Wall::now() - start < std::chrono::seconds(10)) {
      if (ShowsThePicture()) {
        shown = std::chrono::duration<double, std::milli>(Wall::now() - start).count();
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    End(child);
    // The next launch starts on a black screen.
    XClearWindow(display, DefaultRootWindow(display));
    XSync(display, False);
    return shown;
  }
};

void BM_FirstPictureAgainstDisplay(benchmark::State& state) {
  for (const char* program : {"Xvfb", "display"}) {
    if (!OnPath(program)) {
      state.SkipWithError(
          (std::string(program) + " is not installed (packages xvfb, imagemagick): no reference").c_str());
      return;
    }
  }
  const Screen screen;
  if (screen.display == nullptr) {
    state.SkipWithError("Xvfb did not start");
    return;
  }
  const fs::path folder = fs::temp_directory_path() / ("selvarune-bench-first-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  WriteBmp(folder / "PICTURE.BMP");
  WriteArboFile(folder / "first.arb", {"DefArbo(640,480,A,Picture,0)", "[A]", "Init:", "BMP(0,0,PICTURE.BMP,0)"});
  // The screen and a runtime folder of its own; everything else as it is.
  std::vector<std::string> variables = {"DISPLAY=" + screen.name, "XDG_RUNTIME_DIR=" + folder.string()};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    if (text.rfind("DISPLAY=", 0) != 0 && text.rfind("XDG_RUNTIME_DIR=", 0) != 0 && text.rfind("QT_QPA_", 0) != 0)
      variables.push_back(text);
  }
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  fs::permissions(folder, fs::perms::owner_all);

  double ours = 1e9;
  double reference = 1e9;
  for (auto _ : state) {
    for (int launch = 0; launch < 5; ++launch) {
      // Centred on the screen, as the player's window is.
      const double shown = screen.FirstPicture({"display", "-geometry", "+192+144", (folder / "PICTURE.BMP").string()},
                                               environment.data());
      const double played =
          screen.FirstPicture({SELVARUNE_RUN_PROGRAM, "--arbo", (folder / "first.arb").string()}, environment.data());
      if (shown < 0 || played < 0) {
        state.SkipWithError(shown < 0 ? "display showed nothing" : "selvarune-run showed nothing");
        break;
      }
      reference = std::min(reference, shown);
      ours = std::min(ours, played);
    }
  }
  fs::remove_all(folder);
  state.counters["display_ms"] = reference;
  state.counters["ours_ms"] = ours;
  state.counters["ours_over_display"] = ours / reference;
}
BENCHMARK(BM_FirstPictureAgainstDisplay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace selvarune

int main(int argc, char** argv) { return selvarune::RunBenchmarks(argc, argv); }
