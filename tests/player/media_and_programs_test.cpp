/*
 * Sends media, program, routine and print actions through a player built on fakes, and checks the
 * calls that reach the fake devices, shell, program manager, window and printer. Run() makes one
 * action the whole click list of the start scene and clicks, so the action passes through the
 * script reader and the player before a fake logs it. Start() has to come first, since it
 * activates the player. The fakes keep their state between actions, so later steps of a test build
 * on the open file, device mode or shell result left by earlier ones.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "player_fixture.h"
#include "support/test_folder.h"

namespace selvarune::testing {
namespace {

using Strings = std::vector<std::string>;

class ActionRoutingTest : public PlayerTest {
 protected:
  ActionRoutingTest() : intro(AddScene("INTRO")) {}
  // Replaces the previous action, so one click runs just this one. The media log is emptied as
  // well, but boxes, shell calls and printer output pile up over several calls: tests index into
  // them or clear them.
  void Run(std::string_view action) {
    intro.glob.clear();
    Add(intro.glob, "si ClicG " + std::string(action));
    media.log.clear();
    player.Clicked();
  }
  Scene& intro;
};

TEST_F(ActionRoutingTest, FirstPlayReportsAReplayDoesNot) {
  Start();
  Run("WAV(son.wav,0)");
  EXPECT_EQ(media.log, (Strings{"WAV Open son.wav", "WAV Play 0 1"}));
  EXPECT_TRUE(player.MediaState(MediaDeviceId::Wav).reportsOn);
  // The test sets the mode itself to stand for a sound that has run out. The same file is still
  // open, so the replay rewinds it instead of opening it again, and the last number of the play
  // call drops from 1 to 0.
  media.Fake(MediaDeviceId::Wav).mode = MediaMode::Stopped;
  Run("WAV(son.wav,0)");
  EXPECT_EQ(media.log, (Strings{"WAV Rewind", "WAV Play 0 0"}));
  media.Fake(MediaDeviceId::Wav).mode = MediaMode::Stopped;
  Run("WAV(,0)");  // stopped already: nothing to do
  EXPECT_TRUE(media.log.empty());
  Run("MID(air.mid,3)");
  EXPECT_EQ(media.log, (Strings{"MID Open air.mid", "MID Play 1 1"}));
  EXPECT_TRUE(player.MediaState(MediaDeviceId::Mid).looping);
  // An empty name stops the device. Here the mode was not set to stopped first, so the stop call
  // does go out, and reporting is switched off with it.
  Run("MID(,0)");
  EXPECT_EQ(media.log, (Strings{"MID Stop"}));
  EXPECT_FALSE(player.MediaState(MediaDeviceId::Mid).reportsOn);
}

TEST_F(ActionRoutingTest, LoopingRestartsOnlyOnCompletion) {
  Start();
  Run("WAV(son.wav,2)");
  media.Fake(MediaDeviceId::Wav).mode = MediaMode::Stopped;
  // Drops the open and first play logged by Run(), so that what follows can come only from the
  // reports.
  media.log.clear();
  player.MediaReported(MediaDeviceId::Wav, MediaOutcome::Aborted);
  EXPECT_TRUE(media.log.empty());
  player.MediaReported(MediaDeviceId::Wav, MediaOutcome::Completed);
  EXPECT_EQ(media.log, (Strings{"WAV Play 0 1"}));
}

TEST_F(ActionRoutingTest, VideoPlacedAtTheOriginAndCdTracks) {
  arbo.flags = 5;
  Start();
  Run("ANIM(100,50,0,film.avi)");
  // Flags 5 run full screen, where the 640 x 480 area is centred on a 1024 x 768 screen: its
  // origin is 192,144, so 100,50 becomes 292,194.
  EXPECT_EQ(media.log, (Strings{"AVI Open film.avi", "AVI ShowVideo 292 194", "AVI Play 0 1"}));
  Run("CD(3,0)");
  // Track 3 is reached from the start of the disc by two steps forward, made after the play call.
  EXPECT_EQ(media.log, (Strings{"CD Open ", "CD Rewind", "CD Play 0 1", "CD NextTrack", "CD NextTrack"}));
}

TEST_F(ActionRoutingTest, CdStopReportsItselfOnlyAfterABouclantCd) {
  Start();
  Run("CD(1,0)");
  media.Fake(MediaDeviceId::Cd).mode = MediaMode::Playing;
  Run("CD(0,0)");
  EXPECT_EQ(media.log, (Strings{"CD Stop"}));
  Run("CD(2,1)");
  media.Fake(MediaDeviceId::Cd).mode = MediaMode::Playing;
  Run("CD(0,0)");
  EXPECT_EQ(media.log, (Strings{"CD Stop report"}));
}

TEST_F(ActionRoutingTest, MediaFailureIsShownAndTheListGoesOn) {
  application.title = "Demo";
  media.Fake(MediaDeviceId::Wav).failOpen = true;
  AddMark(intro.glob, "si ClicG", "after");
  Start();
  // Run() would clear the list and lose the mark that has to follow, so the failing entry is put
  // in front by hand. It is cloned because the list that ReadEntryLine returns dies at the end of
  // this statement.
  intro.glob.insert(intro.glob.begin(), ReadEntryLine("si ClicG WAV(absent.wav,0)", modelServices)[0]->Clone());
  player.Clicked();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Code erreur: 275\r\nFichier introuvable");
  EXPECT_EQ(boxes.shown[0].icon, BoxIcon::None);
  EXPECT_FALSE(boxes.shown[0].isErrorBox);
  EXPECT_EQ(Trace(), (Strings{"after"}));
  // The name is kept although the open failed.
  EXPECT_EQ(player.MediaState(MediaDeviceId::Wav).openFile, "absent.wav");
}

TEST_F(ActionRoutingTest, ExecSplitsTheCommandLine) {
  system.programPath = "C:\\ARBO\\PLAYER.EXE";
  Start();
  Run("Exec(\\JEUX\\JEU.EXE   -v,4)");
  ASSERT_EQ(shell.calls.size(), 1u);
  // The leading backslash takes the drive of the program path, C:, and the run of spaces before -v
  // belongs to neither the file nor the parameters.
  EXPECT_EQ(shell.calls[0].file, "C:\\JEUX\\JEU.EXE");
  EXPECT_EQ(shell.calls[0].parameters, "-v");
  EXPECT_EQ(shell.calls[0].directory, "C:\\JEUX");
  EXPECT_EQ(shell.calls[0].mode, ShowMode::InactiveBehind);
  // From here on each start fails, as the result stays 2 for the rest of the test.
  shell.result = 2;
  Run("Exec(C:\\JEU.EXE,0)");
  // A file in the root keeps the backslash in its folder, since "C:" alone would mean the current
  // folder of that drive.
  EXPECT_EQ(shell.calls[1].directory, "C:\\");
  Run("Exec(NOM.EXE,9)");
  EXPECT_EQ(shell.calls[2].directory, "");
  // Mode 9 gets a box of its own and the program is still tried, hence two boxes for NOM.EXE. The
  // literal is split after \xE9 because the "c" that follows would be read as another hex digit.
  EXPECT_EQ(boxes.Texts(), (Strings{"C:\\JEU.EXE:\nFichier non trouv\xE9",
                                    "Num\xE9ro de mode d'ex\xE9"
                                    "cution non g\xE9r\xE9",
                                    "NOM.EXE:\nFichier non trouv\xE9"}));
  // Slashes separate folders as backslashes do.
  Run("Exec(SUB/prog.sh,0)");
  EXPECT_EQ(shell.calls[3].directory, "SUB");
  Run("Exec(SUB/DEUX\\prog.sh,0)");
  EXPECT_EQ(shell.calls[4].directory, "SUB/DEUX");
}

// "Inactif arrière": the run window comes back on top once the program has
// started, and only then.
TEST_F(ActionRoutingTest, ModeFourBringsTheRunWindowBackAfterAStart) {
  struct Case {
    int mode;
    int result;
    int broughtToTop;
  } cases[] = {{4, 33, 1}, {4, 2, 0}, {3, 33, 0}, {0, 33, 0}, {9, 33, 0}};
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    window.broughtToTop = 0;
    shell.result = c.result;
    Run("Exec(JEU.EXE," + std::to_string(c.mode) + ")");
    EXPECT_EQ(window.broughtToTop, c.broughtToTop);
  }
}

// A program path without a drive letter (as on this platform) has no drive to
// put in front of "\NAME": the name stays as written, for the paths to find.
TEST_F(ActionRoutingTest, WithoutADriveTheLeadingBackslashStays) {
  struct Case {
    const char* programPath;
    const char* file;
    const char* directory;
  } cases[] = {
      {"C:\\ARBO\\PLAYER.EXE", "C:\\JEUX\\JEU.EXE", "C:\\JEUX"},
      {"d:\\GO.EXE", "d:\\JEUX\\JEU.EXE", "d:\\JEUX"},
      {"/opt/selvarune/bin/selvarune-run", "\\JEUX\\JEU.EXE", "\\JEUX"},
      {"", "\\JEUX\\JEU.EXE", "\\JEUX"},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.programPath);
    system.programPath = c.programPath;
    shell.calls.clear();
    Run("Exec(\\JEUX\\JEU.EXE -v,0)");
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].file, c.file);
    EXPECT_EQ(shell.calls[0].directory, c.directory);
  }
  const ScratchFile memo("memo_root.txt");
  const std::string& file = memo.Path();
  std::ofstream(file, std::ios::binary) << "un\n";
  // The loop left an empty program path, so no drive is added; the name is looked up in capitals
  // with its backslash.
  paths.mapped["\\NOTES.TXT"] = file;
  Run("Routine(ShowMemo(0,0,100,50,\\notes.txt))");
  EXPECT_TRUE(window.memoVisible);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ActionRoutingTest, Routines) {
  arbo.title = "Demo";
  system.programPath = "C:\\ARBO\\PLAYER.EXE";
  Start();
  Run("Routine(ShowMediaBar(Wav,10,20))");
  EXPECT_EQ(media.log, (Strings{"WAV Bar 10 20 20 20 1"}));
  Run("Routine(HideMediaBar(wav))");
  EXPECT_EQ(media.log, (Strings{"WAV Bar 10 20 20 20 0"}));
  Run("Routine(flush())");
  Run("Routine(HideMemo())");
  // Both calls end in a box that repeats them as written, while the bare HIDEMEMO further down
  // does hide the memo.
  EXPECT_EQ(boxes.Texts(), (Strings{"Routine\nflush()", "Routine\nHideMemo()"}));
  Run("Routine(AutoInstall(Jeux))");
  EXPECT_EQ(programManager.commands,
            (Strings{"[CreateGroup(\"JEUX\")]\r\n",
                     "[AddItem(\"C:\\ARBO\\PLAYER.EXE /NOINST\",\"Demo\",C:\\ARBO\\PLAYER.ICO)]\r\n"}));
  // A quote in the title is doubled, so that the title reads back whole.
  arbo.title = "Le \",jeu\"";
  Run("Routine(AutoInstall(Jeux))");
  // The title Le ",jeu" has two quotes: both are doubled, and the closing quote of the argument
  // makes three in a row at the end.
  EXPECT_EQ(programManager.commands.back(),
            "[AddItem(\"C:\\ARBO\\PLAYER.EXE /NOINST\",\"Le \"\",jeu\"\"\",C:\\ARBO\\PLAYER.ICO)]\r\n");
  programManager.accepts = false;
  boxes.shown.clear();
  Run("Routine(AutoInstall(Jeux))");
  // A refused group does not stop the icon from being tried, so there are two boxes.
  EXPECT_EQ(boxes.Texts(), (Strings{"Cr\xE9"
                                    "ation de groupe impossible",
                                    "Cr\xE9"
                                    "ation d'ic\xF4ne impossible"}));
  boxes.shown.clear();
  const ScratchFile memo("memo.txt");
  const std::string& file = memo.Path();
  {
    // The inner block closes the stream, so the text is on disk before ShowMemo reads it.
    std::ofstream out(file, std::ios::binary);
    out << "un\r\ndeux\r\n";
  }
  paths.mapped["NOTES.TXT"] = file;
  Run("Routine(ShowMemo(5,6,100,50,notes.txt))");
  EXPECT_TRUE(window.memoVisible);
  // The action gives a position and a size, the window gets edges: 5+100=105 and 6+50=56.
  EXPECT_EQ(window.memoBounds, (Rect{5, 6, 105, 56}));
  EXPECT_EQ(window.memoLines, (Strings{"un", "deux"}));
  Run("Routine(HIDEMEMO)");
  EXPECT_FALSE(window.memoVisible);
  paths.missing.insert("ABSENT.TXT");
  Run("Routine(ShowMemo(0,0,100,100,absent.txt))");
  EXPECT_FALSE(window.memoVisible);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].isErrorBox);
}

TEST_F(ActionRoutingTest, PrintTheDrawingArea) {
  arbo.flags = 5;
  Start();
  Run("Print(3)");
  // The source is the drawing area in picture coordinates, from 192,144 to 192+640,144+480.
  // Print(3) stretches it to 2000 x 3000, while Print(0) keeps its own 640 x 480.
  EXPECT_EQ(printer.log, (Strings{"landscape", "begin", "draw 192,144,832,624 -> 2000,3000", "end"}));
  printer.log.clear();
  Run("Print(0)");
  EXPECT_EQ(printer.log, (Strings{"portrait", "begin", "draw 192,144,832,624 -> 640,480", "end"}));
  printer.available = false;
  Run("Print(0)");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].isErrorBox);
}

}  // namespace
}  // namespace selvarune::testing
