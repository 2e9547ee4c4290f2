// The run's media layer is asked for at the first media need only, and its
// absence makes devices that refuse files, never a failed start.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/run/lazy_media_devices.h"
#include "app/run/run_options.h"
#include "app/run/sessions.h"
#include "model/arbo_file.h"
#include "platform/errors.h"
#include "platform/headless/unavailable_media.h"
#include "support/qt_modal_answers.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// Devices that keep what they were given.
class KeptDevices : public UnavailableMediaDevices {
 public:
  // Both setters store their argument and do nothing else, so a test can see what was handed on
  // and can call the report itself.
  void SetEndReport(EndReport report) override { report_ = std::move(report); }
  void SetRunWindow(RunWindow* window) override { window_ = window; }
  EndReport report_;
  RunWindow* window_ = nullptr;
};

TEST(LazyMediaDevices, MadeAtTheFirstDeviceAskedWithWhatTheyWereGivenBefore) {
  int made = 0;
  KeptDevices* kept = nullptr;
  std::ostringstream err;
  LazyMediaDevices devices(
      [&]() -> std::unique_ptr<MediaDevices> {
        ++made;
        auto fresh = std::make_unique<KeptDevices>();
        // Ownership goes to the lazy devices; this plain pointer stays usable as long as they
        // live.
        kept = fresh.get();
        return fresh;
      },
      err);
  int reports = 0;
  devices.SetEndReport([&reports](MediaDeviceId, MediaOutcome) { ++reports; });
  auto* window = reinterpret_cast<RunWindow*>(&reports);  // only passed on, never used
  devices.SetRunWindow(window);
  EXPECT_FALSE(devices.Made());
  EXPECT_EQ(made, 0);

  // The first call makes the devices and the second must find them already there, hence a count of
  // 1 for two different devices.
  devices.Device(MediaDeviceId::Wav);
  devices.Device(MediaDeviceId::Cd);
  EXPECT_TRUE(devices.Made());
  ASSERT_EQ(made, 1);
  EXPECT_EQ(kept->window_, window);
  ASSERT_TRUE(kept->report_);
  // Calling the report kept by the inner devices must reach the counter given before they existed.
  kept->report_(MediaDeviceId::Wav, MediaOutcome::Completed);
  EXPECT_EQ(reports, 1);
  devices.SetRunWindow(nullptr);  // from now on straight to the devices
  EXPECT_EQ(kept->window_, nullptr);
  EXPECT_TRUE(err.str().empty());
}

TEST(LazyMediaDevices, WithoutTheMediaLayerEveryFileIsRefusedAndTheReasonTold) {
  std::ostringstream err;
  // The maker's exception must not leave Device(): its text goes to the error stream, and the
  // device that comes back refuses the file with a MediaError of its own.
  LazyMediaDevices devices([]() -> std::unique_ptr<MediaDevices> { throw ArboError("Le module manque"); }, err);
  try {
    devices.Device(MediaDeviceId::Wav).Open("SONS\\A.WAV");
    ADD_FAILURE() << "the file was taken";
  } catch (const MediaError& error) {
    EXPECT_EQ(error.Number(), UnavailableMediaDevice::kErrorNumber);
  }
  EXPECT_EQ(err.str(), "selvarune-run: Le module manque\n");
}

class MediaLayerNeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // RunInWindow creates widgets, and Qt needs its application object before the first of them.
    testing::TestApplication();
    // The process number keeps test processes that run at the same time out of each other's
    // folder.
    folder = fs::path(::testing::TempDir()) / ("media_need_" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // A source that counts how often the layer is asked for.
  RunMediaSource Counting() {
    // The source refers to the fixture through `this`, so it must not outlive the test that asked
    // for it.
    return [this]() -> const RunMedia& {
      ++asked;
      return LinkedRunMedia();
    };
  }

  fs::path folder;
  int asked = 0;
};

TEST_F(MediaLayerNeedTest, OnlyARunThatPlaysMediaAsksForTheLayer) {
  struct Case {
    const char* name;
    std::vector<ShortString> lines;
    bool needsMedia;
  };
  // The second script names a file that does not exist, and the third plays nothing but reads
  // WAVDRV in an expression; both need the layer.
  const Case cases[] = {
      {"no media", {"DefArbo(64,48,A,Essai,0)", "[A]", "Init:", "Curseur(3)", "End(3)"}, false},
      {"sound", {"DefArbo(64,48,A,Essai,0)", "[A]", "Init:", "WAV(ABSENT.WAV,0)", "End(3)"}, true},
      {"built-in", {"DefArbo(64,48,A,Essai,0)", "DefVar(W=0)", "[A]", "Init:", "ReDefVar(W=WAVDRV)", "End(3)"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path arbo = folder / (std::string(c.name) + ".arb");
    WriteArboFile(arbo, c.lines);
    RunOptions options;
    options.arbo = arbo.string();
    options.headless = true;
    std::ostringstream out, err;
    asked = 0;
    // The 3 comes from End(3), so it proves that the script ran to its end, even past the absent
    // sound.
    EXPECT_EQ(RunHeadless(options, "selvarune-run", out, err, Counting()), 3) << err.str();
    // How often the layer is asked for is left open; what counts is whether it was asked for at
    // all.
    EXPECT_EQ(asked > 0, c.needsMedia) << out.str();
  }
  // The window asks no sooner.
  const fs::path arbo = folder / "window.arb";
  // End(4) in Init closes the window run by itself, so no input has to be sent.
  WriteArboFile(arbo, {"DefArbo(64,48,A,Essai,0)", "[A]", "Init:", "End(4)"});
  RunOptions options;
  options.arbo = arbo.string();
  std::ostringstream out, err;
  asked = 0;
  EXPECT_EQ(RunInWindow(options, "selvarune-run", out, err, Counting()), 4) << err.str();
  EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace selvarune
