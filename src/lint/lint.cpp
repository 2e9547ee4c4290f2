/*
 * Runs the rule families over an arbo one after another, each appending to the same vector, so the
 * call order sets the order of the families in the result; accessibility rules run only when names
 * are given.
 */
#include "lint/lint.h"

#include "model/entry_lines.h"

namespace selvarune {

Finding EntryFinding(std::string code, const Place& place, const ActionEntry& entry, std::string text) {
  return Finding{std::move(code), place, EntryLine(entry).Str(), std::move(text)};
}

std::vector<Finding> LintArbo(const Arbo& arbo, const LintServices& services) {
  std::vector<Finding> findings;
  LintListRoutes(arbo, findings);
  LintSurfaces(arbo, findings);
  LintScenes(arbo, findings);
  LintFiles(arbo, services.paths, findings);
  LintVariables(arbo, findings);
  LintFonts(arbo, services.fonts, findings);
  if (services.access != nullptr) LintAccess(arbo, *services.access, services.paths, findings);
  return findings;
}

}  // namespace selvarune
