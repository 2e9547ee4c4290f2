#pragma once
// The gathering worked out before anything is written: which file goes where,
// the name the script will use for it, what the clear option would delete, and
// every problem found on the way.

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gather/gather_request.h"
#include "model/arbo.h"

namespace selvarune {

class Paths;

struct PlannedCopy {
  MediaKind kind;
  std::filesystem::path source;  // the file itself (links followed): its identity
  std::filesystem::path target;
  bool inPlace = false;         // the source already is its target: nothing to copy or delete
  std::filesystem::path found;  // the name under which the arbo's lookup found it (what moving deletes)
};

// A file that goes with the arbo or a medium, renamed along with it: the
// accessible names (NAME.access.ini) and the captions (NAME.vtt, CDNN.vtt).
struct PlannedSidecar {
  std::filesystem::path source;
  std::filesystem::path target;
};

struct GatherProblem {
  // Blocking problems stop the gathering; the author may go on despite warnings.
  enum class Severity { Blocking, Warning };
  Severity severity;
  std::string text;  // windows-1252
};

struct GatherPlan {
  std::vector<PlannedCopy> copies;       // one per source file and kind, in the arbo's order
  std::vector<PlannedSidecar> sidecars;  // copied, never moved: they are the author's work
  // The name the gathered script uses for a name as the arbo writes it, by kind.
  std::map<std::pair<MediaKind, std::string>, std::string> scriptNames;
  std::filesystem::path executable;  // the player's copy
  std::filesystem::path arboFile;    // the rewritten arbo beside it
  std::filesystem::path readme;
  std::filesystem::path autorunInf;     // empty without the auto-start option
  std::filesystem::path autorunScript;  // idem
  std::filesystem::path runtimeFile;
  // The player's media module and its copy beside the player's (both empty
  // when the player has none beside it: an installed one is found anyway).
  std::filesystem::path mediaModule;
  std::filesystem::path mediaModuleCopy;
  std::vector<std::filesystem::path> targetFolders;  // each once, in the dialog's order
  std::vector<std::filesystem::path> filesToClear;   // what the clear option deletes
  // Those of filesToClear that stand in the author's own folders: the arbo's
  // folder or one that holds a source of this gathering.
  std::vector<std::filesystem::path> sourceFolderFilesToClear;
  // The files of the author's own folders that the gathering would replace
  // (not counting those to clear).
  std::vector<std::filesystem::path> sourceFolderFilesToReplace;
  // Temporary files an interrupted gathering left in the target folders:
  // always removed first, never counted as gathered.
  std::vector<std::filesystem::path> leftovers;
  std::vector<GatherProblem> problems;

  bool Blocked() const;
  bool HasWarnings() const;
  int StepCount() const;  // the files a gathering writes, for the progress count
};

// Looks up every file named by a BMP, ANIM, WAV or MID action (through `paths`,
// as the player does, from the request's arbo folder) and checks the request.
// When moving, a source that is gone but whose copy already stands in its
// target folder (an interrupted move) counts as gathered there.
GatherPlan PlanGathering(const Arbo& arbo, Paths& paths, const GatherRequest& request);

// The problems as one text, one per line (windows-1252).
std::string DescribeProblems(const GatherPlan& plan);

}  // namespace selvarune
