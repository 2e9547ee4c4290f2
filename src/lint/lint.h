#pragma once
// The analysis of an arbo ("Analyse", selvarune-arb lint): what a run would
// never do, or do differently from what the author likely meant, found from
// the dispatch's routes and the interpreter's rules. It reads the arbo and
// changes nothing.

#include <string>
#include <vector>

#include "model/arbo.h"
#include "model/arbo_places.h"

namespace selvarune {

class FontCatalog;
class Paths;
class TextMeasure;
struct AccessNames;

struct Finding {
  std::string code;  // stable: "SL101"...
  Place place;
  std::string line;  // the entry's line, when the place is an entry
  std::string text;  // French, windows-1252
};

struct LintServices {
  const Paths& paths;  // set to the arbo's folder by the caller
  const FontCatalog& fonts;
  // The author's names beside the arbo: given, the accessibility rules run too.
  const AccessNames* access = nullptr;
};

// Every finding, grouped by rule in the order of the codes, each group in script order.
std::vector<Finding> LintArbo(const Arbo& arbo, const LintServices& services);

// The rules, one family each (lint_*.cpp).
void LintListRoutes(const Arbo& arbo, std::vector<Finding>& findings);
void LintSurfaces(const Arbo& arbo, std::vector<Finding>& findings);
void LintScenes(const Arbo& arbo, std::vector<Finding>& findings);
void LintFiles(const Arbo& arbo, const Paths& paths, std::vector<Finding>& findings);
void LintVariables(const Arbo& arbo, std::vector<Finding>& findings);
void LintFonts(const Arbo& arbo, const FontCatalog& fonts, std::vector<Finding>& findings);
void LintAccess(const Arbo& arbo, const AccessNames& access, const Paths& paths, std::vector<Finding>& findings);
// Part of the accessibility rules: large pictures flashing more than three times a second.
void LintFlashing(const Arbo& arbo, const Paths& paths, std::vector<Finding>& findings);

// A translated copy against its piece (entries matched by scene name, list and
// place): SL801 for a Text whose box grew and now leaves the window or a zone
// that held the source text's box. Measured at the default pixels per inch.
void LintTranslatedFit(const Arbo& copy, const Arbo& source, const TextMeasure& measure,
                       std::vector<Finding>& findings);

// A finding at an entry: its line is filled in.
Finding EntryFinding(std::string code, const Place& place, const ActionEntry& entry, std::string text);

}  // namespace selvarune
