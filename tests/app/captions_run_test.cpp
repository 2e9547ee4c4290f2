// Captions end to end in the headless mode: the cues of a sound's and a CD
// track's WebVTT file told as CAPTIONS: lines at the virtual times they show,
// cleared when the play ends or stops, and none with --captions off.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/arbo_file.h"
#include "support/program_run.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::ProgramOutcome;

// The process id in the name keeps test processes that run at the same time out of one another's
// files. The path is worked out again at each call and stays the same within a process, so set-up,
// tests and tear-down agree on it without shared state.
fs::path Folder() { return fs::path(::testing::TempDir()) / ("captions_run_" + std::to_string(getpid())); }

// Callers give the generator and the output; the options put in front quiet ffmpeg, let it
// overwrite and choose lavfi as the input format, so `arguments` has to start with an -i. A
// failing ASSERT leaves only this function: the set-up goes on, with the failure recorded.
void Make(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"-loglevel", "error", "-y", "-f", "lavfi"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const Outcome made = testing::RunProgram("ffmpeg", all);
  ASSERT_EQ(made.code, 0) << made.err;
}

class CaptionsRunTest : public ::testing::Test {
 protected:
  // The media are generated once for the suite because the tests only read them; what a test adds
  // is its own .arb and .txt files.
  static void SetUpTestSuite() {
    fs::create_directories(Folder());
    const std::string f = Folder().string();
    Make({"-i", "sine=frequency=440:sample_rate=22050:duration=3", "-c:a", "pcm_s16le", f + "/son.wav"});
    // Its captions, named in another letter case; the third cue runs past the sound's end.
    std::ofstream(f + "/SON.VTT") << "WEBVTT\n\n00:00.500 --> 00:01.500\nBonjour à <i>tous</i>\n\n"
                                     "00:01.500 --> 00:02.000\nDeux\nlignes\n\n00:xx --> 00:02.100\nabîmé\n\n"
                                     "00:02.500 --> 00:09.000\nfin\n";
    // A disc of two tracks of one second; the second has captions of its own.
    Make({"-i", "sine=frequency=300:sample_rate=44100:duration=2", "-ac", "2", "-f", "s16le", f + "/disque.bin"});
    // INDEX counts minutes:seconds:frames, so 00:01:00 puts track 2 one second into the two-second
    // data. The sheet names DISQUE.BIN while the file is disque.bin: the disc opens only if letter
    // case is ignored.
    std::ofstream(f + "/disque.cue") << "FILE \"DISQUE.BIN\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                        "  TRACK 02 AUDIO\n    INDEX 01 00:01:00\n";
    std::ofstream(f + "/cd02.vtt") << "WEBVTT\n\n00:00.200 --> 00:00.400\npiste deux\n";
  }
  static void TearDownTestSuite() { fs::remove_all(Folder()); }

  // `name` names the run's files (default: the test's).
  Outcome Play(const std::vector<std::string>& entries, const std::string& events,
               const std::vector<std::string>& options = {}, std::string name = "") {
    // The test's entries become the Glob: actions of the start scene INTRO. SILENCE stops the
    // sound on entry, through the WAV() without arguments in its Init.
    std::vector<ShortString> script = {"DefArbo(640,480,INTRO,Essai,0)", "[INTRO]", "Glob:"};
    for (const auto& entry : entries) script.emplace_back(entry);
    for (const char* line : {"[SILENCE]", "Init:", "WAV()"}) script.emplace_back(line);
    // Two plays in one test without a name write the same two files; the second may replace them
    // because RunProgram has returned with the first run's outcome by then.
    if (name.empty()) name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path arbo = Folder() / (name + ".arb");
    WriteArboFile(arbo, script);
    const fs::path eventsFile = Folder() / (name + ".txt");
    // The unnamed stream is closed at the end of the statement, so the events are on disk before
    // the player starts.
    std::ofstream(eventsFile) << events;
    std::vector<std::string> arguments = {"--headless", "--arbo", arbo.string(), "--events", eventsFile.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // SELVARUNE_CD hands the player the cue sheet as its disc, and 60 is the time limit in
    // seconds.
    return testing::RunProgram(testing::BuiltProgram("selvarune-run"), arguments,
                               {"SELVARUNE_CD=" + (Folder() / "disque.cue").string()}, 60);
  }

  // Keeps captions, ends of the sound and scene changes as one string, so that a comparison also
  // checks how they interleave. The lines about opening and starting the sound are dropped.
  static std::string Told(const Outcome& outcome) {
    std::string told;
    for (const std::string& line : testing::LinesStartingWith(outcome.out, {"CAPTIONS: ", "MEDIA: WAV end", "SCENE: "}))
      told += line + "\n";
    return told;
  }
};

TEST_F(CaptionsRunTest, CuesShowAtTheirTimesAndClearAtTheEnd) {
  // The wait outlasts the 3 s sound. At 1500 one cue ends as the next begins, so a single line is
  // told with no clearing in between; the gap from 2000 to 2500 does tell an empty caption. The
  // last cue would run to 9000 but is cleared at 3000 with the sound.
  const Outcome run = Play({"si ClicG WAV(son.wav,0)"}, "click\nwait 5000\n");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Told(run),
            "SCENE: INTRO\n"
            "CAPTIONS: at=500 Bonjour à tous\n"
            "CAPTIONS: at=1500 Deux\\nlignes\n"
            "CAPTIONS: at=2000\n"
            "CAPTIONS: at=2500 fin\n"
            "MEDIA: WAV end completed at=3000\n"
            "CAPTIONS: at=3000\n");
  // The malformed cue is left out, and said so; the others show.
  EXPECT_NE(run.err.find("1 repère mal formé laissé de côté dans"), std::string::npos) << run.err;
}

TEST_F(CaptionsRunTest, WhatStopsOrMovesThePlayMovesTheCaptions) {
  // In the first case the click comes at 0 and the stop at 700; after 1000 more the sound restarts
  // at 1700, so the 500 ms cue shows at 2200, and the Goto at 2300 clears it.
  const struct {
    const char* what;
    std::vector<std::string> entries;
    std::string events;
    // With the pause, position 700 resumes at 1700: the cue ending at position 1500 gives way at
    // 1700 + 800 = 2500, the next ends at 3000, and the run stops at 3200, before the cue of
    // position 2500 is due at 3500. The blocking play tells the clearing before the end of the
    // sound, the other way round from a play that does not block.
    std::string told;
  } cases[] = {
      {"a stop clears them, a play started again starts them again; a Goto to a scene that stops the sound clears "
       "them",
       {"si ClicG WAV(son.wav,0)", "si Clavier(83) WAV()", "si Clavier(71) Goto(SILENCE)"},
       "click\nwait 700\nkey 83\nwait 1000\nclick\nwait 600\nkey 71\nwait 3000\n",
       "SCENE: INTRO\n"
       "CAPTIONS: at=500 Bonjour à tous\n"
       "CAPTIONS: at=700\n"
       "MEDIA: WAV end aborted at=700\n"
       "CAPTIONS: at=2200 Bonjour à tous\n"
       "SCENE: SILENCE\n"
       "CAPTIONS: at=2300\n"},
      {"the control bar pauses at 700 ms and plays on from there at 1700",
       {"si ClicG WAV(son.wav,0)"},
       "click\nwait 700\nbar wav pause\nwait 1000\nbar wav play\nwait 1500\n",
       "SCENE: INTRO\n"
       "CAPTIONS: at=500 Bonjour à tous\n"
       "CAPTIONS: at=700\n"
       "MEDIA: WAV end aborted at=700\n"
       "CAPTIONS: at=1700 Bonjour à tous\n"
       "CAPTIONS: at=2500 Deux\\nlignes\n"
       "CAPTIONS: at=3000\n"},
      {"a blocking play holds the run, and its captions show all the same",
       {"si ClicG WAV(son.wav,1)"},
       "click\nwait 1000\n",
       "SCENE: INTRO\n"
       "CAPTIONS: at=500 Bonjour à tous\n"
       "CAPTIONS: at=1500 Deux\\nlignes\n"
       "CAPTIONS: at=2000\n"
       "CAPTIONS: at=2500 fin\n"
       "CAPTIONS: at=3000\n"
       "MEDIA: WAV end completed at=3000\n"},
      {"a CD track has its own, timed from the track's start",
       {"si ClicG CD(2,0)"},
       "click\nwait 2000\n",
       "SCENE: INTRO\nCAPTIONS: at=200 piste deux\nCAPTIONS: at=400\n"},
  };
  int number = 0;
  for (const auto& c : cases) {
    // The number gives each case its own script and events files, moves1 to moves4, which stay
    // apart for inspection until the suite is torn down.
    const Outcome run = Play(c.entries, c.events, {}, "moves" + std::to_string(++number));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Told(run), c.told) << c.what;
  }
}

TEST_F(CaptionsRunTest, CaptionsOffShowsNone) {
  const Outcome run = Play({"si ClicG WAV(son.wav,0)"}, "click\nwait 5000\n", {"--captions", "off"});
  EXPECT_EQ(run.code, 0) << run.err;
  // The sound still ends at 3000: switching captions off leaves the play itself unchanged.
  EXPECT_EQ(Told(run), "SCENE: INTRO\nMEDIA: WAV end completed at=3000\n");
  const Outcome wrong = Play({}, "", {"--captions", "peut-être"});
  EXPECT_EQ(wrong.code, 2);
  EXPECT_NE(wrong.err.find("--captions wants on or off"), std::string::npos) << wrong.err;
}

}  // namespace
}  // namespace selvarune
