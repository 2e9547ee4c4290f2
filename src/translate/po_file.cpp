/*
 * Writes a piece's texts as a PO template and reads such a file back into a catalogue of
 * translations. ReadPoCatalog cuts the text into trimmed, numbered lines and hands them to a
 * PoReader, which gathers one entry at a time and stores it when the next entry or the end of the
 * file shows that its translation is whole. Lines must therefore arrive in file order, with one
 * call of Finish at the end. Texts are windows-1252 in the piece and UTF-8 in the file.
 */
#include "translate/po_file.h"

#include <optional>

#include "platform/errors.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

// Escapes the same five characters that Unquoted turns back, so a text comes back from the file
// unchanged and can be looked up again.
std::string PoQuoted(std::string_view utf8) {
  std::string quoted = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '\\': quoted += "\\\\"; break;
      case '"': quoted += "\\\""; break;
      case '\n': quoted += "\\n"; break;
      case '\t': quoted += "\\t"; break;
      case '\r': quoted += "\\r"; break;
      default: quoted += c;
    }
  }
  return quoted + "\"";
}

void WritePoTemplate(std::ostream& out, const std::vector<VisitorText>& texts, std::string_view title) {
  // The empty msgid marks this entry as the header, which is how Keep recognises it on reading.
  out << "# Texts of the piece " << title << ", for translation.\n"
      << "msgid \"\"\n"
      << "msgstr \"\"\n"
      << "\"Project-Id-Version: " << title << "\\n\"\n"
      << "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
      << "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
      << "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
      << "\"Language: \\n\"\n"
      << "\"MIME-Version: 1.0\\n\"\n"
      << "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      << "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const VisitorText& text : texts) {
    out << '\n';
    for (const std::string& place : text.places) out << "#. " << Windows1252ToUtf8(place) << '\n';
    // Brackets hold formulas that the run computes: they stay as they are.
    if (text.text.find('[') != std::string::npos) out << "#. [...] : formule, à garder telle quelle\n";
    out << "msgid " << PoQuoted(Windows1252ToUtf8(text.text)) << "\nmsgstr \"\"\n";
  }
}

namespace {

[[noreturn]] void Unreadable(int line, std::string_view why) {
  throw ArboError("Fichier de traduction illisible, ligne " + std::to_string(line) + " : " + std::string(why));
}

// The string of a line that is one quoted PO string, unescaped; none when it is not one.
std::optional<std::string> Unquoted(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    char c = text[i];
    // A bare quote would end the string early, so the line is not one single string.
    if (c == '"') return std::nullopt;
    if (c == '\\') {
      // This backslash stands right before the closing quote, which it would escape: in the four
      // characters "a\" it has i = 2, and i + 2 reaches the size.
      if (i + 2 >= text.size()) return std::nullopt;
      switch (text[++i]) {
        case 'n': c = '\n'; break;
        case 't': c = '\t'; break;
        case 'r': c = '\r'; break;
        case '\\': c = '\\'; break;
        case '"': c = '"'; break;
        default: return std::nullopt;
      }
    }
    value += c;
  }
  return value;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The has... flags tell an absent msgid or msgstr from an empty one, which is allowed: the
// header's msgid is empty.
struct PoEntry {
  std::string context, id, translation;
  bool fuzzy = false, hasId = false, hasTranslation = false;
};

// Takes the first line that starts with the field and its colon, or gives an empty string. The
// colon keeps "Language" from matching "Language-Team: ...".
std::string HeaderField(const std::string& header, std::string_view field) {
  const std::string key = std::string(field) + ":";
  std::size_t start = 0;
  while (start < header.size()) {
    std::size_t end = header.find('\n', start);
    if (end == std::string::npos) end = header.size();
    const std::string_view line(header.data() + start, end - start);
    if (line.substr(0, key.size()) == key) return std::string(Trimmed(line.substr(key.size())));
    start = end + 1;
  }
  return {};
}

}  // namespace

namespace {

// Reads a PO file line by line; each entry is kept once its translation is read whole.
class PoReader {
 public:
  void Line(std::string_view line, int number) {
    number_ = number;
    if (line.empty()) return;
    // Obsolete entries start with "#~", so they go the way of comments and are left out.
    if (line[0] == '#') return Comment(line);
    if (line[0] == '"') return Continuation(line);
    Keyword(line);
  }

  PoCatalog Finish() {
    // No later line closes the last entry, so that is done here; a msgid still waiting for its
    // msgstr is an error.
    if (entry_.hasId && !entry_.hasTranslation) Unreadable(number_, "msgid sans msgstr");
    if (entry_.hasTranslation) Keep();
    return std::move(catalog_);
  }

 private:
  // The entry with neither msgid nor msgctxt is the header, read even when fuzzy. Others are
  // stored by msgid alone, so a later entry with the same msgid replaces the earlier one whatever
  // their contexts.
  void Keep() {
    if (entry_.id.empty() && entry_.context.empty()) {
      catalog_.language = HeaderField(entry_.translation, "Language");
    } else if (!entry_.fuzzy && !entry_.translation.empty()) {
      catalog_.translated[entry_.id] = entry_.translation;
    }
    entry_ = PoEntry{};
  }

  // A comment belongs to the next entry; "#," carries its flags.
  void Comment(std::string_view line) {
    // The finished entry is stored first, or the flag would fall on it instead of on the entry
    // that follows.
    if (entry_.hasTranslation) Keep();
    if (line.substr(0, 2) == "#," && line.find("fuzzy") != std::string_view::npos) entry_.fuzzy = true;
    continued_ = nullptr;
  }

  // Adds to the string that the last keyword opened: msgid "" followed by "Bon" and "jour" gives
  // Bonjour. Before any keyword, or right after a comment, there is no such string and the line is
  // refused.
  void Continuation(std::string_view line) {
    const auto value = Unquoted(line);
    if (!value || continued_ == nullptr) Unreadable(number_, "chaîne inattendue"_cp1252);
    *continued_ += *value;
  }

  void Keyword(std::string_view line) {
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view keyword = line.substr(0, space);
    const auto value = space == std::string_view::npos ? std::nullopt : Unquoted(Trimmed(line.substr(space)));
    if (!value) Unreadable(number_, "mot-clé ou chaîne incorrects"_cp1252);
    if (keyword == "msgctxt" || keyword == "msgid") {
      // Keep clears hasId, so the next test refuses only a msgid or msgctxt that follows a msgid
      // still without its msgstr.
      if (entry_.hasTranslation) Keep();
      if (entry_.hasId) Unreadable(number_, "msgid sans msgstr");
      std::string& target = keyword == "msgid" ? entry_.id : entry_.context;
      entry_.hasId = entry_.hasId || keyword == "msgid";
      target = *value;
      continued_ = &target;
    } else if (keyword == "msgid_plural" || (keyword.substr(0, 7) == "msgstr[" && keyword != "msgstr[0]")) {
      // The value is dropped but still becomes the current string, so that its continuation lines
      // do not end up in the translation.
      ignored_ = *value;
      continued_ = &ignored_;
    } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
      if (!entry_.hasId) Unreadable(number_, "msgstr sans msgid");
      entry_.hasTranslation = true;
      entry_.translation = *value;
      continued_ = &entry_.translation;
    } else {
      Unreadable(number_, "mot-clé inconnu"_cp1252);
    }
  }

  PoCatalog catalog_;
  // Keep resets this object in place, so continued_ may point at its strings; a copied or moved
  // reader would still point into the old one.
  PoEntry entry_;
  std::string ignored_;               // plural forms: pieces use the first form only
  std::string* continued_ = nullptr;  // the string that a following "…" line adds to
  int number_ = 0;
};

}  // namespace

PoCatalog ReadPoCatalog(std::string_view text) {
  PoReader reader;
  int number = 0;
  std::size_t start = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") start = 3;  // a byte-order mark some editors write
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Trimming also drops the carriage return of CRLF files. Numbers start at 1 and count blank
    // lines, to agree with a text editor.
    reader.Line(Trimmed(text.substr(start, end - start)), ++number);
    start = end + 1;
  }
  return reader.Finish();
}

}  // namespace selvarune
