// The web player in real browsers: an arbo exported by selvarune-arb
// export-web, played through the page's test hook with the headless event
// lines, tells what the desktop's headless run tells, and its screenshots are
// the desktop's pixel for pixel (Text within a small tolerance on its pixels);
// paced, what blocks on the desktop waits in the page. Skipped where no
// browser is installed.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/arbo_file.h"
#include "player/player.h"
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

// How the page plays the lines: from the export's folder, from its single file,
// or paced (shown as it goes, its boxes clicked in the page, its waits real).
enum class PageMode { Folder, SingleFile, Paced };

class WebPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing::FreshTestFolder("web_player"); }
  void TearDown() override { fs::remove_all(folder); }

  static void RequireBrowser(const fs::path& browser) {
    if (!fs::exists(browser)) GTEST_SKIP() << browser << " is not installed: the web player is not tried in it";
    if (!fs::exists("/usr/bin/node")) GTEST_SKIP() << "node is not installed: no browser can be driven";
  }

  testing::ProgramOutcome Export(const fs::path& arbo, const fs::path& out, bool singleFile) {
    std::vector<std::string> arguments{"export-web", arbo.string(), out.string()};
    if (singleFile) arguments.push_back("--single-file");
    return testing::RunProgram(testing::BuiltProgram("selvarune-arb"), arguments, environment);
  }

  // The desktop's headless transcript, its screenshots written as `name` into `shots`.
  std::string DesktopRun(const fs::path& arbo, const std::string& events, const fs::path& shots) {
    fs::create_directories(shots);
    std::ofstream(shots / "events.txt") << events;
    const auto outcome = testing::RunProgram(testing::BuiltProgram("selvarune-run"),
                                             {"--headless", "--arbo", fs::absolute(arbo).string(), "--events",
                                              (shots / "events.txt").string(), "--depth", std::to_string(depth)},
                                             environment, 120);
    // The page's files lie under /arbo/ where the desktop's lie in the arbo's folder.
    return Replaced(outcome.out, fs::weakly_canonical(fs::absolute(arbo).parent_path()).string() + "/", "/arbo/");
  }

  // The page's transcript; its screenshots land in `shots`.
  std::string BrowserRun(const fs::path& browser, const fs::path& exported, const std::string& events,
                         const fs::path& shots, PageMode mode) {
    std::ofstream(folder / "page-events.txt") << events;
    std::vector<std::string> arguments{(SourceDir() / "tests/web/run_in_browser.mjs").string(), browser.string(),
                                       exported.string(), (folder / "page-events.txt").string(), shots.string()};
    if (mode == PageMode::Paced) arguments.emplace_back("--paced");
    arguments.push_back("--depth=" + std::to_string(depth));
    const auto outcome = testing::RunProgram("/usr/bin/node", arguments, {}, 180);
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    return testing::FileBytes(shots / "transcript.txt");
  }

  // Exports, plays on the desktop and in the browser, and compares; returns the page's transcript.
  std::string PlayBoth(const fs::path& browser, const fs::path& arbo, const std::string& events,
                       const std::vector<std::string>& screenshots = {}, PageMode mode = PageMode::Folder) {
    const fs::path exported = folder / "export";
    const auto exportOutcome = Export(arbo, exported, mode == PageMode::SingleFile);
    EXPECT_EQ(exportOutcome.code, 0) << exportOutcome.out << exportOutcome.err;
    const fs::path desktopShots = folder / "desktop";
    const std::string desktop = DesktopRun(arbo, Replaced(events, "SHOTS/", desktopShots.string() + "/"), desktopShots);
    const std::string page = BrowserRun(browser, exported, Replaced(events, "SHOTS/", ""), folder / "page", mode);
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
  int depth = 24;                        // the display's bits per pixel, on both sides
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

// Where the desktop blocks, the page waits for real and the run goes on as on
// the desktop: an effect shows each of its rows as a step of its own, a
// blocking play holds the run until its end, a box waits for the click the
// test's hand gives in the page.
TEST_F(WebPlayerTest, WhatBlocksOnTheDesktopWaitsInThePage) {
  fs::create_directories(folder / "arbo" / "sons");
  ASSERT_TRUE(testing::EncodeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=0.4"},
                                        folder / "arbo" / "sons" / "bip.wav"));
  const fs::path arbo = PicturesArbo().parent_path() / "attentes.arb";
  WriteArboFile(arbo, {
                          "DefArbo(200,120,A,Attentes,0)",
                          "DefVar(E=0)",
                          "DefVar(S=0)",
                          "DefVar(B=0)",
                          "[A]",
                          "Init:",
                          "BMP(10,5,IMAGES\\DAMIER.BMP,1)",
                          "ReDefVar(E=1)",
                          "WAV(SONS\\BIP.WAV,1)",
                          "ReDefVar(S=1)",
                          "BMP(100,40,IMAGES\\DAMIER.BMP,99)",
                          "ReDefVar(B=1)",
                      });
  for (const char* browser : {"/usr/bin/chromium", "/usr/bin/firefox-esr"}) {
    SCOPED_TRACE(browser);
    if (!fs::exists(browser) || !fs::exists("/usr/bin/node")) continue;
    fs::remove_all(folder / "page");
    const std::string page = PlayBoth(browser, arbo, "vars\nwait 100\nvars\n", {}, PageMode::Paced);
    EXPECT_NE(page.find("MEDIA: WAV end completed at="), std::string::npos) << page;
    EXPECT_NE(page.find("MESSAGE: "), std::string::npos) << page;
    EXPECT_NE(page.find("VAR: B=1\n"), std::string::npos) << page;
    const std::string figures = testing::FileBytes(folder / "page" / "driver.json");
    EXPECT_NE(figures.find("\"boxes\":1"), std::string::npos) << figures;
    // The picture is 30 rows high: 30 steps, each shown before the next.
    const auto steps = figures.find("\"steps\":");
    ASSERT_NE(steps, std::string::npos) << figures;
    EXPECT_GE(std::stoi(figures.substr(steps + 8)), 30) << figures;
  }
  if (!fs::exists("/usr/bin/chromium")) GTEST_SKIP() << "no browser is installed: the paced page is not tried";
}

// The memo box and a control bar are the page's, over the canvas at the
// places the run gives, the bar's buttons enabled as the device allows.
TEST_F(WebPlayerTest, TheMemoBoxAndTheControlBarStandOverTheCanvas) {
  RequireBrowser("/usr/bin/chromium");
  fs::create_directories(folder / "arbo" / "sons");
  ASSERT_TRUE(testing::EncodeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=0.4"},
                                        folder / "arbo" / "sons" / "bip.wav"));
  std::ofstream(folder / "arbo" / "note.txt", std::ios::binary) << "Premi\xE8re ligne\r\nSeconde ligne\r\n";
  const fs::path arbo = folder / "arbo" / "memo.arb";
  WriteArboFile(arbo, {"DefArbo(200,120,A,Memo,0)", "[A]", "Init:", "Routine(ShowMemo(10,60,120,40,NOTE.TXT))",
                       "WAV(SONS\\BIP.WAV,0)", "Routine(ShowMediaBar(WAV,20,20,180,24))"});
  PlayBoth("/usr/bin/chromium", arbo, "wait 100\nvars\n", {}, PageMode::Paced);
  const std::string figures = testing::FileBytes(folder / "page" / "driver.json");
  for (const char* shown : {R"("memo":{"left":"10px","top":"60px","width":"120px","height":"40px","display":"block",)"
                            "\"text\":\"Premi\xC3\xA8re ligne\\nSeconde ligne\"}",
                            // Playing: play cannot be pressed, stop can, recording never.
                            R"("bars":[{"left":"20px","top":"20px","width":"180px","height":"24px","display":"flex",)"
                            R"("disabled":[true,false,false,)"})
    EXPECT_NE(figures.find(shown), std::string::npos) << shown << " in\n" << figures;
}

// Text in the desktop's faces and sizes, unsmoothed as there. Two rasterisers
// (the desktop's and the browser's) place the glyphs' edges a little
// differently, so the comparison allows for that and for nothing else: each
// text's ink (its non-black pixels) lies within 2 pixels of the desktop's box,
// counts as many pixels within a tenth, mostly falls on the desktop's own
// pixels, and has the desktop's colour wherever both have ink.
TEST_F(WebPlayerTest, TextIsDrawnWithTheDesktopsFacesAndSizes) {
  RequireBrowser("/usr/bin/chromium");
  fs::create_directories(folder / "arbo");
  const fs::path arbo = folder / "arbo" / "textes.arb";
  // One text to a band of 40 rows: plain, bold, italic, underlined, bold italic.
  WriteArboFile(arbo, {"DefArbo(320,200,A,Textes,0)", "[A]", "Init:", "Text(4,4,Bonjour \xE0 tous,Arial,-16,12,255,0)",
                       "Text(4,40,Les mots du jour,Times New Roman,24,18,65280,1)",
                       "Text(4,80,Courrier 1996,Courier New,-15,11,16711680,2)",
                       "Text(4,120,Soulign\xE9,MS Sans Serif,-13,10,16777215,4)",
                       "Text(4,160,Pench\xE9 gras,Arial,20,15,8421504,3)"});
  PlayBoth("/usr/bin/chromium", arbo, "screenshot SHOTS/textes.png\n");
  const QImage desktop(QString::fromStdString((folder / "desktop" / "textes.png").string()));
  const QImage page(QString::fromStdString((folder / "page" / "textes.png").string()));
  ASSERT_FALSE(desktop.isNull());
  ASSERT_EQ(page.size(), desktop.size());
  for (int band = 0; band < 5; ++band) {
    SCOPED_TRACE(band);
    int desktopInk = 0;
    int pageInk = 0;
    int bothInk = 0;
    QRect desktopBox;
    QRect pageBox;
    for (int y = 40 * band; y < 40 * band + 40; ++y) {
      for (int x = 0; x < desktop.width(); ++x) {
        const QRgb desktopPixel = desktop.pixel(x, y);
        const QRgb pagePixel = page.pixel(x, y);
        const bool onDesktop = desktopPixel != 0xFF000000u;
        const bool onPage = pagePixel != 0xFF000000u;
        desktopInk += onDesktop;
        pageInk += onPage;
        if (onDesktop) desktopBox |= QRect(x, y, 1, 1);
        if (onPage) pageBox |= QRect(x, y, 1, 1);
        if (onDesktop && onPage) {
          ++bothInk;
          EXPECT_EQ(pagePixel, desktopPixel) << x << "," << y;
        }
      }
    }
    ASSERT_GT(desktopInk, 100);
    EXPECT_TRUE(desktopBox.adjusted(-2, -2, 2, 2).contains(pageBox))
        << pageBox.x() << "," << pageBox.y() << " " << pageBox.width() << "x" << pageBox.height();
    EXPECT_TRUE(pageBox.adjusted(-2, -2, 2, 2).contains(desktopBox));
    EXPECT_LE(std::abs(pageInk - desktopInk) * 10, desktopInk) << pageInk << " against " << desktopInk;
    EXPECT_GE(bothInk * 2, desktopInk) << bothInk << " of " << desktopInk;
  }
}

// Init lists that lead to each other for ever give the desktop's box at the
// browser's nesting limit, the page still alive; a wait at the deepest list
// (an effect) is saved and resumed.
TEST_F(WebPlayerTest, EndlessNestingEndsInTheDesktopsBoxNotInADeadPage) {
  RequireBrowser("/usr/bin/chromium");
  fs::create_directories(folder / "arbo" / "Images");
  testing::BmpLayout layout;
  layout.width = 4;
  layout.height = 2;
  std::ofstream(folder / "arbo" / "Images" / "p.bmp", std::ios::binary)
      << testing::WriteBmp(layout, [](int, int) { return 0u; });
  const fs::path arbo = folder / "arbo" / "boucle.arb";
  WriteArboFile(arbo, {"DefArbo(100,100,A,Boucle,0)", "DefVar(N=0)", "[A]", "Init:", "ReDefVar(N=N+1)",
                       "si (N=128) BMP(0,0,IMAGES\\P.BMP,1)", "Goto(B,)", "[B]", "Init:", "Goto(A,)"});
  const fs::path exported = folder / "export";
  ASSERT_EQ(Export(arbo, exported, false).code, 0);
  for (const PageMode mode : {PageMode::Folder, PageMode::Paced}) {
    const std::string page = BrowserRun("/usr/bin/chromium", exported, "vars\n", folder / "page", mode);
    EXPECT_NE(page.find("MESSAGE: D\xC3\xA9"
                        "bordement de pile : Goto, Call ou Return sans fin dans les listes Init ou Term\n"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("VAR: N=" + std::to_string(Player::kMaxListNestingInBrowser / 2) + "\n"), std::string::npos)
        << page;
  }
}

// In a visitor's page, a press on the control bar's stop button reaches the
// run and its device: the sound stops, and the bar shows it.
TEST_F(WebPlayerTest, TheControlBarStopsTheSoundInAVisitorsPage) {
  RequireBrowser("/usr/bin/chromium");
  fs::create_directories(folder / "arbo" / "sons");
  ASSERT_TRUE(testing::EncodeWithFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=30"},
                                        folder / "arbo" / "sons" / "long.wav"));
  const fs::path arbo = folder / "arbo" / "barre.arb";
  WriteArboFile(arbo, {"DefArbo(200,120,A,Barre,0)", "[A]", "Init:", "WAV(SONS\\LONG.WAV,0)",
                       "Routine(ShowMediaBar(WAV,20,20,180,24))"});
  const fs::path exported = folder / "export";
  ASSERT_EQ(Export(arbo, exported, false).code, 0);
  const auto outcome =
      testing::RunProgram("/usr/bin/node",
                          {(SourceDir() / "tests/web/run_in_browser.mjs").string(), "/usr/bin/chromium",
                           exported.string(), "--visitor", (folder / "page").string()},
                          {}, 180);
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const std::string figures = testing::FileBytes(folder / "page" / "driver.json");
  // Playing: play disabled, stop enabled; stopped: play enabled, stop disabled.
  EXPECT_NE(figures.find(R"("before":{"left":"20px","top":"20px","width":"180px","height":"24px","display":"flex",)"
                         R"("disabled":[true,false,false,)"),
            std::string::npos)
      << figures;
  EXPECT_NE(figures.find(R"("after":{"left":"20px","top":"20px","width":"180px","height":"24px","display":"flex",)"
                         R"("disabled":[false,true,true,)"),
            std::string::npos)
      << figures;
}

// A box with a choice, answered by a click in the page: the run takes the
// page's answer, as the desktop's takes the scripted one.
TEST_F(WebPlayerTest, TheColourWarningIsAnsweredInThePage) {
  RequireBrowser("/usr/bin/chromium");
  fs::create_directories(folder / "arbo");
  const fs::path arbo = folder / "arbo" / "couleurs.arb";
  WriteArboFile(arbo, {"DefArbo(100,100,A,Couleurs,3)", "DefVar(X=0)", "[A]", "Init:", "ReDefVar(X=1)"});
  depth = 16;
  struct Case {
    const char* events;
    const char* told;
  } cases[] = {// Ignore: the run goes on; Abort: it ends once its start is done.
               {"answer ignore\nvars\n", "SCENE: A\nVAR: X=1\nCURSOR: 0\nEND: 0\n"},
               {"answer abort\nvars\n", "CURSOR: 0\nEND: 0\nVAR: X=1\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events);
    fs::remove_all(folder / "page");
    const std::string page = PlayBoth("/usr/bin/chromium", arbo, c.events, {}, PageMode::Paced);
    EXPECT_NE(page.find(c.told), std::string::npos) << page;
    EXPECT_NE(testing::FileBytes(folder / "page" / "driver.json").find("\"boxes\":1"), std::string::npos);
  }
}

// A program cannot be started in a browser and there is no Program Manager:
// the desktop's boxes for a missing service, their texts saying why. A
// document the arbo carries opens (in a tab of its own) without a word.
TEST_F(WebPlayerTest, ProgramsAndTheProgramManagerAreRefusedAsImpossibleInABrowser) {
  RequireBrowser("/usr/bin/chromium");
  fs::create_directories(folder / "arbo");
  std::ofstream(folder / "arbo" / "jeu.exe") << "MZ";
  std::ofstream(folder / "arbo" / "notes.txt") << "Bonjour";
  const fs::path arbo = folder / "arbo" / "outils.arb";
  WriteArboFile(arbo, {"DefArbo(100,100,A,Outils,0)", "[A]", "Init:", "Exec(NOTES.TXT,0)", "Exec(JEU.EXE,0)",
                       "Routine(AutoInstall(Jeux))"});
  const fs::path exported = folder / "export";
  const auto exportOutcome = Export(arbo, exported, false);
  ASSERT_EQ(exportOutcome.code, 0) << exportOutcome.out << exportOutcome.err;
  const std::string page = BrowserRun("/usr/bin/chromium", exported, "vars\n", folder / "page", PageMode::Folder);
  EXPECT_NE(page.find("SCENE: A\nMESSAGE: JEU.EXE:\\nImpossible dans un navigateur : un programme ne peut pas y "
                      "\xC3\xAAtre lanc\xC3\xA9\n"
                      "MESSAGE: Impossible dans un navigateur : cr\xC3\xA9"
                      "ation de groupe\n"
                      "MESSAGE: Impossible dans un navigateur : cr\xC3\xA9"
                      "ation d'ic\xC3\xB4ne\n"),
            std::string::npos)
      << page;
}

TEST_F(WebPlayerTest, SingleFilePlaysAsTheFolderDoes) {
  RequireBrowser("/usr/bin/chromium");
  PlayBoth("/usr/bin/chromium", PicturesArbo(), kPictureEvents, {"after.png"}, PageMode::SingleFile);
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(folder / "export")) written.push_back(entry.path().filename());
  EXPECT_EQ(written, std::vector<std::string>{"index.html"});
}

// The page as a visitor gets it: the run starts on the canvas by itself (the
// browser allows sound here), draws its first picture and takes clicks.
TEST_F(WebPlayerTest, TheDemoStartsOnTheCanvasAndTakesClicks) {
  RequireBrowser("/usr/bin/chromium");
  const fs::path exported = folder / "export";
  ASSERT_EQ(Export(SourceDir() / "examples/demo/demo.arb", exported, false).code, 0);
  const auto outcome = testing::RunProgram(
      "/usr/bin/node", {(SourceDir() / "tests/web/run_in_browser.mjs").string(), "/usr/bin/chromium", exported.string(),
                        "--bench", (folder / "out").string()});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const std::string figures = testing::FileBytes(folder / "out" / "bench.json");
  EXPECT_NE(figures.find("\"firstPicture\":"), std::string::npos) << figures;
  EXPECT_NE(figures.find("\"click\":"), std::string::npos) << figures;
}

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
  ASSERT_EQ(Export(arbo, exported, false).code, 0);
  const auto outcome = testing::RunProgram(
      "/usr/bin/node", {(SourceDir() / "tests/web/run_in_browser.mjs").string(), "/usr/bin/chromium", exported.string(),
                        "--bench", (folder / "out").string()});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const std::string figures = testing::FileBytes(folder / "out" / "bench.json");
  EXPECT_NE(figures.find("\"captions\":\"Bonjour à tous\""), std::string::npos) << figures;
}

// The player a page loads: under 1.5 MB as served, under 500 KB gzip-compressed.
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
