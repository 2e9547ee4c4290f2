// The video device end to end in the headless mode: videos of the old codecs
// encoded by ffmpeg, played on the virtual clock, shown at ShowVideo's corner
// in screenshots (never in the run's picture), with their MEDIA lines and the
// FinAnim events they cause.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/arbo_file.h"
#include "support/program_run.h"
#include "support/video_fixtures.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::ProgramOutcome;

fs::path Folder() { return fs::path(::testing::TempDir()) / ("video_run_" + std::to_string(getpid())); }
std::string File(const std::string& name) { return (Folder() / name).string(); }

// Red for half a second, then blue for half a second, 10 pictures a second, 80 x 60.
const std::vector<std::string> kRedThenBlue = {"-f",
                                               "lavfi",
                                               "-i",
                                               "color=c=0xFF0000:size=80x60:rate=10:duration=0.5",
                                               "-f",
                                               "lavfi",
                                               "-i",
                                               "color=c=0x0000FF:size=80x60:rate=10:duration=0.5",
                                               "-filter_complex",
                                               "[0:v][1:v]concat=n=2:v=1[v]",
                                               "-map",
                                               "[v]"};

void Encode(std::vector<std::string> arguments, const std::string& name) {
  ASSERT_TRUE(testing::EncodeWithFfmpeg(arguments, Folder() / name)) << name;
}

std::vector<std::string> With(std::vector<std::string> first, const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// The PNG's pixel at (x, y) as 0xRRGGBB, read back through ffmpeg; `width` is the image's.
std::uint32_t PixelOf(const fs::path& png, int x, int y, int width = 1024) {
  const fs::path raw = png.string() + ".raw";
  EXPECT_TRUE(testing::EncodeWithFfmpeg({"-i", png.string(), "-f", "rawvideo", "-pix_fmt", "rgb24"}, raw));
  std::ifstream in(raw, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  if (bytes.size() < at + 3) return 0xDEAD;
  const auto byte = [&](std::size_t k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k]));
  };
  return byte(0) << 16 | byte(1) << 8 | byte(2);
}

// Whether the colour is the video's red or blue, or something else.
char Hue(std::uint32_t rgb) {
  const int r = static_cast<int>(rgb >> 16 & 0xFF);
  const int g = static_cast<int>(rgb >> 8 & 0xFF);
  const int b = static_cast<int>(rgb & 0xFF);
  if (r > 150 && g < 90 && b < 90) return 'r';
  if (b > 150 && r < 90 && g < 90) return 'b';
  return '?';
}

class VideoRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fs::create_directories(Folder());
    Encode(With(kRedThenBlue, {"-c:v", "cinepak"}), "film.avi");
    // QuickTime with a sound track outlasting the pictures, under a name that hides what it is.
    Encode({"-f", "lavfi", "-i", "color=c=0xFF0000:size=64x48:rate=10:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=22050:duration=1.5", "-c:v", "rpza", "-c:a", "pcm_s16be", "-f", "mov"},
           "parlant.dat");
    Encode(With(kRedThenBlue, {"-c:v", "msvideo1", "-pix_fmt", "rgb555le"}), "video1.avi");
    Encode(With(kRedThenBlue, {"-c:v", "smc", "-pix_fmt", "pal8"}), "graphics.mov");
    Encode(With(kRedThenBlue, {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p"}), "motion.avi");
    Encode({"-f", "lavfi", "-i", "testsrc=size=80x60:rate=10:duration=1", "-c:v", "cinepak"}, "mire.avi");
    testing::WriteTruncated(Folder() / "mire.avi", fs::file_size(Folder() / "mire.avi") * 6 / 10,
                            Folder() / "coupe.avi");
    // Headers that lie: a RIFF size past the end of the file and 5,000 pictures claimed for 10.
    {
      std::ifstream in(Folder() / "film.avi", std::ios::binary);
      std::string bytes{std::istreambuf_iterator<char>(in), {}};
      bytes.replace(4, 4, "\xF0\xFF\xFF\x7F", 4);
      bytes.replace(48, 4, "\x88\x13\0\0", 4);                           // the main header's count
      bytes.replace(bytes.find("strh") + 8 + 32, 4, "\x88\x13\0\0", 4);  // the stream header's length
      std::ofstream(File("menteur.avi"), std::ios::binary) << bytes;
    }
    std::ofstream(File("faux.avi")) << "RIFF\x10\0\0\0AVI LIST garbage that holds no picture";
    // A playlist under a video's name: it must not lead to the file it names.
    std::ofstream(File("liste.avi")) << "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\n"
                                     << File("film.avi") << "\n#EXT-X-ENDLIST\n";
  }
  static void TearDownTestSuite() { fs::remove_all(Folder()); }

  // Counts FinAnim in FA; `defArbo` sets the window (the last number 4: full screen, centred).
  static Outcome Play(const std::string& name, const std::vector<std::string>& glob, const std::string& events,
                      const std::string& defArbo = "DefArbo(640,480,INTRO,Essai,0)") {
    std::vector<ShortString> script = {
        ShortString(defArbo), "DefVar(FA=0)", "DefVar(D=0)", "[INTRO]", "Glob:", "si FinAnim ReDefVar(FA=FA+1)"};
    for (const auto& entry : glob) script.emplace_back(entry);
    const fs::path arbo = Folder() / (name + ".arb");
    WriteArboFile(arbo, script);
    const fs::path eventsFile = Folder() / (name + ".txt");
    std::ofstream(eventsFile) << events;
    return testing::RunProgram(testing::BuiltProgram("selvarune-run"),
                               {"--headless", "--arbo", arbo.string(), "--events", eventsFile.string()}, {}, 60);
  }

  // The MEDIA, MESSAGE and VAR lines, in order.
  static std::string Lines(const Outcome& outcome) {
    std::string lines;
    for (const std::string& line : testing::LinesStartingWith(outcome.out, {"MEDIA: ", "VAR: ", "MESSAGE: "}))
      lines += line.substr(line.find(' ') + 1) + "\n";
    return lines;
  }
};

TEST_F(VideoRunTest, APlayShowsAtItsCornerReportsItsEndAndAReplayMovesIt) {
  const Outcome outcome = Play("replay", {"si ClicG ANIM(100,50,0,film.avi)", "si Clavier(65) ANIM(10,20,0,film.avi)"},
                               "click\nwait 999\nvars\nwait 1\nvars\nkey 65\nwait 2000\nvars\n");
  EXPECT_EQ(Lines(outcome), "ANIM open " + File("film.avi") +
                                " length=1000\n"
                                "ANIM show 100 50\n"
                                "ANIM play nowait report\n"
                                "FA=0\nD=0\n"
                                "ANIM end completed at=1000\n"
                                "FA=1\nD=0\n"
                                "ANIM rewind\n"
                                "ANIM show 10 20\n"
                                "ANIM play nowait noreport\n"
                                "FA=1\nD=0\n"
                                "ANIM close\n");
}

TEST_F(VideoRunTest, BlockingLoopingStoppingAndTheDrivers) {
  const Outcome outcome =
      Play("modes",
           {"si ClicG ANIM(0,0,3,film.avi)", "si ClicG ReDefVar(D=AVIDRV*10+MOVDRV)", "si Clavier(83) ANIM(0,0,0,)"},
           "click\nvars\nwait 1500\nkey 83\nwait 1000\nvars\n");
  EXPECT_EQ(Lines(outcome), "ANIM open " + File("film.avi") +
                                " length=1000\n"
                                "ANIM show 0 0\n"
                                "ANIM play wait report\n"
                                "ANIM end completed at=1000\nANIM play nowait report\n"
                                "FA=1\nD=11\n"
                                "ANIM end completed at=2000\nANIM play nowait report\n"
                                "ANIM stop\n"
                                "ANIM end aborted at=2500\n"
                                "FA=3\nD=11\n"
                                "ANIM close\n");
}

TEST_F(VideoRunTest, TheLengthIsWhatTheFileReallyHoldsWhateverItsNameOrCodec) {
  struct Case {
    const char* file;
    std::int64_t length;  // -1: what ffprobe's full decode gives for the pictures
  };
  const std::vector<Case> cases = {
      {"parlant.dat", 1500},  // the sound track outlasts the pictures
      {"video1.avi", -1},    {"graphics.mov", -1},
      {"motion.avi", -1},    {"coupe.avi", -1},  // cut short: what is left of it
      {"menteur.avi", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::int64_t expected = c.length >= 0 ? c.length : testing::ProbedVideoEnd(Folder() / c.file);
    ASSERT_GT(expected, 0);
    const Outcome outcome = Play("length", {std::string("si ClicG ANIM(0,0,0,") + c.file + ")"}, "click\nwait 3000\n");
    const std::string lines = Lines(outcome);
    const std::string open = "ANIM open " + File(c.file) + " length=";
    ASSERT_EQ(lines.rfind(open, 0), 0u) << lines;
    const std::int64_t length = std::stoll(lines.substr(open.size()));
    EXPECT_NEAR(length, expected, 25) << lines;  // within one audio buffer
    EXPECT_NE(lines.find("ANIM end completed at=" + std::to_string(length) + "\n"), std::string::npos) << lines;
  }
}

TEST_F(VideoRunTest, AScreenshotShowsThePictureDueAtThatTimeAtTheFullScreenCorner) {
  const std::string shot = (Folder() / "shot").string();
  const Outcome outcome =
      Play("corner", {"si ClicG ANIM(100,50,0,film.avi)"},
           "click\nwait 200\nscreenshot " + shot + "1.png\npicture " + shot + "p.png\nwait 600\nscreenshot " + shot +
               "2.png\nwait 400\nscreenshot " + shot + "3.png\n",
           "DefArbo(640,480,INTRO,Essai,4)");
  EXPECT_NE(Lines(outcome).find("ANIM show 292 194\n"), std::string::npos) << Lines(outcome);
  // Inside the video's 80 x 60 at 292, 194 of the screen, and just outside it.
  EXPECT_EQ(Hue(PixelOf(shot + "1.png", 292 + 40, 194 + 30)), 'r');
  EXPECT_NE(Hue(PixelOf(shot + "1.png", 292 + 85, 194 + 30)), 'r');
  EXPECT_EQ(Hue(PixelOf(shot + "2.png", 292 + 40, 194 + 30)), 'b');
  // Once ended, the last picture stays where it was shown.
  EXPECT_EQ(Hue(PixelOf(shot + "3.png", 292 + 40, 194 + 30)), 'b');
  // The run's lasting picture (the screen up to the arbo's far corner) never holds the video.
  EXPECT_EQ(PixelOf(shot + "p.png", 292 + 40, 194 + 30, 832), PixelOf(shot + "1.png", 292 + 85, 194 + 30));
}

TEST_F(VideoRunTest, AMissingOrUnreadableVideoIsToldAndTheRunGoesOn) {
  const Outcome outcome = Play("bad",
                               {"si ClicG ANIM(0,0,0,absent.avi)", "si Clavier(66) ANIM(0,0,0,faux.avi)",
                                "si Clavier(67) ANIM(0,0,0,liste.avi)", "si Clavier(67) ReDefVar(D=7)"},
                               "click\nkey 66\nkey 67\nvars\n");
  const std::string lines = Lines(outcome);
  EXPECT_EQ(lines.rfind("ANIM open absent.avi error=301\nCode erreur: 301\\r\\nFichier introuvable : absent.avi\n", 0),
            0u)
      << lines;
  EXPECT_NE(lines.find("ANIM open " + File("faux.avi") + " error=302\nCode erreur: 302\\r\\n"), std::string::npos)
      << lines;
  EXPECT_NE(lines.find("ANIM open " + File("liste.avi") + " error=302\nCode erreur: 302\\r\\n"), std::string::npos)
      << lines;
  EXPECT_NE(lines.find("FA=0\nD=7\n"), std::string::npos) << lines;
}

}  // namespace
}  // namespace selvarune
