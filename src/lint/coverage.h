#pragma once
// Run coverage: how many times each entry's action was carried out, written
// as the script's lines with a count before each, read back and merged.
//
//   # selvarune coverage
//   Global:
//   0	si Clavier(102) End(0)
//   [ACCUEIL]
//   Init:
//   2	BMP(160,170,IMAGES\CIEL.BMP,12)
//   Surface: 1
//   1	si ClicG Goto(MENU,)

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/arbo.h"
#include "model/arbo_places.h"

namespace selvarune {

struct CoveredEntry {
  std::string scene;  // windows-1252; empty for the global list
  ListKind list = ListKind::Global;
  int surface = 0;
  int index = 0;     // 1, 2, ... in its list
  std::string line;  // the entry's line
  std::uint64_t count = 0;
};

struct Coverage {
  std::vector<CoveredEntry> entries;  // in script order
};

// Every entry of the arbo with its count.
Coverage CoverageOf(const Arbo& arbo, const std::function<std::uint64_t(const ActionEntry&)>& countOf);
std::string WriteCoverage(const Coverage& coverage);
// None, with `error` set ("ligne N : ..."), when the text is not a coverage file.
std::optional<Coverage> ReadCoverage(std::string_view text, std::string& error);
// Adds the counts of `more`; an entry is the same when its place and its line are.
void MergeCoverage(Coverage& into, const Coverage& more);
// The same, the entries it adds moved from `more`.
void MergeCoverage(Coverage& into, Coverage&& more);

struct CoverageShare {
  std::string scene;  // empty for the global list
  std::size_t reached = 0;
  std::size_t total = 0;
};
// Per scene (the global list first), in order of first appearance.
std::vector<CoverageShare> CoverageShares(const Coverage& coverage);

}  // namespace selvarune
