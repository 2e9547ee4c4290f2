/*
 * Leads the author from a plan to a finished gathering. PlanGathering works out what would be
 * done, AgreesToPlan puts each consequence to the author, and only then does CarryOutGathering
 * receive that same plan, so the work matches what was agreed. A refusal at any question ends the
 * run before the work starts. Paths and problem texts reach the boxes in windows-1252, hence the
 * conversions of file names.
 */
#include "gather/gather_dialogue.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/interface_texts.h"
#include "platform/message_boxes.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

std::string Caption() { return SELVARUNE_TEXT("Gather", "Préparation pour CD"); }

// The sources a move deletes once copied: each file once, those already in
// their target folder staying.
std::size_t FilesLeavingTheirFolders(const GatherPlan& plan) {
  // A set, because one source can be planned for several media kinds, with a copy for each.
  std::set<std::filesystem::path> sources;
  for (const PlannedCopy& copy : plan.copies) {
    if (!copy.inPlace) sources.insert(copy.source);
  }
  // Needs its own pass after all the insertions. A file copied to the sounds folder but already in
  // place in the videos folder is inserted above and erased here, whatever the order of the
  // copies, so it counts as 0.
  for (const PlannedCopy& copy : plan.copies) {
    if (copy.inPlace) sources.erase(copy.source);
  }
  return sources.size();
}

// The first files of a list, one per line, then "..." for the rest.
std::string FirstNamed(const std::vector<std::filesystem::path>& files) {
  constexpr std::size_t kNamed = 20;
  std::string named;
  // Each name brings its own line break in front, so the result can be appended straight to a
  // question. With 20 files all are named; with 21, the first 20 and then "...". An empty list
  // gives an empty string, which AgreesToClear relies on.
  for (std::size_t i = 0; i < files.size() && i < kNamed; ++i) named += "\r\n" + Utf8ToWindows1252(files[i].string());
  if (files.size() > kNamed) named += "\r\n...";
  return named;
}

bool Agrees(MessageBoxes& boxes, const std::string& question, BoxIcon icon) {
  // Any answer other than Yes counts as a refusal.
  return boxes.AskSafely(question, Caption(), BoxButtons::YesNo, icon, BoxAnswer::No) == BoxAnswer::Yes;
}

bool AgreesToClear(const GatherPlan& plan, MessageBoxes& boxes) {
  std::string folders;
  for (const auto& folder : plan.targetFolders) {
    bool touched = false;
    // Names just the target folders that lose something. Comparing the direct parent is enough,
    // since the planner takes these files from the listings of the target folders themselves, not
    // from subfolders.
    for (const auto& file : plan.filesToClear) touched = touched || file.parent_path() == folder;
    if (touched) folders += "\r\n" + Utf8ToWindows1252(folder.string());
  }
  // Files of the author's own folders are named one by one: they are not
  // leftovers of an earlier gathering.
  std::string own = FirstNamed(plan.sourceFolderFilesToClear);
  // The heading is added only when there are files to put under it.
  if (!own.empty()) own = SELVARUNE_TEXT("Gather", "\r\n\r\nDont ces fichiers de vos propres répertoires :") + own;
  return Agrees(boxes,
                WithArguments(SELVARUNE_TEXT("Gather",
                                             "Effacer %1 fichiers (médias et fichiers générés) de ces "
                                             "répertoires ?"),
                              {std::to_string(plan.filesToClear.size())}) +
                    folders + own,
                BoxIcon::Question);
}

bool AgreesToMove(const GatherPlan& plan, MessageBoxes& boxes) {
  const std::size_t leaving = FilesLeavingTheirFolders(plan);
  // With every source already in place, nothing would be deleted and there is nothing to ask.
  if (leaving == 0) return true;
  const std::string count = std::to_string(leaving);
  return Agrees(boxes,
                leaving == 1 ? SELVARUNE_TEXT("Gather",
                                              "Déplacer les données : 1 fichier quittera vos répertoires (effacés "
                                              "après leur copie).\r\nContinuer ?")
                             : WithArguments(SELVARUNE_TEXT("Gather",
                                                            "Déplacer les données : %1 fichiers quitteront vos "
                                                            "répertoires (effacés après leur copie).\r\nContinuer ?"),
                                             {count}),
                BoxIcon::Warning);
}

// The plan's problems and what it would clear, move or replace, each agreed to.
bool AgreesToPlan(const GatherPlan& plan, const GatherRequest& request, MessageBoxes& boxes) {
  // Blocking problems come before any question, as no answer could lift them. The box then lists
  // the warnings too, since DescribeProblems does not filter by severity.
  if (plan.Blocked()) {
    boxes.Show(SELVARUNE_TEXT("Gather", "La génération est impossible :\r\n") + DescribeProblems(plan), Caption(),
               BoxButtons::Ok, BoxIcon::Error);
    return false;
  }
  if (plan.HasWarnings() && !Agrees(boxes,
                                    WithArguments(SELVARUNE_TEXT("Gather",
                                                                 "Problèmes avant la génération :\r\n%1"
                                                                 "\r\n\r\nContinuer quand même ?"),
                                                  {DescribeProblems(plan)}),
                                    BoxIcon::Warning))
    return false;
  if (request.options.clearTargets && !plan.filesToClear.empty() && !AgreesToClear(plan, boxes)) return false;
  if (request.options.moveSources && !AgreesToMove(plan, boxes)) return false;
  // The planner leaves out of this list the files that are to be cleared, so the author is not
  // asked twice about the same one.
  if (!plan.sourceFolderFilesToReplace.empty() &&
      !Agrees(boxes,
              SELVARUNE_TEXT("Gather", "Remplacer ces fichiers de vos propres répertoires ?") +
                  FirstNamed(plan.sourceFolderFilesToReplace),
              BoxIcon::Question))
    return false;
  return true;
}

}  // namespace

bool RunGathering(const Arbo& arbo, Paths& paths, const GatherRequest& request, MessageBoxes& boxes,
                  const GatherProgressReport& progress) {
  // Unless the folders or the executable name are unusable, planning also sets the arbo folder of
  // paths to the one in the request. Nothing here sets it back, even when the author refuses.
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  if (!AgreesToPlan(plan, request, boxes)) return false;
  try {
    const GatherSummary summary = CarryOutGathering(arbo, plan, request.options, progress);
    boxes.Show(WithArguments(SELVARUNE_TEXT("Gather", "Génération terminée : %1 fichiers copiés, exécutable %2"),
                             {std::to_string(summary.copied), Utf8ToWindows1252(plan.executable.string())}),
               Caption(), BoxButtons::Ok, BoxIcon::Information);
    return true;
  } catch (const ArboError& error) {
    // An ArboError from the work ends in a box and false, the same result as a blocked plan or a
    // refusal. Other exceptions go on to the caller.
    boxes.ShowError(error.Text());
    return false;
  }
}

}  // namespace selvarune
