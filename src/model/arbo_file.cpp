/*
 * Moves scripts between the scrambled lines of a file and an arbo. Reading takes the file's bytes,
 * cuts them at the first zero byte or byte 26, splits them into lines and unscrambles each one.
 * ReadArboText does the splitting and unscrambling piece by piece and hands the pieces to one
 * ScriptReader. Writing scrambles the script's lines, ends each with CR LF and replaces the file
 * in one step. Read and write errors leave as an ArboError whose text is in windows-1252.
 */
#include "model/arbo_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <system_error>

#include "model/byte_search.h"
#include "model/parts_at_once.h"
#include "model/scrambler.h"
#include "model/script_reader.h"
#include "model/script_writer.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/interface_texts.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

constexpr char kEndOfText = 26;

// A short French cause for the usual failures; the system's own number otherwise.
std::string Cause(const std::error_code& error) {
  // Only the number is compared, not the error's category, so the cases fit codes that carry errno
  // values, like those built from errno in ReadWholeFile.
  switch (static_cast<std::errc>(error.value())) {
    case std::errc::no_such_file_or_directory: return SELVARUNE_TEXT("Model", "fichier ou dossier introuvable");
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
    case std::errc::read_only_file_system: return SELVARUNE_TEXT("Model", "accès refusé");
    case std::errc::is_a_directory: return SELVARUNE_TEXT("Model", "c'est un dossier");
    case std::errc::not_a_directory: return SELVARUNE_TEXT("Model", "un élément du chemin n'est pas un dossier");
    case std::errc::no_space_on_device: return SELVARUNE_TEXT("Model", "disque plein");
    case std::errc::filename_too_long: return SELVARUNE_TEXT("Model", "nom trop long");
    default: return WithArguments(SELVARUNE_TEXT("Model", "erreur système %1"), {std::to_string(error.value())});
  }
}

std::string DisplayName(const std::filesystem::path& file) { return Utf8ToWindows1252(file.string()); }

[[noreturn]] void ThrowReadError(const std::filesystem::path& file, const std::error_code& error) {
  throw ArboError(WithArguments(SELVARUNE_TEXT("Model", "Impossible de lire le fichier %1 (%2)"),
                                {DisplayName(file), Cause(error)}));
}

// The text up to a zero byte or a byte 26, which end it.
std::string_view TextOf(std::string_view bytes) {
  // find gives npos, the largest value, for a byte that is absent, so the minimum is the earlier
  // of the two marks and npos only when both are absent. With a byte 26 at 2 and a zero byte at 5,
  // two bytes remain.
  const std::size_t end = std::min(bytes.find('\0'), bytes.find(kEndOfText));
  return end != std::string_view::npos ? bytes.substr(0, end) : bytes;
}

// Hands each line of the text, already ended, to `visit`.
template <typename Visit>
void ForEachLine(std::string_view bytes, Visit visit) {
  const char* const text = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t start = 0;
  while (start < size) {
    const std::size_t stop = FindFirstOf<'\r', '\n'>(text, start, size);
    // The visitor gets at most kMaxLength bytes, but the next start comes from `stop`, so the
    // excess of a long line is dropped instead of becoming a line of its own. Callers rely on this
    // bound for their fixed buffers.
    visit(std::string_view(text + start, std::min(stop - start, ShortString::kMaxLength)));
    // No ending was found, so that was the last line. When the ending is the last byte, `start`
    // reaches `size` and the loop ends by itself: "a\n" gives one line, "a\n\n" gives "a" and an
    // empty one.
    if (stop == size) break;
    start = stop + 1;
    if (text[stop] == '\r' && start < size && text[start] == '\n') ++start;
  }
}

// Hands each line of the text to `visit`, as SplitFileLines cuts them.
template <typename Visit>
void ForEachFileLine(std::string_view bytes, Visit visit) {
  ForEachLine(TextOf(bytes), visit);
}

// The text in that many pieces of whole lines, each cut after a line feed:
// a line then never spans two pieces, and each ends as the whole text would.
std::vector<std::string_view> LinePieces(std::string_view text, std::size_t count) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= count; ++i) {
    std::size_t end = text.size();
    if (i < count) {
      // The search starts at the even share or at the previous cut, whichever is later, so pieces
      // never overlap when one line covers several shares. "aaaaaaa\nbb" in 3 pieces: the search
      // from 3 cuts at 8, the search from 8 finds no line feed and takes "bb", and the third piece
      // is empty.
      const std::size_t feed = text.find('\n', std::max(start, text.size() * i / count));
      end = feed == std::string_view::npos ? text.size() : feed + 1;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  return pieces;
}

// The lines of the text, each made into a ShortString by `make`.
template <typename Make>
std::vector<ShortString> SplitLines(std::string_view bytes, Make make) {
  std::vector<ShortString> lines;
  // An estimate only: lines ended by a lone CR are not counted and merely make the vector grow.
  lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  ForEachFileLine(bytes, [&](std::string_view line) { lines.push_back(make(line)); });
  return lines;
}

struct FileCloser {
  void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};

}  // namespace

std::vector<ShortString> SplitFileLines(std::string_view bytes) {
  return SplitLines(bytes, [](std::string_view line) { return ShortString(line); });
}

std::optional<std::size_t> CutLineNumber(std::string_view bytes) {
  const std::size_t end = std::min(bytes.find('\0'), bytes.find(kEndOfText));
  if (end == std::string_view::npos) return std::nullopt;
  // Lines end at CR LF, a lone CR or a lone LF, as SplitLines counts them.
  std::size_t line = 1;
  for (std::size_t i = 0; i < end; ++i) {
    // A CR LF is counted at its LF, and a CR right before the cut counts as an ending. "a\r\nb\r"
    // followed by a zero byte gives 3.
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= end || bytes[i + 1] != '\n'))) ++line;
  }
  return line;
}

std::string JoinFileLines(const std::vector<ShortString>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.Size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const auto& line : lines) {
    bytes.append(line.View());
    bytes.append("\r\n");
  }
  return bytes;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  // On POSIX systems fopen can open a directory for reading and only the read fails, so
  // directories are refused first.
  if (std::filesystem::is_directory(file, error)) ThrowReadError(file, std::make_error_code(std::errc::is_a_directory));
  // The C standard does not require fopen to set errno. Zeroing it keeps an older error out of the
  // message, and EIO stands in when it is still 0.
  errno = 0;
  const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
  if (!stream) ThrowReadError(file, {errno != 0 ? errno : EIO, std::generic_category()});
  std::string bytes;
  // When file_size fails it returns the largest value; adding 1 wraps that to 0, so nothing is
  // reserved and the string grows as it is read.
  bytes.reserve(static_cast<std::size_t>(std::filesystem::file_size(file, error)) + 1);
  char buffer[1 << 16];
  std::size_t got = 0;
  // The text ends at a zero byte or a byte 26: what follows is never needed.
  while ((got = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) {
    // The whole chunk is kept, end mark and following bytes included, so the result must still go
    // through TextOf before it is split.
    bytes.append(buffer, got);
    const std::string_view chunk(buffer, got);
    if (chunk.find('\0') != std::string_view::npos || chunk.find(kEndOfText) != std::string_view::npos) break;
  }
  // fread returns 0 at the end and on failure alike; without this test a half-read file would pass
  // for a complete one.
  if (std::ferror(stream.get())) ThrowReadError(file, {errno != 0 ? errno : EIO, std::generic_category()});
  return bytes;
}

void ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::error_code error = ReplaceFileContent(file, bytes);
  if (error)
    throw ArboError(WithArguments(SELVARUNE_TEXT("Model", "Impossible d'écrire le fichier %1 (%2)"),
                                  {DisplayName(file), Cause(error)}));
}

std::vector<ShortString> ReadArboFileLines(const std::filesystem::path& file) {
  return SplitFileLines(ReadWholeFile(file));
}

std::vector<ShortString> ReadArboFile(const std::filesystem::path& file) {
  return SplitLines(ReadWholeFile(file), [](std::string_view line) {
    // ForEachLine caps the line at kMaxLength, so it fits here, and unscrambling keeps its length.
    char plain[ShortString::kMaxLength];
    UnscrambleLineInto(line, plain);
    return ShortString(std::string_view(plain, line.size()));
  });
}

std::string ArboFileBytes(const std::vector<ShortString>& scriptLines) {
  std::size_t size = 0;
  for (const auto& line : scriptLines) size += line.Size() + 2;
  std::string bytes;
  bytes.reserve(size);
  char scrambled[ShortString::kMaxLength];
  for (const auto& line : scriptLines) {
    ScrambleLineInto(line, scrambled);
    bytes.append(scrambled, line.Size());
    // The ending is added unscrambled, since reading looks for line ends before it unscrambles.
    bytes.append("\r\n");
  }
  return bytes;
}

void WriteArboFile(const std::filesystem::path& file, const std::vector<ShortString>& scriptLines) {
  ReplaceWholeFile(file, ArboFileBytes(scriptLines));
}

ShortString ArboFileName(const std::filesystem::path& file) { return ShortString(DisplayName(file)); }

void SaveArbo(Arbo& arbo, const std::filesystem::path& file) {
  // Made before the name is set: if this throws, the arbo keeps its old name.
  const std::vector<ShortString> lines = WriteScript(arbo);
  arbo.fileName = ArboFileName(file);
  WriteArboFile(file, lines);
}

ScriptReading ReadArboText(Arbo& arbo, std::string bytes, const ModelServices& services, std::size_t partCount) {
  // A view into `bytes`, as are the pieces: the string must not be resized or moved from here on.
  const std::string_view text = TextOf(bytes);
  arbo.ClearArbo();
  ScriptReader reader(arbo, services);
  std::deque<ScriptPart> parts;  // each keeps its records' makers where they are
  for (std::size_t i = 0; i < partCount; ++i) parts.emplace_back(services);
  const std::vector<std::string_view> pieces = LinePieces(text, partCount);
  // Each line is unscrambled where it lies, so that the definitions' texts
  // the parts keep stay valid until the reader takes them.
  char* const writable = bytes.data();
  // For one index, the first function changes `bytes` only inside pieces[i] and feeds only
  // parts[i], so two indexes never write to the same text. The parts meet in the reader only in
  // the second function.
  ForEachPartAtOnce(
      partCount,
      [&](std::size_t i) {
        ForEachLine(pieces[i], [&](std::string_view line) {
          char plain[ShortString::kMaxLength];
          UnscrambleLineInto(line, plain);
          // The line's offset leads to the same characters in the writable buffer. Only the line
          // itself is overwritten, never its ending, which ForEachLine still examines after the
          // visit.
          char* const place = writable + (line.data() - bytes.data());
          std::memcpy(place, plain, line.size());
          parts[i].Line(std::string_view(place, line.size()));
        });
      },
      [&](std::size_t i) { reader.Take(parts[i]); });
  return reader.Finish();
}

void LoadArbo(Arbo& arbo, const std::filesystem::path& file, const ModelServices& services) {
  arbo.fileName = ArboFileName(file);
  // The read comes before ReadArboText because that clears the arbo at once.
  std::string bytes = ReadWholeFile(file);
  // Taken before the call below, where `bytes` is moved away; the order in which arguments are
  // evaluated is not fixed.
  const std::size_t partCount = ScriptPartCount(bytes.size());
  ShowReports(ReadArboText(arbo, std::move(bytes), services, partCount).reports, services);
}

}  // namespace selvarune
