// The media devices end to end in the headless mode: real files decoded, plays
// on the virtual clock, the MEDIA transcript and the Fin events they cause.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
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

// The process id in the name keeps two runs of the tests at the same time out of each other's
// files. The path is worked out again at each call and stays the same for the whole process.
fs::path MediaFolder() { return fs::path(::testing::TempDir()) / ("media_run_" + std::to_string(getpid())); }

// The `-y` lets ffmpeg overwrite a file already there instead of asking. The function returns
// nothing because ASSERT_EQ needs that, and a failure leaves only this function: the caller goes
// on to its next line with the test marked as failed.
void Make(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"-loglevel", "error", "-y"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const Outcome made = testing::RunProgram("ffmpeg", all);
  ASSERT_EQ(made.code, 0) << made.err;
}

// Builds the source description for ffmpeg's lavfi input: Tone(660, "0.5", 11025) gives
// sine=frequency=660:sample_rate=11025:duration=0.5. The duration is text so that it reaches
// ffmpeg exactly as written.
std::string Tone(int hertz, const std::string& seconds, int rate) {
  return "sine=frequency=" + std::to_string(hertz) + ":sample_rate=" + std::to_string(rate) + ":duration=" + seconds;
}

// The sounds and discs are made once and shared by the tests below, which also write their own
// files into the same folder. A test must therefore leave the shared files as they are, and a new
// file needs a name that no other test relies on with different contents.
class MediaRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fs::create_directories(MediaFolder() / "pistes");
    const std::string m = MediaFolder().string();
    // One second exactly, 22050 samples, so the expected transcripts can count its ends at round
    // times: 1000, 2000, 3000.
    Make({"-f", "lavfi", "-i", Tone(440, "1", 22050), "-c:a", "pcm_s16le", m + "/son.wav"});
    // Half a second at 11025 Hz is 5512.5 samples, not a whole number. The transcripts expect
    // length=501 for this file, so a play begun at 1200 ends at 1701.
    Make({"-f", "lavfi", "-i", Tone(660, "0.5", 11025), "-c:a", "pcm_u8", m + "/autre.wav"});
    // A disc of four tracks of one second, 44.1 kHz stereo 16-bit sectors.
    Make({"-f", "lavfi", "-i", Tone(300, "4", 44100), "-ac", "2", "-f", "s16le", m + "/disque.bin"});
    // Cue times are minutes:seconds:frames with 75 frames a second. Four seconds are 705600 bytes,
    // or 300 sectors of 2352. The sheet writes the name in capitals while the file is disque.bin,
    // so on a case-sensitive file system the player has to find it whatever the case. Track 2 has
    // an INDEX 00 five frames before its INDEX 01.
    std::ofstream(m + "/disque.cue") << "FILE \"DISQUE.BIN\" BINARY\n"
                                        "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                        "  TRACK 02 AUDIO\n    INDEX 00 00:00:70\n    INDEX 01 00:01:00\n"
                                        "  TRACK 03 AUDIO\n    INDEX 01 00:02:00\n"
                                        "  TRACK 04 AUDIO\n    INDEX 01 00:03:00\n";
    // The same disc as one sound file, its tracks marked in the cue sheet.
    Make({"-f", "lavfi", "-i", Tone(300, "4", 44100), "-ac", "2", m + "/disque.wav"});
    // The track times equal those of disque.cue, which lets one expected transcript serve for both
    // discs.
    std::ofstream(m + "/disque-wav.cue") << "FILE \"disque.wav\" WAVE\n"
                                            "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                            "  TRACK 02 AUDIO\n    INDEX 00 00:00:70\n    INDEX 01 00:01:00\n"
                                            "  TRACK 03 AUDIO\n    INDEX 01 00:02:00\n"
                                            "  TRACK 04 AUDIO\n    INDEX 01 00:03:00\n";
    // The three tracks last 1, 2 and 1.5 seconds, 4500 ms in all, and mix file formats and the
    // case of their names. Starting at track 2 leaves 3500 ms to play.
    Make({"-f", "lavfi", "-i", Tone(300, "1", 44100), m + "/pistes/Track01.wav"});
    Make({"-f", "lavfi", "-i", Tone(400, "2", 44100), m + "/pistes/track02.flac"});
    Make({"-f", "lavfi", "-i", Tone(500, "1.5", 44100), "-c:a", "libvorbis", m + "/pistes/track03.ogg"});
    // A file that is no track: the folder must still open as a disc, with a length of 4500.
    std::ofstream(m + "/pistes/notes.txt") << "not a track";
  }
  // Also removes the scripts, event files and extra sounds that the tests wrote, since they all go
  // in this folder.
  static void TearDownTestSuite() { fs::remove_all(MediaFolder()); }

  // Counts each Fin event in FW, FM, FA; `glob` adds the entries under test.
  Outcome Play(const std::vector<std::string>& glob, const std::string& events,
               const std::vector<std::string>& environment = {}) {
    // The script ends inside its Glob: section, so the entries of `glob` join that section after
    // the three counters. The ends of CD plays are counted by FinAnim, in FA; there is no counter
    // of their own.
    std::vector<ShortString> script = {"DefArbo(640,480,INTRO,Essai,0)",
                                       "DefVar(FW=0)",
                                       "DefVar(FM=0)",
                                       "DefVar(FA=0)",
                                       "[INTRO]",
                                       "Glob:",
                                       "si FinWav ReDefVar(FW=FW+1)",
                                       "si FinMid ReDefVar(FM=FM+1)",
                                       "si FinAnim ReDefVar(FA=FA+1)"};
    for (const auto& entry : glob) script.emplace_back(entry);
    // Each test gets its own script and event files, named after it. Several plays in one test
    // write over the same two files, which works because a run is over before the next one is
    // prepared.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path arbo = MediaFolder() / (name + ".arb");
    WriteArboFile(arbo, script);
    const fs::path eventsFile = MediaFolder() / (name + ".txt");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the program starts and reads the file.
    std::ofstream(eventsFile) << events;
    return testing::RunProgram(testing::BuiltProgram("selvarune-run"),
                               {"--headless", "--arbo", arbo.string(), "--events", eventsFile.string()}, environment,
                               60);
  }

  // The MEDIA and VAR lines, in order.
  static std::string Lines(const Outcome& outcome) {
    std::string lines;
    // Keeps the media lines, the three counters (their names all begin with F) and the message
    // boxes. Cutting after the first space drops the tag: "VAR: FW=1" becomes "FW=1", and "MEDIA:
    // WAV stop" becomes "WAV stop".
    for (const std::string& line : testing::LinesStartingWith(outcome.out, {"MEDIA: ", "VAR: F", "MESSAGE: "}))
      lines += line.substr(line.find(' ') + 1) + "\n";
    return lines;
  }

  // The full path, as the transcript prints it after "open" for a file that was found, even though
  // the scripts give the bare name.
  static std::string File(const std::string& name) { return (MediaFolder() / name).string(); }
};

// The sound lasts 1000 ms: at 999 FW is still 0, and one more millisecond brings the end and FW=1.
// The second click rewinds the file already open and plays it with "noreport", so the 2000 ms that
// follow leave FW at 1.
TEST_F(MediaRunTest, APlayReportsItsEndOnceAndAReplayDoesNot) {
  const Outcome outcome =
      Play({"si ClicG WAV(son.wav,0)"}, "click\nwait 999\nvars\nwait 1\nvars\nclick\nwait 2000\nvars\n");
  EXPECT_EQ(Lines(outcome), "WAV open " + File("son.wav") +
                                " length=1000\n"
                                "WAV play nowait report\n"
                                "FW=0\nFM=0\nFA=0\n"
                                "WAV end completed at=1000\n"
                                "FW=1\nFM=0\nFA=0\n"
                                "WAV rewind\n"
                                "WAV play nowait noreport\n"
                                "FW=1\nFM=0\nFA=0\n"
                                "WAV close\n");
}

TEST_F(MediaRunTest, LoopingRestartsAtEachEndAndBlockingHoldsOnlyTheFirstPass) {
  // With 2 as second argument the sound starts again at each end, and each new pass asks for its
  // report. The 3500 ms hold three full passes, hence FW=3, and the fourth is cut by the end of
  // the run without a report.
  const Outcome looping = Play({"si ClicG WAV(son.wav,2)"}, "click\nwait 3500\nvars\n");
  EXPECT_EQ(Lines(looping), "WAV open " + File("son.wav") +
                                " length=1000\n"
                                "WAV play nowait report\n"
                                "WAV end completed at=1000\nWAV play nowait report\n"
                                "WAV end completed at=2000\nWAV play nowait report\n"
                                "WAV end completed at=3000\nWAV play nowait report\n"
                                "FW=3\nFM=0\nFA=0\n"
                                "WAV close\n");
  // The click's work holds the clock for the first pass: its end is due as soon as the work is done.
  const Outcome both = Play({"si ClicG WAV(son.wav,3)"}, "click\nvars\nwait 1500\nvars\n");
  // FW is already 1 at the first "vars", though no wait came before it: the blocking pass moved
  // the clock to 1000. The 1500 ms that follow lead to 2500, past the end at 2000 but not the one
  // at 3000. The restarts say "nowait".
  EXPECT_EQ(Lines(both), "WAV open " + File("son.wav") +
                             " length=1000\n"
                             "WAV play wait report\n"
                             "WAV end completed at=1000\nWAV play nowait report\n"
                             "FW=1\nFM=0\nFA=0\n"
                             "WAV end completed at=2000\nWAV play nowait report\n"
                             "FW=2\nFM=0\nFA=0\n"
                             "WAV close\n");
  // Blocking only: one pass, its Fin, no restart.
  const Outcome blocking = Play({"si ClicG WAV(son.wav,1)"}, "click\nwait 3000\nvars\n");
  // The 3000 ms of waiting add no second pass, so FW stays at 1.
  EXPECT_EQ(Lines(blocking), "WAV open " + File("son.wav") +
                                 " length=1000\n"
                                 "WAV play wait report\n"
                                 "WAV end completed at=1000\n"
                                 "FW=1\nFM=0\nFA=0\n"
                                 "WAV close\n");
}

TEST_F(MediaRunTest, StoppingAbortsAndANewFileEndsTheLoopingOne) {
  // An empty file name stops the device. An aborted end raises FinWav like a completed one, so FW
  // is 1, but it does not restart the loop: nothing more plays in the 3000 ms after the stop.
  const Outcome stopped =
      Play({"si ClicG WAV(son.wav,2)", "si Clavier(115) WAV(,0)"}, "click\nwait 300\nkey 115\nwait 3000\nvars\n");
  EXPECT_EQ(Lines(stopped), "WAV open " + File("son.wav") +
                                " length=1000\n"
                                "WAV play nowait report\n"
                                "WAV stop\n"
                                "WAV end aborted at=300\n"
                                "FW=1\nFM=0\nFA=0\n"
                                "WAV close\n");
  // The first pass ends at 1000 and the loop starts again; at 1200 the other file takes its place.
  // The aborted end of the old sound is reported only after the new one has been opened and
  // started, and must not restart the old loop. FW counts 1000, 1200 and 1200+501=1701, so 3.
  const Outcome replaced = Play({"si ClicG WAV(son.wav,2)", "si Clavier(110) WAV(autre.wav,0)"},
                                "click\nwait 1200\nkey 110\nwait 3000\nvars\n");
  EXPECT_EQ(Lines(replaced), "WAV open " + File("son.wav") +
                                 " length=1000\n"
                                 "WAV play nowait report\n"
                                 "WAV end completed at=1000\nWAV play nowait report\n"
                                 "WAV close\n"
                                 "WAV open " +
                                 File("autre.wav") +
                                 " length=501\n"
                                 "WAV play nowait report\n"
                                 "WAV end aborted at=1200\n"
                                 "WAV end completed at=1701\n"
                                 "FW=3\nFM=0\nFA=0\n"
                                 "WAV close\n");
}

// The second click comes at 400, with the sound still running. The first play then gives up its
// report as "superseded", which still counts as one FinWav. The new play has none, so FW stays at
// 1 to the end.
TEST_F(MediaRunTest, TheSamePlayWhileItRunsSupersedesItsReport) {
  const Outcome outcome = Play({"si ClicG WAV(son.wav,0)"}, "click\nwait 400\nclick\nwait 2000\nvars\n");
  EXPECT_EQ(Lines(outcome), "WAV open " + File("son.wav") +
                                " length=1000\n"
                                "WAV play nowait report\n"
                                "WAV play nowait noreport\n"
                                "WAV end superseded at=400\n"
                                "FW=1\nFM=0\nFA=0\n"
                                "WAV close\n");
}

TEST_F(MediaRunTest, AMissingOrUnreadableFileIsToldAndTheRunGoesOn) {
  std::ofstream(File("bruit.wav")) << "RIFF\x10\0\0\0WAVEfmt garbage that is no sound";
  // Both ClicG entries answer each click, so FM=5 shows that the entries after a failed one still
  // run. The second click does not open the missing file again: it goes straight to a play, which
  // shows the same message.
  const Outcome outcome =
      Play({"si ClicG WAV(absent.wav,0)", "si ClicG ReDefVar(FM=5)", "si Clavier(98) WAV(bruit.wav,0)"},
           "click\nclick\nkey 98\nvars\n");
  const std::string lines = Lines(outcome);
  // The reason in parentheses after the file name is copied from the output itself, from the first
  // " (" up to the first "FW=", so this comparison does not fix its wording.
  EXPECT_EQ(lines.substr(0, lines.find("FW=")),
            "WAV open absent.wav error=301\n"
            "Code erreur: 301\\r\\nFichier introuvable : absent.wav\n"
            "WAV play nowait noreport\n"
            "Code erreur: 301\\r\\nFichier introuvable : absent.wav\n"
            "WAV open " +
                File("bruit.wav") +
                " error=302\n"
                "Code erreur: 302\\r\\nFormat de fichier illisible ou non pris en charge : " +
                File("bruit.wav") + lines.substr(lines.find(" ("), lines.find("FW=") - lines.find(" (")));
  // No play got under way, so no FinWav was raised and FW is still 0.
  EXPECT_NE(lines.find("FW=0\nFM=5\n"), std::string::npos) << lines;
}

TEST_F(MediaRunTest, MediaErrorsAreToldInFrenchWithTheNamesAsWritten) {
  std::ofstream(File("bruit.wav")) << "RIFF\x10\0\0\0WAVEfmt garbage that is no sound";
  // The script holds the é as the single byte E9, while the transcript is expected in UTF-8, as C3
  // A9. A file that is not found is named as the script wrote it, without the folder.
  const Outcome outcome =
      Play({"si ClicG WAV(absent \xE9.wav,0)", "si Clavier(98) WAV(bruit.wav,0)"}, "click\nkey 98\n");
  const std::string lines = Lines(outcome);
  EXPECT_NE(lines.find("WAV open absent \xC3\xA9.wav error=301\n"
                       "Code erreur: 301\\r\\nFichier introuvable : absent \xC3\xA9.wav\n"),
            std::string::npos)
      << lines;
  // The literal is split after \xA9 because a hex escape takes every hex digit that follows, and
  // the "e" of "es" is one.
  EXPECT_NE(lines.find("Format de fichier illisible ou non pris en charge : " + File("bruit.wav") +
                       " (donn\xC3\xA9"
                       "es invalides)\n"),
            std::string::npos)
      << lines;
}

// A CD play always starts on track 1 and steps forward with "CD next"; each step supersedes the
// report of the play before it, and each of those raises FinAnim. The number of events therefore
// depends on the track asked for.
TEST_F(MediaRunTest, CdPlaysFromTheTrackAskedAndEachSkippedPlayReports) {
  const std::vector<std::string> entries = {"si Clavier(51) CD(3,0)", "si Clavier(50) CD(2,1)",
                                            "si Clavier(48) CD(0,0)", "si Clavier(57) CD(9,0)"};
  // Raw sectors in a BIN file, and one sound file for the whole disc.
  for (const char* cue : {"disque.cue", "disque-wav.cue"}) {
    SCOPED_TRACE(cue);
    // CD(3,0) takes two steps, so two superseded ends at 0 give FA=2. Tracks 3 and 4 last two
    // seconds and end at 2000: FA=3. CD(2,1) at 2500 adds one superseded end, and the stop at 3000
    // adds two reports, which makes 6.
    const Outcome image = Play(entries, "key 51\nvars\nwait 2500\nvars\nkey 50\nwait 500\nkey 48\nvars\nkey 57\n",
                               {"SELVARUNE_CD=" + File(cue)});
    // The lines common to every start on this disc. They come back at each CD entry that names a
    // track, since the disc is closed and opened again each time.
    const std::string open = "CD open " + File(cue) + " length=4000\nCD rewind\nCD play nowait report\n";
    EXPECT_EQ(Lines(image), open +
                                "CD next\nCD next\n"
                                "CD end superseded at=0\nCD end superseded at=0\n"
                                "FW=0\nFM=0\nFA=2\n"
                                "CD end completed at=2000\n"
                                "FW=0\nFM=0\nFA=3\n"
                                "CD close\n" +
                                open +
                                "CD next\n"
                                "CD end superseded at=2500\n"
                                "CD stop\n"
                                "CD end superseded at=3000\nCD end completed at=3000\n"
                                "FW=0\nFM=0\nFA=6\n"
                                "CD close\n" +
                                open +
                                // A track past the last: the box names it, and nothing plays.
                                "CD stop\n"
                                "Code erreur: 308\\r\\nPiste 9 hors limites : le disque a 4 pistes\n"
                                "CD end aborted at=3000\n"
                                "CD close\n");
  }
}

// The two tracks have sectors of different sizes in one file, so the place where the music starts
// depends on the size of the data sectors before it.
TEST_F(MediaRunTest, CdImageOfAMixedModeDiscPlaysItsDataTrackAsSilence) {
  // A CD-ROM of its time: a data track of a second in 2048-byte sectors, then
  // two seconds of music, in one BIN file.
  const std::string bin = File("mixte.bin");
  Make({"-f", "lavfi", "-i", Tone(300, "2", 44100), "-ac", "2", "-f", "s16le", File("musique.raw")});
  {
    std::ofstream out(bin, std::ios::binary);
    // 75 sectors of 2048 bytes are 153600 bytes, where a second of audio sectors would take
    // 176400. The music adds 352800 bytes, or 150 sectors of 2352: 225 sectors in all, which is
    // the expected length of 3000.
    out << std::string(75 * 2048, '\x55');
    std::ifstream music(File("musique.raw"), std::ios::binary);
    out << music.rdbuf();
  }
  std::ofstream(File("mixte.cue")) << "FILE \"mixte.bin\" BINARY\n"
                                      "  TRACK 01 MODE1/2048\n    INDEX 01 00:00:00\n"
                                      "  TRACK 02 AUDIO\n    INDEX 01 00:01:00\n";
  // One step leads from the data track to track 2, where the two seconds of music remain. The
  // superseded end at 0 and the completed one at 2000 make FA=2.
  const Outcome outcome =
      Play({"si Clavier(50) CD(2,0)"}, "key 50\nwait 3000\nvars\n", {"SELVARUNE_CD=" + File("mixte.cue")});
  EXPECT_EQ(Lines(outcome), "CD open " + File("mixte.cue") +
                                " length=3000\nCD rewind\nCD play nowait report\n"
                                "CD next\nCD end superseded at=0\n"
                                "CD end completed at=2000\n"
                                "FW=0\nFM=0\nFA=2\n"
                                "CD close\n");
}

TEST_F(MediaRunTest, CdFromAFolderOfRippedTracksAndWithoutADisc) {
  // The folder itself stands for the disc. Track 2 starts after the one second of track 1, so the
  // end comes at 4500-1000=3500.
  const Outcome folder =
      Play({"si Clavier(50) CD(2,0)"}, "key 50\nwait 5000\nvars\n", {"SELVARUNE_CD=" + File("pistes")});
  EXPECT_EQ(Lines(folder), "CD open " + File("pistes") +
                               " length=4500\nCD rewind\nCD play nowait report\n"
                               "CD next\nCD end superseded at=0\n"
                               "CD end completed at=3500\n"
                               "FW=0\nFM=0\nFA=2\n"
                               "CD close\n");
  // A cue sheet that does not exist gives error 307, no disc ready, while the path in a folder
  // that does not exist, just below, gives 306, no drive found.
  const Outcome none = Play({"si Clavier(50) CD(2,0)"}, "key 50\n", {"SELVARUNE_CD=" + File("ailleurs.cue")});
  EXPECT_NE(none.out.find("MESSAGE: Code erreur: 307\\r\\nAucun disque audio n'est pr\xC3\xAAt"), std::string::npos)
      << none.out;
  const Outcome noDrive = Play({"si Clavier(50) CD(2,0)"}, "key 50\n", {"SELVARUNE_CD=" + File("absent/sr0")});
  EXPECT_NE(noDrive.out.find("MESSAGE: Code erreur: 306\\r\\nAucun lecteur de CD n'a \xC3\xA9t\xC3\xA9 trouv\xC3\xA9"),
            std::string::npos)
      << noDrive.out;
  // The drive library's own warnings stay out of the transcript and the terminal.
  EXPECT_EQ(noDrive.out.find("WARN"), std::string::npos) << noDrive.out;
  // Nothing at all may reach the error output, whatever its wording.
  EXPECT_EQ(noDrive.err, "");
}

// Type 0, 96 ticks a quarter, 120 a minute: a note of two quarters (1 s), the
// note-off in running status after a meta event, the end of track 96 ticks later.
void WriteMidiAir(const std::string& path) {
  // The lengths are given because the bytes contain zeros, where a plain literal would stop. The
  // delta 81 40 is 1*128+64=192 ticks, two quarters or one second; the last delta, 60, is 96 ticks
  // or half a second. The tempo is the MIDI default, as no event sets one.
  const std::string track = std::string("\x00\x90\x3C\x40", 4) + std::string("\x81\x40\xFF\x01\x02hi", 7) +
                            std::string("\x00\x3C\x00", 3) + std::string("\x60\xFF\x2F\x00", 4);
  // The track length is a four-byte big-endian number, of which only the last byte is filled in.
  // The 18 bytes of this track fit; one of 256 bytes or more would need the other bytes too.
  std::string file = std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14) + "MTrk" + std::string("\0\0\0", 3) +
                     static_cast<char>(track.size()) + track;
  std::ofstream(path, std::ios::binary) << file;
}

TEST_F(MediaRunTest, CdSourcesAsRippingToolsAndDosProgramsLeftThem) {
  // Ripped tracks with the .inf files the tools write beside them; a cue
  // sheet naming its file the DOS way.
  fs::create_directories(MediaFolder() / "rip" / "RIPPED");
  Make({"-f", "lavfi", "-i", Tone(300, "1", 44100), File("rip/RIPPED/Track01.wav")});
  Make({"-f", "lavfi", "-i", Tone(400, "0.5", 44100), File("rip/RIPPED/Track02.wav")});
  // An .inf file must not be taken for a track: the disc still has two, and a length of 1500.
  std::ofstream(File("rip/RIPPED/Track01.inf")) << "[Entry]\nTrackNumber=1\n";
  // This sheet has backslashes in its paths, CRLF line ends and names whose case differs from that
  // on disk. Its paths start from the folder of the sheet, rip, and lead to the same two files as
  // the folder does, so both sources share one transcript.
  std::ofstream(File("rip/dos.cue"))
      << "FILE \"RIPPED\\TRACK01.WAV\" WAVE\r\n  TRACK 01 AUDIO\r\n    INDEX 01 00:00:00\r\n"
         "FILE \"ripped\\track02.wav\" WAVE\r\n  TRACK 02 AUDIO\r\n    INDEX 01 00:00:00\r\n";
  for (const std::string source : {"rip/RIPPED", "rip/dos.cue"}) {
    SCOPED_TRACE(source);
    const Outcome outcome = Play({"si Clavier(50) CD(2,0)", "si Clavier(53) CD(5,0)"}, "key 50\nwait 100\nkey 53\n",
                                 {"SELVARUNE_CD=" + File(source)});
    EXPECT_EQ(Lines(outcome),
              "CD open " + File(source) +
                  " length=1500\nCD rewind\nCD play nowait report\n"
                  "CD next\nCD end superseded at=0\n"
                  "CD close\n"
                  "CD open " +
                  File(source) +
                  " length=1500\nCD rewind\nCD play nowait report\n"
                  "CD stop\n"
                  "Code erreur: 308\\r\\nPiste 5 hors limites : le disque a 2 pistes\n"
                  "CD end aborted at=100\nCD end aborted at=100\n"  // the play opening closed, then this one
                  "CD close\n");
  }
  // Two tracks of one number: an error naming both, whatever the folder's order.
  Make({"-f", "lavfi", "-i", Tone(300, "1", 44100), File("rip/RIPPED/track01.flac")});
  // The extra track 1 stays in the folder and spoils it as a disc, so this part has to come after
  // the loop above. The message names the .wav before the .flac, so the order in which the folder
  // lists its files must not matter.
  const Outcome twice = Play({"si Clavier(50) CD(2,0)"}, "key 50\n", {"SELVARUNE_CD=" + File("rip/RIPPED")});
  EXPECT_NE(twice.out.find("MESSAGE: Code erreur: 307\\r\\nDeux fichiers pour la piste 1 : " +
                           File("rip/RIPPED/Track01.wav") + " et " + File("rip/RIPPED/track01.flac")),
            std::string::npos)
      << twice.out;
  // A track that starts past the end of its file (a second of 2352-byte sectors).
  std::ofstream(File("rip/court.bin"), std::ios::binary) << std::string(75 * 2352, '\0');
  // Track 2 starts at two seconds, sector 150, while the file holds only 75.
  std::ofstream(File("rip/court.cue")) << "FILE \"court.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                          "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n";
  const Outcome past = Play({"si Clavier(50) CD(2,0)"}, "key 50\n", {"SELVARUNE_CD=" + File("rip/court.cue")});
  EXPECT_NE(
      past.out.find("MESSAGE: Code erreur: 308\\r\\nPiste 2 hors limites : elle commence apr\xC3\xA8s la fin de " +
                    File("rip/court.bin")),
      std::string::npos)
      << past.out;
}

TEST_F(MediaRunTest, MidiPlaysToItsLastEvent) {
  WriteMidiAir(File("air.mid"));
  // The length runs to the end-of-track event at 1500, not to the end of the note at 1000.
  const Outcome outcome = Play({"si ClicG MID(air.mid,0)"}, "click\nwait 2000\nvars\n");
  EXPECT_EQ(Lines(outcome), "MID open " + File("air.mid") +
                                " length=1500\n"
                                "MID play nowait report\n"
                                "MID end completed at=1500\n"
                                "FW=0\nFM=1\nFA=0\n"
                                "MID close\n");
}

TEST_F(MediaRunTest, EachDeviceOpensAFileByWhatItHoldsAndReportsItself) {
  // MIDI data under a .wav name; the entry for the MID device below opens a real sound, so each
  // device gets the other's kind of file.
  WriteMidiAir(File("musique.wav"));
  const Outcome outcome =
      Play({"si ClicG MID(son.wav,0)", "si Clavier(98) WAV(musique.wav,0)"}, "click\nkey 98\nwait 2000\nvars\n");
  // Both plays start at 0 and run side by side, ending at 1000 and 1500. Each end goes to the
  // device that was asked to play: the sound raises FinMid and the MIDI file FinWav, whatever
  // their contents.
  EXPECT_EQ(Lines(outcome), "MID open " + File("son.wav") +
                                " length=1000\nMID play nowait report\n"
                                "WAV open " +
                                File("musique.wav") +
                                " length=1500\nWAV play nowait report\n"
                                "MID end completed at=1000\n"
                                "WAV end completed at=1500\n"
                                "FW=1\nFM=1\nFA=0\n"
                                "MID close\nWAV close\n");
}

TEST_F(MediaRunTest, ControlBarLinesOperateTheDeviceAndMadeUpEndsAreTold) {
  const Outcome outcome = Play({"si ClicG WAV(son.wav,0)", "si Clavier(109) MID(,0)"},
                               "click\nwait 300\nbar wav pause\nwait 100\nbar wav play\nwait 2000\n"
                               "mediaend mid completed\nvars\n");
  // The pause at 300 reports an aborted end, the first FinWav. Play resumes at 400 with 700 ms
  // left, so the sound completes at 1100, the second. The "mediaend" line then raises a FinMid at
  // 2400 although the MID device never opened a file.
  EXPECT_EQ(Lines(outcome), "WAV open " + File("son.wav") +
                                " length=1000\nWAV play nowait report\n"
                                "WAV pause\nWAV end aborted at=300\n"
                                "WAV play nowait report\nWAV end completed at=1100\n"
                                "MID end completed at=2400\n"
                                "FW=2\nFM=1\nFA=0\n"
                                "WAV close\n");
}

TEST_F(MediaRunTest, AnEndDueDuringABlockingPlayIsReportedBeforeThatPlays) {
  WriteMidiAir(File("air.mid"));
  // The sound ends at 1000 while the music, keyed at 100, holds the run until 1600.
  const Outcome outcome = Play({"si ClicG WAV(son.wav,0)", "si Clavier(98) MID(air.mid,1)",
                                "si FinWav ReDefVar(FA=FA*10+1)", "si FinMid ReDefVar(FA=FA*10+2)"},
                               "click\nwait 100\nkey 98\nwait 100\nvars\n");
  const std::string lines = Lines(outcome);
  // The MIDI file lasts 1500 ms from 100, so the run is held until 1600, and the end due at 1000
  // is reported with that later time. FA records the order as digits: FinWav first gives 1, then
  // FinMid 1*10+2=12. The other order would give 21.
  EXPECT_NE(lines.find("WAV end completed at=1600\nMID end completed at=1600\nFW=1\nFM=1\nFA=12\n"), std::string::npos)
      << lines;
}

TEST_F(MediaRunTest, WaitDeliversTicksAndEndsInTimeOrder) {
  // The timer ticks each second from the start; the sound, clicked at 0, ends at
  // 1000 with the first tick: the end report goes first (FM takes FA before it
  // counts that tick). The other, keyed at 1200, ends at 1701, between ticks.
  const Outcome outcome =
      Play({"si Every(1) ReDefVar(FA=FA+1)", "si ClicG WAV(son.wav,0)", "si Clavier(97) WAV(autre.wav,0)",
            "si FinWav ReDefVar(FM=FM*10+FA)"},
           "click\nwait 1200\nkey 97\nwait 2300\nvars\ntick 2\nvars\nwait 999\nvars\nwait 1\nvars\n");
  // At 1000 FM becomes 0*10+0=0, and only then does the tick make FA 1; at 1701 FM becomes
  // 0*10+1=1. With the tick first, FM would finish at 11. The clock stands at 3500 after the
  // waits, three ticks in, so FA=3, and "tick 2" makes it 5.
  EXPECT_EQ(Lines(outcome), "WAV open " + File("son.wav") +
                                " length=1000\n"
                                "WAV play nowait report\n"
                                "WAV end completed at=1000\n"
                                "WAV close\n"
                                "WAV open " +
                                File("autre.wav") +
                                " length=501\n"
                                "WAV play nowait report\n"
                                "WAV end completed at=1701\n"
                                "FW=2\nFM=1\nFA=3\n"
                                "FW=2\nFM=1\nFA=5\n"
                                // The ticks of a tick line count: the next one a second later.
                                "FW=2\nFM=1\nFA=5\n"
                                "FW=2\nFM=1\nFA=6\n"
                                "WAV close\n");
}

TEST_F(MediaRunTest, ATickLineDeliversTheEndsOnItsWayAtTheirOwnTime) {
  // The tick is due at 1000, and the sound ends on the way there. Its end must carry its own time,
  // 501, not that of the tick.
  const Outcome outcome = Play({"si ClicG WAV(autre.wav,0)"}, "click\ntick 1\nvars\n");
  EXPECT_EQ(Lines(outcome), "WAV open " + File("autre.wav") +
                                " length=501\n"
                                "WAV play nowait report\n"
                                "WAV end completed at=501\n"
                                "FW=1\nFM=0\nFA=0\n"
                                "WAV close\n");
}

TEST_F(MediaRunTest, InTheWindowALoopingSoundPlaysOnTheOutputAndEndsOnTime) {
  // The real window (offscreen) and the SDL output on its dummy driver, which
  // takes the sound at the pace of a sound card: three passes of half a second,
  // then End(3) on the third FinWav.
  const fs::path arbo = MediaFolder() / "fenetre.arb";
  // The entry that counts stands before the one that tests the count, so the third end already
  // finds FW at 3. There is no event file here: End(3) is what finishes the run.
  WriteArboFile(arbo, {"DefArbo(320,200,A,Essai,1)", "DefVar(FW=0)", "[A]", "Init:", "WAV(autre.wav,2)",
                       "Glob:", "si FinWav ReDefVar(FW=FW+1)", "si FinWav et (FW>=3) End(3)"});
  // A driver that does not open falls back to the dummy one: no sound card, the same run.
  for (const char* driver : {"SDL_AUDIODRIVER=dummy", "SDL_AUDIODRIVER=absent"}) {
    SCOPED_TRACE(driver);
    // This run goes by real time, not the virtual clock, so the test measures it with a clock that
    // never jumps back.
    const auto start = std::chrono::steady_clock::now();
    const Outcome outcome = testing::RunProgram(testing::BuiltProgram("selvarune-run"), {"--arbo", arbo.string()},
                                                {"QT_QPA_PLATFORM=offscreen", driver}, 60);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The number given to End becomes the exit code of the program, so 3 shows that the run
    // finished through that entry.
    EXPECT_EQ(outcome.code, 3) << outcome.err;
    // Never before the three passes have played; a loaded machine may take longer.
    EXPECT_GE(elapsed, std::chrono::milliseconds(1500));
    EXPECT_LT(elapsed, std::chrono::seconds(30));
  }
}

}  // namespace
}  // namespace selvarune
