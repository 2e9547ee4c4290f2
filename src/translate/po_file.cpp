#include "translate/po_file.h"

#include <optional>

#include "platform/errors.h"
#include "platform/windows1252.h"

namespace selvarune {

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
    if (c == '"') return std::nullopt;
    if (c == '\\') {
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

struct PoEntry {
  std::string context, id, translation;
  bool fuzzy = false, hasId = false, hasTranslation = false;
};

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

PoCatalog ReadPoCatalog(std::string_view text) {
  PoCatalog catalog;
  PoEntry entry;
  std::string ignored;               // plural forms: pieces use the first form only
  std::string* continued = nullptr;  // the string that a following "…" line adds to
  const auto finish = [&] {
    if (entry.id.empty() && entry.context.empty()) {
      catalog.language = HeaderField(entry.translation, "Language");
    } else if (!entry.fuzzy && !entry.translation.empty()) {
      catalog.translated[entry.id] = entry.translation;
    }
    entry = PoEntry{};
  };
  int number = 0;
  std::size_t start = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") start = 3;  // a byte-order mark some editors write
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trimmed(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (line.empty()) continue;
    if (line[0] == '#') {
      // A comment belongs to the next entry; "#," carries its flags.
      if (entry.hasTranslation) finish();
      if (line.substr(0, 2) == "#," && line.find("fuzzy") != std::string_view::npos) entry.fuzzy = true;
      continued = nullptr;
      continue;
    }
    if (line[0] == '"') {
      const auto value = Unquoted(line);
      if (!value || continued == nullptr) Unreadable(number, "cha\xEEne inattendue");
      *continued += *value;
      continue;
    }
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view keyword = line.substr(0, space);
    const auto value = space == std::string_view::npos ? std::nullopt : Unquoted(Trimmed(line.substr(space)));
    if (!value) Unreadable(number, "mot-cl\xE9 ou cha\xEEne incorrects");
    if (keyword == "msgctxt" || keyword == "msgid") {
      if (entry.hasTranslation) finish();
      if (entry.hasId) Unreadable(number, "msgid sans msgstr");
      std::string& target = keyword == "msgid" ? entry.id : entry.context;
      entry.hasId = entry.hasId || keyword == "msgid";
      target = *value;
      continued = &target;
    } else if (keyword == "msgid_plural" || (keyword.substr(0, 7) == "msgstr[" && keyword != "msgstr[0]")) {
      ignored = *value;
      continued = &ignored;
    } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
      if (!entry.hasId) Unreadable(number, "msgstr sans msgid");
      entry.hasTranslation = true;
      entry.translation = *value;
      continued = &entry.translation;
    } else {
      Unreadable(number, "mot-cl\xE9 inconnu");
    }
  }
  if (entry.hasId && !entry.hasTranslation) Unreadable(number, "msgid sans msgstr");
  if (entry.hasTranslation) finish();
  return catalog;
}

}  // namespace selvarune
