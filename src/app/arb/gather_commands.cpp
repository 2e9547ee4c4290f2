/*
 * Runs the gather command in two phases: ParseGatherArguments turns the words into a
 * GatherRequest, PlanGathering works out what that request would do to the arbo, and
 * CarryOutGathering acts on the plan. Between the two stand the gates, in order: blocking
 * problems, warnings, files to clear, files to replace. A gate that closes returns kStopped before
 * CarryOutGathering is reached. Mistakes in the words leave as UsageError, which the caller turns
 * into the usage text.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "app/arb/arbo_io.h"
#include "app/arb/commands.h"
#include "gather/arbo_location.h"
#include "gather/gathering.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/desktop/desktop_system_facts.h"
#include "platform/errors.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

constexpr int kStopped = 1;  // problems found: nothing written

// The command line once parsed. Without outFolder, parsing succeeds only if all five folder
// options were given; without runtime, Gather looks for the file beside the program.
struct GatherArguments {
  fs::path arbo;
  std::optional<fs::path> outFolder;
  GatherRequest request;
  std::optional<fs::path> runtime;
  // Lets warnings pass; blocking problems stop the gathering all the same.
  bool force = false;
  bool yes = false;  // --clear may empty the author's own folders, a gathering replace their files
};

// Throws UsageError for an unknown option or a wrong count of plain words. An option given twice
// keeps its last value.
GatherArguments ParseGatherArguments(const std::vector<std::string>& arguments) {
  GatherArguments parsed;
  parsed.request.executableName = "Go";
  std::vector<std::string> positional;
  // Kept apart until the loop ends: OUTDIR may stand after the options, so the defaults under it
  // cannot be worked out while reading.
  std::optional<fs::path> images, videos, sounds, music, exeDir;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    // Called only by the options that take a value; plain flags never touch it.
    auto value = [&]() -> std::string { return OptionValue(arguments, i); };
    if (word == "--images") {
      images = value();
    } else if (word == "--videos") {
      videos = value();
    } else if (word == "--sounds") {
      sounds = value();
    } else if (word == "--music") {
      music = value();
    } else if (word == "--exe-dir") {
      exeDir = value();
    } else if (word == "--name" || word == "--exe-name") {
      parsed.request.executableName = value();
    } else if (word == "--runtime") {
      parsed.runtime = value();
    } else if (word == "--clear") {
      parsed.request.options.clearTargets = true;
    } else if (word == "--move") {
      parsed.request.options.moveSources = true;
    } else if (word == "--autorun") {
      parsed.request.options.autorun = true;
    } else if (word == "--force") {
      parsed.force = true;
    } else if (word == "--yes") {
      // Only a double dash marks an option: a word such as -x counts as a plain argument.
      parsed.yes = true;
    } else if (word.starts_with("--")) {
      throw UsageError("unknown option " + word);
    } else {
      positional.push_back(word);
    }
  }
  if (positional.empty()) throw UsageError("missing argument");
  if (positional.size() > 2) throw UsageError("too many arguments");
  parsed.arbo = positional[0];
  if (positional.size() == 2) parsed.outFolder = positional[1];
  // Picks one target folder: the option's own, else the named subfolder of OUTDIR. With "a.arb out
  // --images pics", images is pics and videos is out/VIDEOS. With neither, the error names the
  // first option found missing.
  auto folder = [&](const std::optional<fs::path>& given, const char* under, const char* flag) -> fs::path {
    if (given) return *given;
    if (!parsed.outFolder) throw UsageError(std::string("without OUTDIR every folder is needed: ") + flag);
    return *parsed.outFolder / under;
  };
  GatherFolders& folders = parsed.request.folders;
  folders.images = folder(images, "IMAGES", "--images");
  folders.videos = folder(videos, "VIDEOS", "--videos");
  folders.sounds = folder(sounds, "SONS", "--sounds");
  folders.music = folder(music, "MUSIQUES", "--music");
  // The player's folder defaults to OUTDIR itself, not to a subfolder, so it cannot go through the
  // lambda above.
  if (exeDir) {
    folders.executable = *exeDir;
  } else if (parsed.outFolder) {
    folders.executable = *parsed.outFolder;
  } else {
    throw UsageError("without OUTDIR every folder is needed: --exe-dir");
  }
  return parsed;
}

// Returns 0 when the files were gathered and kStopped when a gate closed; reading errors leave as
// exceptions.
int Gather(ArbContext& context, const std::vector<std::string>& arguments) {
  GatherArguments parsed = ParseGatherArguments(arguments);
  Arbo arbo;
  ReadArboFrom(arbo, parsed.arbo, context.Services(), context.err);
  // Set before LocateArbo, which is handed nothing but the arbo. The command line is UTF-8 while
  // the arbo holds windows-1252, hence the conversion.
  arbo.fileName = Utf8ToWindows1252(parsed.arbo.string());
  const ArboLocation location = LocateArbo(arbo);
  GatherRequest& request = parsed.request;
  request.arboFile = location.file;
  request.arboFolder = location.folder;
  // Made only to ask for the program's path, so its other facts stay empty.
  const DesktopSystemFacts facts({}, {}, CompatibilityVersion{});
  request.runtimeFile = parsed.runtime ? *parsed.runtime : RuntimeFileBeside(facts.ProgramPath());

  DesktopPaths paths;
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  // Every problem is printed before the decision, so that the author sees the whole list in one
  // run.
  for (const GatherProblem& problem : plan.problems) {
    const bool blocking = problem.severity == GatherProblem::Severity::Blocking;
    context.err << (blocking ? "error: " : "warning: ") << Windows1252ToUtf8(problem.text) << '\n';
  }
  // --force counts only when nothing blocks: one warning alone stops without it, one blocking
  // problem stops even with it. The hint about --force is therefore left out when the plan is
  // blocked.
  if (plan.Blocked() || (plan.HasWarnings() && !parsed.force)) {
    context.err << "selvarune-arb gather: nothing written"
                << (plan.Blocked() ? "\n" : " (--force goes on despite warnings)\n");
    return kStopped;
  }
  // A consent separate from --force: agreeing to warnings does not agree to losing files of the
  // arbo's own folders.
  if (!plan.sourceFolderFilesToClear.empty() && !parsed.yes) {
    context.err << "selvarune-arb gather: --clear would delete these files of the arbo's own folders "
                   "(--yes deletes them):\n";
    for (const fs::path& file : plan.sourceFolderFilesToClear) context.err << "  " << file.string() << '\n';
    context.err << "selvarune-arb gather: nothing written\n";
    return kStopped;
  }
  // Reached only when the clearing is settled; the same --yes answers both questions.
  if (!plan.sourceFolderFilesToReplace.empty() && !parsed.yes) {
    context.err << "selvarune-arb gather: would overwrite these files of the arbo's own folders "
                   "(--yes overwrites them):\n";
    for (const fs::path& file : plan.sourceFolderFilesToReplace) context.err << "  " << file.string() << '\n';
    context.err << "selvarune-arb gather: nothing written\n";
    return kStopped;
  }
  const GatherSummary summary = CarryOutGathering(arbo, plan, request.options, [&](const GatherProgress& step) {
    // A line at a time, also through a pipe.
    context.out << '[' << step.done + 1 << '/' << step.total << "] " << step.currentFile << std::endl;
  });
  context.out << "gathered " << summary.copied << " files";
  // Zero counts are left out, so a plain copy reports only the files gathered.
  if (summary.cleared != 0) context.out << ", cleared " << summary.cleared;
  if (summary.moved != 0) context.out << ", moved " << summary.moved;
  context.out << "; play with " << plan.executable.string() << '\n';
  return 0;
}

}  // namespace

std::vector<ArbCommand> GatherCommands() {
  return {
      {"gather",
       "ARBO [OUTDIR] [--name NAME] [--images DIR] [--videos DIR] [--sounds DIR] [--music DIR] [--exe-dir DIR] "
       "[--runtime FILE] [--clear] [--yes] [--move] [--autorun] [--force]",
       "copies the arbo's pictures, videos, sounds and music into OUTDIR/IMAGES, VIDEOS, SONS, MUSIQUES (or the "
       "folders given), writes the arbo there with the names rewritten, and the player as OUTDIR/NAME (Go)",
       Gather},
  };
}

}  // namespace selvarune
