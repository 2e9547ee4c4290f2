/*
 * Checks the reading of WebVTT captions and the questions asked of them while a medium plays.
 * ReadCaptions turns text into cues with times in milliseconds, sorted by start, and counts
 * malformed blocks without giving up on the rest. CaptionLinesAt and NextCaptionChange then answer
 * for a given time from those cues. ReadCaptionsFile wraps the reader for files on disk and puts
 * what went wrong into a message, while CaptionsFileBeside finds the file that goes with a medium.
 */
#include "model/captions_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// The cues as "START-END text|text" each, then how many were skipped.
std::string Described(const Captions& captions) {
  // The skipped count closes the text, so a single comparison checks both the cues and what was
  // left out.
  std::string text;
  for (const CaptionCue& cue : captions.cues) {
    text += std::to_string(cue.start) + "-" + std::to_string(cue.end);
    for (std::size_t i = 0; i < cue.lines.size(); ++i) text += (i == 0 ? " " : "|") + cue.lines[i];
    text += "\n";
  }
  return text + "skipped=" + std::to_string(captions.skipped);
}

struct ReaderCase {
  const char* what;
  std::string text;
  std::string cues;
};

TEST(CaptionsReader, ReadsGoodOddAndMalformedFiles) {
  // In the malformed case six blocks are skipped: a short arrow, one-digit minutes, 61 seconds, an
  // end before its start, two digits for the thousandths, and text without any timing. A cue whose
  // text is empty once its tags are removed is dropped but not counted. The byte FF and the NUL
  // each become one replacement character; the NUL is added apart because it would end the
  // literal.
  const ReaderCase cases[] = {
      {"plain", "WEBVTT\n\n00:01.000 --> 00:02.500\nBonjour\n", "1000-2500 Bonjour\nskipped=0"},
      {"hours, identifier, settings, two lines",
       "WEBVTT - titre\nKind: captions\n\nun\n01:00:00.000 --> 01:00:01.000 line:90% align:center\nA\nB\n",
       "3600000-3601000 A|B\nskipped=0"},
      {"BOM, CRLF, lone CR", "\xEF\xBB\xBFWEBVTT\r\n\r\n00:00.000 --> 00:01.000\r\nx\r\r00:02.000 --> 00:03.000\ry\r",
       "0-1000 x\n2000-3000 y\nskipped=0"},
      {"NOTE, STYLE and REGION blocks pass",
       "WEBVTT\n\nNOTE ceci\nsur deux lignes\n\nSTYLE\n::cue { color: red }\n\nREGION\nid:r\n\nNOTE\nlong\n\n"
       "00:00.000 --> 00:01.000\nvu\n",
       "0-1000 vu\nskipped=0"},
      {"tags out, references read",
       "WEBVTT\n\n00:00.000 --> 00:01.000\n<v Marie><i>Où</i> &amp; <c.jaune>quand</c> &lt;3 "
       "&#233;&#xE9;<00:00.500>!&#10;&unknown;\n",
       "0-1000 Où & quand <3 éé! &unknown;\nskipped=0"},
      {"malformed cues skipped, the rest kept",
       "WEBVTT\n\n00:00.000 -> 00:01.000\nflèche\n\n1:00.000 --> 1:01.000\nminutes\n\n00:61.000 --> 00:62.000\n"
       "secondes\n\n00:05.000 --> 00:04.000\nà l'envers\n\n00:01.00 --> 00:02.000\nmillièmes\n\n"
       "texte seul\n\n00:03.000 --> 00:04.000\nbon\n",
       "3000-4000 bon\nskipped=6"},
      {"no header, comma before thousandths, out of order",
       "00:00:05,000 --> 00:00:06,000\nsecond\n\n00:00:01,000 --> 00:00:02,000\npremier\n",
       "1000-2000 premier\n5000-6000 second\nskipped=0"},
      {"a timing line without a blank line before it starts a cue",
       "WEBVTT\n\n00:00.000 --> 00:01.000\nun\n00:01.000 --> 00:02.000\ndeux\n",
       "0-1000 un\n1000-2000 deux\nskipped=0"},
      {"a cue without text shows nothing", "WEBVTT\n\n00:00.000 --> 00:01.000\n<i></i>\n", "skipped=0"},
      {"bad UTF-8 and NUL shown as replacement", std::string("WEBVTT\n\n00:00.000 --> 00:01.000\na\xFF") + '\0' + "b\n",
       "0-1000 a\xEF\xBF\xBD\xEF\xBF\xBD"
       "b\nskipped=0"},
      {"empty", "", "skipped=0"},
  };
  for (const ReaderCase& c : cases) EXPECT_EQ(Described(ReadCaptions(c.text)), c.cues) << c.what;
}

TEST(CaptionsReader, AFileOfCuesWithoutBlankLinesIsReadWhole) {
  std::string text = "WEBVTT\n\n";
  // Each text line is followed directly by the next timing line, which must end that cue and begin
  // a new one.
  for (int i = 0; i < 100000; ++i) text += "00:00.000 --> 00:01.000\nx\n";
  EXPECT_EQ(ReadCaptions(text).cues.size(), 100000u);
}

TEST(CaptionsReader, TellsWhatShowsAndWhenItChanges) {
  const Captions captions = ReadCaptions(
      "WEBVTT\n\n00:01.000 --> 00:03.000\nA\n\n00:02.000 --> 00:04.000\nB\n\n00:06.000 --> 00:07.000\nC\n");
  // A cue shows from its start up to, but not including, its end: at 3000 A has gone and B
  // remains. Overlapping cues show together, in order of start.
  const std::pair<std::uint64_t, std::vector<std::string>> shown[] = {
      {0, {}}, {1000, {"A"}}, {2500, {"A", "B"}}, {3000, {"B"}}, {4000, {}}, {6999, {"C"}}, {7000, {}}};
  for (const auto& [time, lines] : shown) EXPECT_EQ(CaptionLinesAt(captions, time), lines) << time;
  // The answer lies strictly after the time given: at 1000, where A starts, the next change is B
  // at 2000. Ends count as changes too, and after the last one there is none.
  const std::pair<std::uint64_t, std::optional<std::uint64_t>> changes[] = {
      {0, 1000}, {1000, 2000}, {2000, 3000}, {3500, 4000}, {4000, 6000}, {6500, 7000}, {7000, std::nullopt}};
  for (const auto& [time, next] : changes) EXPECT_EQ(NextCaptionChange(captions, time), next) << time;
}

TEST(CaptionsFile, NamesAndLookupBesideTheMedium) {
  EXPECT_EQ(CaptionsNameFor("SON.WAV"), "SON.vtt");
  // The dot in the folder name A.B is not taken for an extension, so .vtt is added to FILM instead
  // of replacing anything.
  EXPECT_EQ(CaptionsNameFor("SONS\\A.B\\FILM"), "SONS\\A.B\\FILM.vtt");
  EXPECT_EQ(CdCaptionsName(3), "CD03.vtt");

  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const fs::path folder = fs::path(::testing::TempDir()) / ("captions_file_" + std::to_string(getpid()));
  // A folder with a captions name exists but cannot be read as a file, the first of the refused
  // cases below.
  fs::create_directories(folder / "dossier.vtt");
  std::ofstream(folder / "Son.VTT") << "WEBVTT\n\n00:00.000 --> 00:01.000\nsalut\n";
  std::ofstream(folder / "vide.vtt") << "WEBVTT\n";
  std::ofstream(folder / "abime.vtt") << "WEBVTT\n\n00:00.000 --> 00:01.000\nun\n\n00:x --> 00:02.000\ndeux\n";
  // One byte over the limit is enough to be refused.
  std::ofstream(folder / "gros.vtt") << std::string(kMaxCaptionsBytes + 1, 'x');

  // The name wanted is SON.vtt and the one found is Son.VTT, so the lookup ignores case and
  // returns the name as it stands on disk. The medium itself need not exist.
  EXPECT_EQ(CaptionsFileBeside(folder / "SON.WAV"), folder / "Son.VTT");
  EXPECT_EQ(CaptionsFileBeside(folder / "autre.wav"), std::nullopt);
  const CaptionsRead good = ReadCaptionsFile(folder / "Son.VTT");
  EXPECT_EQ(Described(good.captions), "0-1000 salut\nskipped=0");
  EXPECT_EQ(good.problem, "");
  const std::pair<const char*, std::string> refused[] = {
      {"dossier.vtt", "Sous-titres illisibles : "},
      {"vide.vtt", "Sous-titres sans aucun repère lisible : "},
      {"abime.vtt", "Sous-titres : 1 repère mal formé laissé de côté dans "},
      {"gros.vtt", "Fichier trop volumineux : "},
  };
  // Only the start of each message is compared, then that it names the file.
  for (const auto& [name, start] : refused) {
    const CaptionsRead read = ReadCaptionsFile(folder / name);
    EXPECT_EQ(read.problem.substr(0, start.size()), start) << name;
    EXPECT_NE(read.problem.find(name), std::string::npos) << read.problem;
  }
  // A problem does not empty the result: the good cue of the damaged file is still there beside
  // the message.
  EXPECT_EQ(ReadCaptionsFile(folder / "abime.vtt").captions.cues.size(), 1u);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace selvarune
