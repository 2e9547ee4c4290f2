// The web player in real browsers: an arbo exported by selvarune-arb
// export-web, played through the page's test hook with the headless event
// lines, tells what the desktop's headless run tells, and its screenshots are
// the desktop's pixel for pixel. Skipped where no browser is installed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/arbo_file.h"
#include "publish/web_export.h"
#include "support/bmp_writer.h"
#include "support/program_run.h"
#include "support/test_folder.h"
#include "support/video_fixtures.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

fs::path SourceDir() { return std::getenv("SELVARUNE_SOURCE_DIR"); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

class WebPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing::FreshTestFolder("web_player"); }
  void TearDown() override { fs::remove_all(folder); }

  static void RequireBrowser(const fs::path& browser) {
    if (!fs::exists(browser)) GTEST_SKIP() << browser << " is not installed: the web player is not tried in it";
    if (!fs::exists("/usr/bin/node")) GTEST_SKIP() << "node is not installed: no browser can be driven";
  }

  testing::ProgramOutcome Export(const fs::path& arbo, const fs::path& out, bool singleFile = false) {
    std::vector<std::string> arguments{"export-web", arbo.string(), out.string()};
    if (singleFile) arguments.push_back("--single-file");
    return testing::RunProgram(testing::BuiltProgram("selvarune-arb"), arguments, environment);
  }

  // The desktop's headless transcript, its screenshots written as `name` into `shots`.
  std::string DesktopRun(const fs::path& arbo, const std::string& events, const fs::path& shots) {
    fs::create_directories(shots);
    std::ofstream(shots / "events.txt") << events;
    const auto outcome = testing::RunProgram(
        testing::BuiltProgram("selvarune-run"),
        {"--headless", "--arbo", fs::absolute(arbo).string(), "--events", (shots / "events.txt").string()}, environment,
        120);
    // The page's files lie under /arbo/ where the desktop's lie in the arbo's folder.
    return Replaced(outcome.out, fs::weakly_canonical(fs::absolute(arbo).parent_path()).string() + "/", "/arbo/");
  }

  // The page's transcript; its screenshots land in `shots`.
  std::string BrowserRun(const fs::path& browser, const fs::path& exported, const std::string& events,
                         const fs::path& shots) {
    std::ofstream(folder / "page-events.txt") << events;
    const auto outcome = testing::RunProgram("/usr/bin/node",
                                             {(SourceDir() / "tests/web/run_in_browser.mjs").string(), browser.string(),
                                              exported.string(), (folder / "page-events.txt").string(), shots.string()},
                                             {}, 180);
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    return testing::FileBytes(shots / "transcript.txt");
  }

  // Exports, plays on the desktop and in the browser, and compares; returns the page's transcript.
  std::string PlayBoth(const fs::path& browser, const fs::path& arbo, const std::string& events,
                       const std::vector<std::string>& screenshots = {}, bool singleFile = false) {
    const fs::path exported = folder / "export";
    const auto exportOutcome = Export(arbo, exported, singleFile);
    EXPECT_EQ(exportOutcome.code, 0) << exportOutcome.out << exportOutcome.err;
    const fs::path desktopShots = folder / "desktop";
    const std::string desktop = DesktopRun(arbo, Replaced(events, "SHOTS/", desktopShots.string() + "/"), desktopShots);
    const std::string page = BrowserRun(browser, exported, Replaced(events, "SHOTS/", ""), folder / "page");
    EXPECT_EQ(page, desktop);
    EXPECT_NE(page.find("END: "), std::string::npos);
    for (const std::string& shot : screenshots) {
      const std::string desktopPng = testing::FileBytes(desktopShots / shot);
      EXPECT_FALSE(desktopPng.empty()) << shot;
      // One PNG writer on both sides: equal bytes are equal pixels.
      EXPECT_TRUE(testing::FileBytes(folder / "page" / shot) == desktopPng) << shot << " differs";
    }
    return page;
  }

  // Pictures, effects, a box answered, keys, timer ticks and variables.
  fs::path PicturesArbo() {
    testing::BmpLayout layout;
    layout.width = 40;
    layout.height = 30;
    layout.bits = 8;
    layout.palette = {0xFFFF0000u, 0xFF0000FFu, 0xFF00FF00u};
    fs::create_directories(folder / "arbo" / "Images");
    std::ofstream(folder / "arbo" / "Images" / "damier.bmp", std::ios::binary)
        << testing::WriteBmp(layout, [](int x, int y) { return static_cast<unsigned>((x / 8 + y / 8) % 3); });
    const fs::path arbo = folder / "arbo" / "essai.arb";
    WriteArboFile(arbo, {
                            "DefArbo(200,120,A,Essai web,0)",
                            "DefVar(X=0)",
                            "DefVar(T=0)",
                            "[A]",
                            "Init:",
                            "BMP(10,5,IMAGES\\DAMIER.BMP,16900)",
                            "BMP(100,40,images\\Damier.Bmp,1)",
                            "Glob:",
                            "si Clavier(97) BMP(0,0,IMAGES\\DAMIER.BMP,20)",
                            "si Clavier(97) ReDefVar(X=X+1)",
                            "si Every(2) ReDefVar(T=T+1)",
                            "si Clavier(98) Goto(B)",
                            "[B]",
                            "Init:",
                            "BMP(50,50,IMAGES\\DAMIER.BMP,7)",
                        });
    return arbo;
  }

  fs::path folder;
  std::vector<std::string> environment;  // for the export and the desktop's run
};

const std::string kPictureEvents =
    "wait 500\nscreenshot SHOTS/start.png\nkey 97\nwait 2000\nvars\nkey 97\nscreenshot SHOTS/after.png\n"
    "tick 3\nvars\nkey 98\nwait 1500\npicture SHOTS/b.png\nvars\n";

TEST_F(WebPlayerTest, DemoPlaysInChromiumAsOnTheDesktop) {
  RequireBrowser("/usr/bin/chromium");
  PlayBoth("/usr/bin/chromium", SourceDir() / "examples/demo/demo.arb",
           testing::FileBytes(SourceDir() / "examples/demo/demo-run.txt"));
}

TEST_F(WebPlayerTest, DemoPlaysInFirefoxAsOnTheDesktop) {
  RequireBrowser("/usr/bin/firefox-esr");
  PlayBoth("/usr/bin/firefox-esr", SourceDir() / "examples/demo/demo.arb",
           testing::FileBytes(SourceDir() / "examples/demo/demo-run.txt"));
}

TEST_F(WebPlayerTest, PicturesEffectsKeysAndTicksGiveTheDesktopsPixels) {
  RequireBrowser("/usr/bin/chromium");
  PlayBoth("/usr/bin/chromium", PicturesArbo(), kPictureEvents, {"start.png", "after.png", "b.png"});
}

// Sound, blocking plays, end reports and CD tracks (from SELVARUNE_CD at the
// export) end when they end on the desktop.
TEST_F(WebPlayerTest, SoundsAndCdTracksEndWhenTheyEndOnTheDesktop) {
  RequireBrowser("/usr/bin/chromium");
  fs::create_directories(folder / "arbo" / "sons");
  fs::create_directories(folder / "pistes");
  ASSERT_TRUE(testing::EncodeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=0.7"},
                                        folder / "arbo" / "sons" / "bip.wav"));
  ASSERT_TRUE(testing::EncodeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=300:duration=1"},
                                        folder / "pistes" / "Track01.wav"));
  ASSERT_TRUE(testing::EncodeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=400:duration=2"},
                                        folder / "pistes" / "track02.flac"));
  // Captions for the sound and the CD's second track, carried by the export and shown as on the desktop,
  // during the blocking play too.
  std::ofstream(folder / "arbo" / "sons" / "BIP.vtt") << "WEBVTT\n\n00:00.100 --> 00:00.300\nbip\n";
  std::ofstream(folder / "arbo" / "cd02.vtt") << "WEBVTT\n\n00:01.000 --> 00:01.500\npiste deux\n";
  const fs::path arbo = folder / "arbo" / "sons.arb";
  WriteArboFile(arbo, {
                          "DefArbo(100,100,A,Sons,0)",
                          "DefVar(F=0)",
                          "[A]",
                          "Init:",
                          "WAV(SONS\\BIP.WAV,1)",
                          "Glob:",
                          "si FinWav ReDefVar(F=F+1)",
                          "si Clavier(49) WAV(SONS\\BIP.WAV,0)",
                          "si Clavier(50) CD(2,0)",
                      });
  environment = {"SELVARUNE_CD=" + (folder / "pistes").string()};
  const std::string page =
      PlayBoth("/usr/bin/chromium", arbo, "wait 1000\nvars\nkey 49\nvars\nkey 50\nwait 3000\nvars\n");
  for (const char* told :
       {"MEDIA: WAV end completed at=700\n", "VAR: F=1\n", "MEDIA: CD next\n",
        "MEDIA: CD end completed at=", "CAPTIONS: at=100 bip\nCAPTIONS: at=300\n",
        "CAPTIONS: at=1800 bip\nCAPTIONS: at=2000\n", "CAPTIONS: at=2700 piste deux\nCAPTIONS: at=3200\n"})
    EXPECT_NE(page.find(told), std::string::npos) << told << " in\n" << page;
}

TEST_F(WebPlayerTest, SingleFilePlaysAsTheFolderDoes) {
  RequireBrowser("/usr/bin/chromium");
  PlayBoth("/usr/bin/chromium", PicturesArbo(), kPictureEvents, {"after.png"}, true);
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(folder / "export")) written.push_back(entry.path().filename());
  EXPECT_EQ(written, std::vector<std::string>{"index.html"});
}

// The page as a visitor gets it: the run starts on the canvas by itself (the
// browser allows sound here), draws its first picture and takes clicks.
TEST_F(WebPlayerTest, TheDemoStartsOnTheCanvasAndTakesClicks) {
  RequireBrowser("/usr/bin/chromium");
  const fs::path exported = folder / "export";
  ASSERT_EQ(Export(SourceDir() / "examples/demo/demo.arb", exported).code, 0);
  const auto outcome = testing::RunProgram(
      "/usr/bin/node", {(SourceDir() / "tests/web/run_in_browser.mjs").string(), "/usr/bin/chromium", exported.string(),
                        "--bench", (folder / "out").string()});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const std::string figures = testing::FileBytes(folder / "out" / "bench.json");
  EXPECT_NE(figures.find("\"firstPicture\":"), std::string::npos) << figures;
  EXPECT_NE(figures.find("\"click\":"), std::string::npos) << figures;
}

// The player a page loads: under 1.5 MB as served, under 500 KB gzip-compressed.
// In the page itself the captions show over the canvas while the sound plays.
TEST_F(WebPlayerTest, ThePageShowsCaptionsOverTheCanvas) {
  RequireBrowser("/usr/bin/chromium");
  fs::create_directories(folder / "arbo");
  ASSERT_TRUE(
      testing::EncodeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=60"}, folder / "arbo" / "long.wav"));
  std::ofstream(folder / "arbo" / "long.vtt") << "WEBVTT\n\n00:00.000 --> 01:00.000\nBonjour à <b>tous</b>\n";
  const fs::path arbo = folder / "arbo" / "long.arb";
  WriteArboFile(arbo, {"DefArbo(200,120,A,Long,0)", "[A]", "Init:", "WAV(LONG.WAV,0)"});
  const fs::path exported = folder / "export";
  ASSERT_EQ(Export(arbo, exported).code, 0);
  const auto outcome = testing::RunProgram(
      "/usr/bin/node", {(SourceDir() / "tests/web/run_in_browser.mjs").string(), "/usr/bin/chromium", exported.string(),
                        "--bench", (folder / "out").string()});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const std::string figures = testing::FileBytes(folder / "out" / "bench.json");
  EXPECT_NE(figures.find("\"captions\":\"Bonjour à tous\""), std::string::npos) << figures;
}

TEST(WebPlayerSize, ThePlayerFilesStayWithinTheirBudget) {
  const auto player = FindWebPlayerFolder({});
  ASSERT_TRUE(player) << "the web player was not built";
  std::uintmax_t plain = 0;
  std::uintmax_t compressed = 0;
  for (const char* file : {"selvarune-web.wasm", "selvarune-web.js", "selvarune-page.js"}) {
    plain += fs::file_size(*player / file);
    const auto gzip = testing::RunProgram("gzip", {"-9", "-c", (*player / file).string()});
    ASSERT_EQ(gzip.code, 0) << gzip.err;
    compressed += gzip.out.size();
  }
  EXPECT_LT(plain, 1536u * 1024u);
  EXPECT_LT(compressed, 500u * 1024u);
}

}  // namespace
}  // namespace selvarune
