#pragma once
// Carrying out a plan: clear, copy the media files, write the rewritten arbo,
// copy the player, write README.txt and the auto-start files. Stops at the
// first failure with an ArboError naming the file; what is already in a target
// folder is never left half-written.

#include <functional>
#include <memory>
#include <string>

#include "gather/gather_plan.h"

namespace selvarune {

struct GatherProgress {
  std::string currentFile;  // windows-1252, for display
  int done = 0;             // files written before this one
  int total = 0;
};

using GatherProgressReport = std::function<void(const GatherProgress&)>;

struct GatherSummary {
  int copied = 0;  // media files copied (in-place ones not counted)
  int moved = 0;   // sources deleted after their copy
  int cleared = 0;
};

// The arbo as the gathered folder holds it: every media name rewritten.
std::unique_ptr<Arbo> RewrittenArbo(const Arbo& arbo, const GatherPlan& plan);

GatherSummary CarryOutGathering(const Arbo& arbo, const GatherPlan& plan, const GatherOptions& options,
                                const GatherProgressReport& progress);

}  // namespace selvarune
