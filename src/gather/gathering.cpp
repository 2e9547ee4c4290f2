/*
 * Carries out a finished plan in one fixed sequence held by CarryOut. The target folders are
 * created and probed first, then old files are removed, media and sidecars copied, the rewritten
 * script and the player's files written, the file systems flushed, and only then, if asked, the
 * moved sources deleted. Each stage throws ArboError on failure, which skips the later ones, so a
 * failed copy or flush leaves the media sources undeleted. One Steps object passes through the
 * writing stages to report progress and to remember the current file for the out-of-memory
 * message.
 */
#include "gather/gathering.h"

#include <algorithm>
#include <map>
#include <new>
#include <set>
#include <system_error>

#include "gather/atomic_copy.h"
#include "gather/distribution_files.h"
#include "model/arbo_file.h"
#include "model/script_writer.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/interface_texts.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

std::string Shown(const fs::path& file) { return Utf8ToWindows1252(file.string()); }

// Works on clones, so the caller's arbo keeps its own names. A name is looked up by kind and exact
// text together, because the same text may be renamed differently as an image and as a sound; one
// absent from the plan is kept as written.
ActionList RewrittenList(const ActionList& list, const GatherPlan& plan) {
  ActionList copy;
  copy.reserve(list.size());
  for (const auto& entry : list) {
    std::unique_ptr<ActionEntry> clone = entry->Clone();
    if (const std::optional<MediaKind> kind = MediaKindOf(clone->kind)) {
      const auto name = plan.scriptNames.find({*kind, clone->text.Str()});
      if (name != plan.scriptNames.end()) clone->text = name->second;
    }
    copy.push_back(std::move(clone));
  }
  return copy;
}

// Counts the files written and remembers the latest. Next must be called just before each write:
// the report then gives the number already finished, so the first of 5 files shows 0 of 5 and the
// last 4 of 5.
class Steps {
 public:
  Steps(const GatherPlan& plan, const GatherProgressReport& progress) : total_(plan.StepCount()), progress_(progress) {}
  void Next(const fs::path& file) {
    // Set before the callback runs, so that Current names this file even if the report itself runs
    // out of memory.
    current_ = file;
    if (progress_) progress_({Shown(file.filename()), done_, total_});
    ++done_;
  }
  const fs::path& Current() const { return current_; }

 private:
  fs::path current_;
  int done_ = 0;
  int total_;
  // Only a reference: the callable given to the constructor must outlive this object.
  const GatherProgressReport& progress_;
};

}  // namespace

// Builds a separate tree owned by the caller, sharing no scene, surface, action or variable object
// with the source. A field added to Arbo, Scene or Surface must be copied here too, or the
// gathered script loses it.
std::unique_ptr<Arbo> RewrittenArbo(const Arbo& arbo, const GatherPlan& plan) {
  auto copy = std::make_unique<Arbo>();
  copy->fileName = plan.arboFile.empty() ? arbo.fileName : ShortString(Shown(plan.arboFile.filename()));
  copy->width = arbo.width;
  copy->height = arbo.height;
  copy->flags = arbo.flags;
  copy->title = arbo.title;
  for (const auto& scene : arbo.scenes) {
    auto sceneCopy = std::make_unique<Scene>(scene->name);
    sceneCopy->init = RewrittenList(scene->init, plan);
    sceneCopy->term = RewrittenList(scene->term, plan);
    sceneCopy->glob = RewrittenList(scene->glob, plan);
    for (const auto& surface : scene->surfaces) {
      auto surfaceCopy = std::make_unique<Surface>();
      surfaceCopy->x1 = surface->x1;
      surfaceCopy->y1 = surface->y1;
      surfaceCopy->x2 = surface->x2;
      surfaceCopy->y2 = surface->y2;
      surfaceCopy->actions = RewrittenList(surface->actions, plan);
      sceneCopy->surfaces.push_back(std::move(surfaceCopy));
    }
    // The start scene is a plain pointer into the scenes, so it is matched by address and
    // redirected to the copy. Copying the pointer itself would leave it aimed at the source arbo.
    if (arbo.startScene == scene.get()) copy->startScene = sceneCopy.get();
    copy->scenes.push_back(std::move(sceneCopy));
  }
  copy->globalActions = RewrittenList(arbo.globalActions, plan);
  for (const auto& variable : arbo.variables) copy->variables.push_back(std::make_unique<Variable>(*variable));
  return copy;
}

namespace {

void RemoveOrThrow(const fs::path& file) {
  // A file that is already gone is no error for fs::remove, so only a real failure to delete
  // throws.
  std::error_code error;
  fs::remove(file, error);
  if (error)
    throw ArboError(WithArguments(SELVARUNE_TEXT("Gather", "Impossible d'effacer le fichier %1"), {Shown(file)}));
}

// Only the folders that receive something: no empty folders on the CD. Every
// one must take files before the first one is touched.
std::set<fs::path> MakeTargetFolders(const GatherPlan& plan) {
  // The set holds each folder once, however many files go there; the caller keeps it to know what
  // to flush at the end.
  std::set<fs::path> folders = {plan.executable.parent_path()};
  for (const PlannedCopy& copy : plan.copies) folders.insert(copy.target.parent_path());
  for (const fs::path& folder : folders) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
      throw ArboError(WithArguments(SELVARUNE_TEXT("Gather", "Impossible de créer le répertoire %1"), {Shown(folder)}));
  }
  // A second loop, so that all folders exist and accept files before RemoveFormerFiles deletes
  // anything. A true result from the probe means failure.
  for (const fs::path& folder : folders) {
    if (ProbeFolderWritable(folder)) {
      throw ArboError(
          WithArguments(SELVARUNE_TEXT("Gather", "Impossible d'écrire dans le répertoire %1"), {Shown(folder)}));
    }
  }
  return folders;
}

void RemoveFormerFiles(const GatherPlan& plan, GatherSummary& summary) {
  for (const fs::path& file : plan.leftovers) RemoveOrThrow(file);
  for (const fs::path& file : plan.filesToClear) {
    RemoveOrThrow(file);
    ++summary.cleared;
  }
}

// The sources that stay: one of their copies is the source itself.
std::set<fs::path> CopyMedia(const GatherPlan& plan, Steps& steps, GatherSummary& summary) {
  std::set<fs::path> kept;
  for (const PlannedCopy& copy : plan.copies) {
    // Nothing is written, so no step is reported or counted. The source is remembered because
    // another kind may copy the same file elsewhere: used in place as an image and copied as a
    // video, it must survive the move for the image's sake.
    if (copy.inPlace) {
      kept.insert(copy.source);
      continue;
    }
    steps.Next(copy.target);
    CopyFileAtomically(copy.source, copy.target);
    ++summary.copied;
  }
  return kept;
}

void CopySidecars(const GatherPlan& plan, Steps& steps) {
  for (const PlannedSidecar& sidecar : plan.sidecars) {
    steps.Next(sidecar.target);
    CopyFileAtomically(sidecar.source, sidecar.target);
  }
}

void WriteDistributionFiles(const Arbo& arbo, const GatherPlan& plan, Steps& steps) {
  steps.Next(plan.arboFile);
  // The script is written from the rewritten arbo, so its media names are those planned for the
  // copies, not those of the author's folders.
  WriteFileAtomically(plan.arboFile, ArboFileBytes(WriteScript(*RewrittenArbo(arbo, plan))));
  steps.Next(plan.executable);
  CopyFileAtomically(plan.runtimeFile, plan.executable, true);
  if (!plan.mediaModuleCopy.empty()) {
    steps.Next(plan.mediaModuleCopy);
    CopyFileAtomically(plan.mediaModule, plan.mediaModuleCopy);
  }
  steps.Next(plan.readme);
  WriteFileAtomically(plan.readme, ReadmeText(plan.executable.filename().string(), plan.arboFile.filename().string()));
  // The empty path of the first auto-start file stands for the whole option: both files are
  // written or neither.
  if (plan.autorunInf.empty()) return;
  const std::string name = plan.executable.filename().string();
  steps.Next(plan.autorunInf);
  WriteFileAtomically(plan.autorunInf, AutorunInfText(name));
  steps.Next(plan.autorunScript);
  WriteFileAtomically(plan.autorunScript, AutorunScriptText(name), true);
}

// Nothing was flushed file by file: each file takes its name by a rename only
// once it is whole, so a run killed at any point leaves every name with its old
// content or its new one (what a killed process wrote stays with the system).
// Only a power cut could still lose written data, and the gathering reports
// success, or deletes a moved source, only once the file system of each folder
// has been flushed here, as cp -r followed by sync would.
void SyncFolders(const std::set<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    // As with the probe, a true result is the failure case; throwing here keeps DeleteMovedSources
    // from running.
    if (SyncFileSystemOf(folder)) {
      throw ArboError(
          WithArguments(SELVARUNE_TEXT("Gather", "Impossible d'écrire dans le répertoire %1"), {Shown(folder)}));
    }
  }
}

// Only once every copy is written, so that a source named by two kinds is read
// for both; each one is deleted after all its copies read back equal.
void DeleteMovedSources(const GatherPlan& plan, const std::set<fs::path>& kept, GatherSummary& summary) {
  // Groups the copies by source, since deleting a source depends on all of them. A file used as
  // image and as video has two entries here, and both targets must match it before it goes.
  std::map<fs::path, std::vector<const PlannedCopy*>> copiesOf;
  for (const PlannedCopy& copy : plan.copies) copiesOf[copy.source].push_back(&copy);
  std::set<fs::path> deleted;
  for (const PlannedCopy& copy : plan.copies) {
    // Skips sources that stay and those already handled. With two copies of one source, the first
    // pass checks both and deletes it; the second would otherwise compare against a missing file.
    // Such a source adds 2 to copied but 1 to moved.
    if (copy.inPlace || kept.count(copy.source) != 0 || deleted.count(copy.source) != 0) continue;
    const auto& copies = copiesOf[copy.source];
    const bool verified = std::all_of(copies.begin(), copies.end(), [](const PlannedCopy* other) {
      return SameContents(other->source, other->target);
    });
    if (!verified) {
      throw ArboError(WithArguments(SELVARUNE_TEXT("Gather", "Copie non conforme, le fichier source est gardé : %1"),
                                    {Shown(copy.source)}));
    }
    std::error_code error;
    // Deletes the name the lookup found, which may be a link: fs::remove then takes away the link
    // and not the file it points to. Without such a name the source path itself is used.
    fs::remove(copy.found.empty() ? copy.source : copy.found, error);
    if (error)
      throw ArboError(
          WithArguments(SELVARUNE_TEXT("Gather", "Impossible d'effacer le fichier %1"), {Shown(copy.source)}));
    deleted.insert(copy.source);
    ++summary.moved;
  }
}

GatherSummary CarryOut(const Arbo& arbo, const GatherPlan& plan, const GatherOptions& options, Steps& steps) {
  GatherSummary summary;
  const std::set<fs::path> folders = MakeTargetFolders(plan);
  RemoveFormerFiles(plan, summary);
  const std::set<fs::path> kept = CopyMedia(plan, steps, summary);
  CopySidecars(plan, steps);
  WriteDistributionFiles(arbo, plan, steps);
  SyncFolders(folders);
  if (options.moveSources) DeleteMovedSources(plan, kept, summary);
  return summary;
}

}  // namespace

GatherSummary CarryOutGathering(const Arbo& arbo, const GatherPlan& plan, const GatherOptions& options,
                                const GatherProgressReport& progress) {
  // A blocked plan is refused before any folder is created or file deleted; warnings alone do not
  // stop it.
  if (plan.Blocked()) throw ArboError(DescribeProblems(plan));
  // Declared outside the try block so that the handler can still ask it for the current file.
  Steps steps(plan, progress);
  try {
    return CarryOut(arbo, plan, options, steps);
  } catch (const std::bad_alloc&) {
    // Empty when memory ran out before the first step, for example while folders were being
    // created or old files cleared; the message then names no file.
    const fs::path& file = steps.Current();
    throw ArboError(file.empty() ? SELVARUNE_TEXT("Gather", "Mémoire insuffisante")
                                 : WithArguments(SELVARUNE_TEXT("Gather", "Mémoire insuffisante pour le fichier %1"),
                                                 {Shown(file)}));
  }
}

}  // namespace selvarune
