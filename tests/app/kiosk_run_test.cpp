// selvarune-run --headless --kiosk end to end: no visitor gets out, End and
// idle times start the piece afresh, the operator gets out (with the PIN when
// one is set), and the kiosk's commands around the run.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/arbo_file.h"
#include "support/program_run.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::ProgramOutcome;
using testing::LinesStartingWith;

// A piece that counts its visitors' clicks on the zone in X; End on E, Goto
// on G, a Call (and its saved area) on C, Return on R.
const std::vector<ShortString> kPiece = {
    "DefArbo(640,480,ACCUEIL,Piece,0)",
    "DefVar(X=0)",
    "si Clavier(69) End(4)",
    "si Clavier(103) Goto(SALLE,)",
    "si Clavier(99) Call(SALLE,,0,0,50,50)",
    "si Clavier(114) Return()",
    "[ACCUEIL]",
    "Surface:",
    "DefSurface(100,100,200,200)",
    "si ClicG ReDefVar(X=X+1)",
    "[SALLE]",
    "[BOUCLE]",
};

// Each test has its own folder holding piece.arb. Settings go next to it as piece.kiosk.ini, which
// the program finds from the arbo's name, since Play does not pass it. A test that calls neither
// Settings nor SetPin runs without a settings file.
class KioskRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing::FreshTestFolder("kiosk_run");
    WriteArboFile(folder / "piece.arb", kPiece);
  }
  void TearDown() override { fs::remove_all(folder); }

  void Settings(const std::string& text) { std::ofstream(folder / "piece.kiosk.ini") << "[kiosk]\n" << text; }
  Outcome Play(const std::string& events, const std::vector<std::string>& more = {},
               const std::vector<std::string>& environment = {}) {
    std::ofstream(folder / "events.txt") << events;
    // The screen of the arbo's size: full screen puts the picture at 0, 0.
    std::vector<std::string> arguments = {"--headless", "--kiosk",
                                          "--arbo",     (folder / "piece.arb").string(),
                                          "--events",   (folder / "events.txt").string(),
                                          "--screen",   "640x480"};
    // The extra options go after the fixed ones, so a test can add to the command line but not
    // remove --headless or --kiosk.
    arguments.insert(arguments.end(), more.begin(), more.end());
    return testing::RunProgram(testing::BuiltProgram("selvarune-run"), arguments, environment, 60);
  }
  // Leaves out messages, cursor, focus and speech lines; tests that care about those filter the
  // output themselves.
  static std::vector<std::string> Kiosk(const Outcome& outcome) {
    return LinesStartingWith(outcome.out, {"KIOSK: ", "SCENE: ", "VAR: ", "END: "});
  }
  // A settings file with the hash of PIN 2468, made by the command itself.
  void SetPin(const std::string& more = "") {
    // The settings have to be there before the command runs, because it adds the hash to the
    // existing file.
    Settings(more);
    // The PIN is there twice because the command asks for it again to confirm.
    std::ofstream(folder / "pins.txt") << "2468\n2468\n";
    // A shell is used for the redirection of standard input. The paths are passed as $0, $1 and $2
    // instead of being pasted into the command, so a space in a folder name does no harm.
    const Outcome made = testing::RunProgram(
        "sh", {"-c", "\"$0\" --set-kiosk-pin --arbo \"$1\" < \"$2\"", testing::BuiltProgram("selvarune-run").string(),
               (folder / "piece.arb").string(), (folder / "pins.txt").string()});
    ASSERT_EQ(made.code, 0) << made.err;
  }

  fs::path folder;
};

TEST_F(KioskRunTest, NoVisitorEndsTheRunAndEndStartsThePieceAfresh) {
  // The click makes X=1. Escape, as a key and as a key down, and Alt+F4 leave no trace; the
  // request to close is refused aloud. Key 99 calls SALLE from SALLE, so no new scene is told, and
  // key 69 then runs End(4) inside that call: the piece starts again with X=0.
  const Outcome outcome = Play(
      "clickat 150 150\nkey 27\nkeydown 27\nclose\nkeydown 115 alt\nkey 103\nvars\n"
      "key 99\nkey 69\nvars\n");
  EXPECT_EQ(Kiosk(outcome), (std::vector<std::string>{"SCENE: ACCUEIL", "KIOSK: close refused", "SCENE: SALLE",
                                                      "VAR: X=1", "KIOSK: restart end 4", "SCENE: ACCUEIL", "VAR: X=0",
                                                      "KIOSK: still running", "END: 0"}))
      << outcome.out;
  EXPECT_EQ(outcome.code, 0);
  // No PIN is set in this test, and the start says so on the error stream.
  EXPECT_NE(outcome.err.find("sans code op\xC3\xA9rateur"), std::string::npos) << outcome.err;
}

TEST_F(KioskRunTest, EndQuitLetsTheArbosEndThrough) {
  Settings("end = quit\n");
  // With end = quit the same key 69 ends the run, and the argument of End(4) becomes the exit
  // code.
  const Outcome outcome = Play("key 69\n");
  EXPECT_EQ(Kiosk(outcome), (std::vector<std::string>{"SCENE: ACCUEIL", "KIOSK: exit end 4", "END: 4"}));
  EXPECT_EQ(outcome.code, 4);
}

TEST_F(KioskRunTest, TheIdleWarningCountsDownAndAnyInputDismissesIt) {
  Settings("idle_seconds = 30\nidle_warning_seconds = 20\n");
  // Warned after 30 s, dismissed at 40 s by the move of a click (the click
  // itself then counts), warned again 30 s after it, reset 20 s later.
  const Outcome outcome =
      Play("clickat 150 150\nwait 40000\nclickat 150 150\nvars\nwait 49000\nvars\nwait 1000\nvars\n");
  // In seconds from the first click: warning at 30, dismissed at 40 by the second click, which
  // also counts, hence X=2. The next warning falls at 40 + 30 = 70 and the reset at 70 + 20 = 90.
  // The two last waits stop at 89, where X is still 2, and at 90, where it is 0 again.
  EXPECT_EQ(Kiosk(outcome),
            (std::vector<std::string>{"SCENE: ACCUEIL", "KIOSK: idle warning", "KIOSK: continue", "VAR: X=2",
                                      "KIOSK: idle warning", "VAR: X=2", "KIOSK: reset idle", "SCENE: ACCUEIL",
                                      "VAR: X=0", "KIOSK: still running", "END: 0"}))
      << outcome.out;
  // The first message carries the full count of 20 s. The literal is cut because the c after \xA8
  // would be read as a hex digit of the escape.
  EXPECT_EQ(LinesStartingWith(outcome.out, {"MESSAGE: "}).front(),
            "MESSAGE: \xC3\x8Ates-vous encore l\xC3\xA0 ? La pi\xC3\xA8"
            "ce recommence dans 20 s");
}

TEST_F(KioskRunTest, AnIdleResetLeavesNothingOfTheVisitorAndGoesToTheAttractScene) {
  Settings("attract = BOUCLE\n");
  // idle brings on the warning and the reset in one step. The Call on key 99 leaves a scene to
  // return to; after the reset, key 114 runs Return() and no scene is told, so that memory is gone
  // too. Resets lead to BOUCLE although the run itself began in ACCUEIL.
  const Outcome outcome = Play("clickat 150 150\nkey 99\nidle\nvars\nkey 114\nidle\n");
  EXPECT_EQ(Kiosk(outcome),
            (std::vector<std::string>{"SCENE: ACCUEIL", "SCENE: SALLE", "KIOSK: idle warning", "KIOSK: reset idle",
                                      "SCENE: BOUCLE", "VAR: X=0", "KIOSK: idle warning", "KIOSK: reset idle",
                                      "SCENE: BOUCLE", "KIOSK: still running", "END: 0"}))
      << outcome.out;
}

// A kiosk for visitors who cannot use the mouse or see the screen: its
// settings give the keyboard's way to the zones and the player's voice.
TEST_F(KioskRunTest, TheSettingsGiveKeyboardAccessAndTheVoice) {
  // The two rounds also go through several spellings of a switch: Yes and on, then no and 0. Key 9
  // is Tab, which moves the focus to the piece's one zone when keyboard access is on.
  for (const bool on : {true, false}) {
    Settings(on ? "accessible = Yes\nspeak = on\n" : "accessible = no\nspeak = 0\n");
    const Outcome outcome = Play("key 9\n");
    EXPECT_EQ(LinesStartingWith(outcome.out, {"FOCUS: "}).size(), on ? 1u : 0u) << outcome.out;
    EXPECT_EQ(LinesStartingWith(outcome.out, {"SPEECH: "}).empty(), !on) << outcome.out;
  }
  // A word that is no switch stops the program, with the key named, rather than counting as off.
  Settings("speak = peut-etre\n");
  const Outcome refused = Play("");
  EXPECT_EQ(refused.code, 2);
  EXPECT_NE(refused.err.find("\xC2\xAB speak \xC2\xBB"), std::string::npos) << refused.err;
}

TEST_F(KioskRunTest, WithoutAPinTheChordOrFiveCornerTapsExitAtOnce) {
  const Outcome chord = Play("keydown 123 ctrl alt shift\nkey 65\n");
  EXPECT_EQ(Kiosk(chord), (std::vector<std::string>{"SCENE: ACCUEIL", "KIOSK: exit operator", "END: 0"}));
  // Ctrl+Alt without Shift is not the chord, so this run ends through the taps: five of them, with
  // both coordinates from 0 to 39, in the top left corner.
  EXPECT_EQ(Kiosk(Play("keydown 123 ctrl alt\nclickat 5 5\nclickat 30 2\nclickat 1 39\nclickat 0 0\nclickat 39 39\n")),
            (std::vector<std::string>{"SCENE: ACCUEIL", "KIOSK: exit operator", "END: 0"}));
  // 81 is the code of the letter Q, so the second key down is the chord this setting names.
  Settings("exit_chord = Ctrl+Q\n");
  EXPECT_EQ(Kiosk(Play("keydown 123 ctrl alt shift\nkeydown 81 ctrl\n")),
            (std::vector<std::string>{"SCENE: ACCUEIL", "KIOSK: exit operator", "END: 0"}));
}

TEST_F(KioskRunTest, ThePinBoxLetsOnlyTheRightPinOutAndLocksAfterThreeWrongOnes) {
  SetPin();
  const std::string chord = "keydown 123 ctrl alt shift\n";
  // The PIN the events file gives waits for the next box; a box with none is cancelled.
  const Outcome outcome = Play("pin 1111\n" + chord + chord + "pin 2222\n" + chord + "pin 3333\n" + chord +
                               "pin 2468\n" + chord + "wait 60000\n" + chord);
  EXPECT_EQ(
      LinesStartingWith(outcome.out, {"KIOSK: ", "END: "}),
      (std::vector<std::string>{"KIOSK: pin wrong", "KIOSK: pin cancelled", "KIOSK: pin wrong",
                                "KIOSK: pin wrong, locked", "KIOSK: pin locked", "KIOSK: exit operator", "END: 0"}))
      << outcome.out;
  EXPECT_EQ(LinesStartingWith(outcome.out, {"MESSAGE: "})[4],
            "MESSAGE: Trop de codes faux : r\xC3\xA9"
            "essayez dans 60 s");
  EXPECT_EQ(outcome.err, "");  // a PIN is set: nothing said at the start
  // The file may hold the hash but not the digits themselves.
  const std::string settings = testing::FileBytes(folder / "piece.kiosk.ini");
  EXPECT_EQ(settings.find("2468"), std::string::npos) << settings;
}

TEST_F(KioskRunTest, SettingThePinKeepsTheFileAndRefusesTwoDifferentPins) {
  SetPin("; salle 2\nidle_seconds = 45\n");
  const std::string settings = testing::FileBytes(folder / "piece.kiosk.ini");
  // rfind with position 0 tests for a beginning: the comment and the setting written before must
  // still be there, in order, with the hash added after them.
  EXPECT_EQ(settings.rfind("[kiosk]\n; salle 2\nidle_seconds = 45\npin_hash = $y$", 0), 0u) << settings;
  std::ofstream(folder / "pins.txt") << "1234\n1235\n";
  const Outcome refused = testing::RunProgram(
      "sh", {"-c", "\"$0\" --set-kiosk-pin --settings \"$1\" < \"$2\"", testing::BuiltProgram("selvarune-run").string(),
             (folder / "piece.kiosk.ini").string(), (folder / "pins.txt").string()});
  EXPECT_EQ(refused.code, 2);
  EXPECT_NE(refused.err.find("les deux codes diff\xC3\xA8rent"), std::string::npos) << refused.err;
  // The message must not repeat what was typed, since error output may end up in a log.
  EXPECT_EQ(refused.err.find("1234"), std::string::npos);
  // Compared byte for byte: a refused change leaves the former PIN in force.
  EXPECT_EQ(testing::FileBytes(folder / "piece.kiosk.ini"), settings);
}

TEST_F(KioskRunTest, BadSettingsStopBeforeTheRunWithTheKeyNamed) {
  Settings("idle_seconds = bientot\n");
  Outcome outcome = Play("");
  EXPECT_EQ(outcome.code, 2);
  EXPECT_EQ(outcome.out, "");
  EXPECT_NE(outcome.err.find("piece.kiosk.ini, ligne 2 : la valeur \xC2\xAB bientot \xC2\xBB de \xC2\xAB idle_seconds"),
            std::string::npos)
      << outcome.err;
  // The value is well formed here, but the piece has no such scene, so it can only be judged
  // against the arbo.
  Settings("attract = NULLEPART\n");
  outcome = Play("");
  EXPECT_EQ(outcome.code, 2);
  EXPECT_NE(outcome.err.find("\xC2\xAB NULLEPART \xC2\xBB de \xC2\xAB attract \xC2\xBB"), std::string::npos)
      << outcome.err;
  // The same under the supervisor: its first player refuses, it stops (no restart after restart).
  outcome =
      testing::RunProgram(testing::BuiltProgram("selvarune-run"),
                          {"--kiosk", "--arbo", (folder / "piece.arb").string()}, {"QT_QPA_PLATFORM=offscreen"}, 60);
  // Without --headless a supervisor starts the player. Code 2 from that player is passed on as its
  // own; taking it for a crash would restart a player that refuses each time, until the 60 s
  // limit.
  EXPECT_EQ(outcome.code, 2);
  EXPECT_NE(outcome.err.find("\xC2\xAB NULLEPART \xC2\xBB de \xC2\xAB attract \xC2\xBB"), std::string::npos)
      << outcome.err;
  EXPECT_NE(outcome.err.find("player refused to start, exit code 2: supervisor stop"), std::string::npos)
      << outcome.err;
  // A settings file named on the command line has to exist, unlike the one looked for beside the
  // arbo, which may be missing.
  outcome = Play("", {"--settings", (folder / "absent.ini").string()});
  EXPECT_EQ(outcome.code, 2);
  EXPECT_NE(outcome.err.find("absent.ini"), std::string::npos) << outcome.err;
}

// A pipe would hold the reader forever, a huge file would fill the memory: each
// is refused on the opened file, with the reason, before the run starts.
TEST_F(KioskRunTest, SettingsThatAreNoSmallFileStopBeforeTheRunAndAreLeftAlone) {
  const fs::path settings = folder / "piece.kiosk.ini";
  // The lambdas capture nothing, so they convert to plain function pointers. `why` is the reason
  // in brackets that both commands below have to give.
  const struct {
    const char* what;
    void (*make)(const fs::path&);
    const char* why;
  } cases[] = {
      {"a named pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
       "(pas un fichier ordinaire lisible)"},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "(pas un fichier ordinaire lisible)"},
      {"a huge file",
       [](const fs::path& file) {
         std::ofstream(file) << "[kiosk]\n";
         fs::resize_file(file, std::uintmax_t{1} << 30);  // sparse: nothing written
       },
       "(plus de 64 Ko)"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.what);
    // remove_all also takes away the folder left by the second case, which would otherwise be in
    // the way of the huge file.
    fs::remove_all(settings);
    one.make(settings);
    const Outcome run = Play("");
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("impossible de lire les r\xC3\xA9glages du mode kiosque " + settings.string() + " " + one.why),
              std::string::npos)
        << run.err;
    // Setting a PIN reads the same file in order to keep its content, so it has to refuse it for
    // the same reason as the run.
    std::ofstream(folder / "pins.txt") << "2468\n2468\n";
    const Outcome pin = testing::RunProgram(
        "sh", {"-c", "\"$0\" --set-kiosk-pin --arbo \"$1\" < \"$2\"", testing::BuiltProgram("selvarune-run").string(),
               (folder / "piece.arb").string(), (folder / "pins.txt").string()});
    EXPECT_EQ(pin.code, 2);
    EXPECT_NE(pin.err.find(one.why), std::string::npos) << pin.err;
  }
  // The huge file is the last case and is still in place: its unchanged size shows that the
  // refused PIN command did not rewrite it.
  EXPECT_EQ(fs::file_size(settings), std::uintmax_t{1} << 30);
}

TEST_F(KioskRunTest, InstallWritesAValidServiceAndAutostartEntryAndUninstallRemovesThem) {
  const fs::path config = folder / "config";
  // Sends the installation to the test's folder, so that the configuration of the user who runs
  // the tests is not touched.
  const std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + config.string()};
  const fs::path program = testing::BuiltProgram("selvarune-run");
  const Outcome installed =
      testing::RunProgram(program, {"--install-kiosk", (folder / "piece.arb").string()}, environment);
  ASSERT_EQ(installed.code, 0) << installed.err;
  const std::string service = testing::FileBytes(config / "systemd/user/selvarune-kiosk.service");
  // Both paths are in quotes in the service, as a folder name may contain spaces.
  EXPECT_NE(
      service.find("ExecStart=\"" + program.string() + "\" --kiosk --arbo \"" + (folder / "piece.arb").string() + "\""),
      std::string::npos)
      << service;
  // A dead supervisor comes back; the operator's exit (code 0) stays an exit.
  EXPECT_NE(service.find("Restart=on-failure"), std::string::npos);
  EXPECT_NE(service.find("After=graphical-session.target"), std::string::npos);
  const fs::path autostart = config / "autostart/selvarune-kiosk.desktop";
  // The autostart entry starts the service and not the player itself, so the restart rule of the
  // service holds for a run begun at login too.
  EXPECT_NE(testing::FileBytes(autostart).find("systemctl --user start selvarune-kiosk.service"), std::string::npos);
  const Outcome valid = testing::RunProgram("desktop-file-validate", {autostart.string()});
  // -1 means that the validator could not be started; the check is then skipped, not failed.
  if (valid.code != -1) {  // where desktop-file-utils is installed
    EXPECT_EQ(valid.code, 0) << valid.out << valid.err;
  }

  EXPECT_EQ(testing::RunProgram(program, {"--install-kiosk", (folder / "absent.arb").string()}, environment).code, 2);
  // Needs the same environment as the installation, or it would look for the two files in another
  // configuration folder.
  const Outcome removed = testing::RunProgram(program, {"--uninstall-kiosk"}, environment);
  EXPECT_EQ(removed.code, 0) << removed.err;
  EXPECT_FALSE(fs::exists(autostart));
  EXPECT_FALSE(fs::exists(config / "systemd/user/selvarune-kiosk.service"));
}

}  // namespace
}  // namespace selvarune
