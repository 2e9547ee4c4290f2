#pragma once
// Gettext PO files, the format translators' tools read and write: the template
// of a piece's texts, and the translations read back. PO files are UTF-8.

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "translate/visitor_texts.h"

namespace selvarune {

// The template: a header, then for each text its places as comments and an
// empty translation. `title` names the piece in the header (UTF-8).
void WritePoTemplate(std::ostream& out, const std::vector<VisitorText>& texts, std::string_view title);

struct PoCatalog {
  std::string language;                           // the header's Language, or empty
  std::map<std::string, std::string> translated;  // UTF-8 source text -> UTF-8 translation (non-empty ones)
};

// Reads a PO file's text. Fuzzy and obsolete entries, and empty translations,
// are left out, as gettext's own tools do. Throws ArboError for a line that is
// no PO syntax, naming its number.
PoCatalog ReadPoCatalog(std::string_view text);

// A text written as a PO string ("…" with \\, \", \n, \t escaped).
std::string PoQuoted(std::string_view utf8);

}  // namespace selvarune
