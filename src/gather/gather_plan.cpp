#include "gather/gather_plan.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include "gather/arbo_location.h"
#include "gather/distribution_files.h"
#include "gather/name_checks.h"
#include "model/access_names.h"
#include "model/arbo_places.h"
#include "model/captions_file.h"
#include "model/entry_kinds.h"
#include "model/entry_lines.h"
#include "platform/atomic_file.h"
#include "platform/interface_texts.h"
#include "platform/paths.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

constexpr MediaKind kKinds[] = {MediaKind::Image, MediaKind::Video, MediaKind::Sound, MediaKind::Music};

// The extensions of the files that a folder of that kind receives.
std::set<std::string> KindExtensions(MediaKind kind) {
  switch (kind) {
    case MediaKind::Image: return {".BMP", ".DIB", ".RLE"};
    case MediaKind::Video: return {".AVI", ".MOV"};
    case MediaKind::Sound: return {".WAV"};
    case MediaKind::Music: return {".MID", ".MIDI", ".RMI"};
  }
  return {};
}

std::string Shown(const fs::path& file) { return Utf8ToWindows1252(file.string()); }

// The real location, also of a folder that does not exist yet: relative names
// and ".." resolve against the current folder first.
fs::path Canonical(const fs::path& path) {
  std::error_code error;
  // The ".." parts are folded as text before links are followed, so "link/.." means the folder
  // that holds the link.
  const fs::path absolute = fs::absolute(path, error).lexically_normal();
  if (error) return path.lexically_normal();
  fs::path canonical = fs::weakly_canonical(absolute, error);
  // Failing to resolve links falls back to the absolute path, so callers still have a path to
  // compare and use as a key.
  return error ? absolute : canonical.lexically_normal();
}

// The last part of a name as an arbo writes it (DOS or Unix separators).
std::string BaseName(const std::string& written) {
  const auto slash = written.find_last_of("\\/");
  return slash == std::string::npos ? written : written.substr(slash + 1);
}

// What a folder holds, by upper-cased name (several when names differ only by
// case), temporary files left by an interrupted gathering aside.
using FolderContents = std::multimap<std::string, fs::path>;

FolderContents FolderFiles(const fs::path& folder, std::vector<fs::path>* leftovers = nullptr) {
  FolderContents files;
  std::error_code error;
  // A target folder that does not exist yet counts as an empty one. Subfolders appear as items but
  // are not entered.
  if (!fs::is_directory(folder, error)) return files;
  for (const fs::directory_entry& item : fs::directory_iterator(folder, error)) {
    const std::string name = item.path().filename().string();
    if (IsTemporaryFileName(name)) {
      if (leftovers != nullptr) leftovers->push_back(item.path());
      continue;
    }
    files.emplace(UpperAscii(name), item.path());
  }
  return files;
}

class Planner {
 public:
  Planner(const Arbo& arbo, Paths& paths, const GatherRequest& request)
      : arbo_(arbo), paths_(paths), request_(request) {}

  GatherPlan Plan() {
    // The gathered copy starts where the player starts: without a start scene it cannot play.
    if (arbo_.startScene == nullptr)
      Block(SELVARUNE_TEXT("Gather", "L'arbo n'a pas de scène de départ : la copie ne pourrait pas être jouée"));
    CheckFolders();
    if (foldersUsable_) {
      for (const fs::path& folder : plan_.targetFolders) contents_[folder] = FolderFiles(folder, &plan_.leftovers);
    }
    PlanExecutableFolder();
    if (foldersUsable_) {
      paths_.SetArboFolder(request_.arboFolder.string());
      ForEachEntry(arbo_, [this](const ActionEntry& entry, const Place&) { PlanEntry(entry); });
      PlanSidecars();
    }
    CheckSourcesKept();
    if (request_.options.clearTargets && foldersUsable_) ListFilesToClear();
    if (foldersUsable_) {
      AddFoldersToMake();
      CheckCaseAgainstFolders();
      ListAuthorsFilesReplaced();
    }
    return std::move(plan_);
  }

 private:
  // Who claimed a name in a target folder. The map key is upper-cased, so the name as written is
  // kept here to tell a true duplicate from a difference of case.
  struct Occupant {
    fs::path source;  // empty for the files the gathering makes itself
    std::string name;
    fs::path folder;
  };

  // The real location of a kind's folder, worked out once.
  const fs::path& KindFolder(MediaKind kind) {
    auto known = kindFolders_.find(kind);
    if (known == kindFolders_.end()) known = kindFolders_.emplace(kind, Canonical(request_.folders.For(kind))).first;
    return known->second;
  }

  // The real location of a file the gathering writes, in a target folder
  // (already real): itself, unless its folder holds that name now (maybe a link).
  fs::path CanonicalTarget(const fs::path& target) {
    const auto folder = contents_.find(target.parent_path());
    if (folder != contents_.end()) {
      const auto [first, last] = folder->second.equal_range(UpperAscii(target.filename().string()));
      bool there = false;
      for (auto name = first; name != last; ++name) there = there || name->second == target;
      if (!there) return target;
    }
    return Canonical(target);
  }

  void Block(std::string text) { plan_.problems.push_back({GatherProblem::Severity::Blocking, std::move(text)}); }
  void Warn(std::string text) { plan_.problems.push_back({GatherProblem::Severity::Warning, std::move(text)}); }

  void CheckFolders() {
    const std::pair<const fs::path*, std::string> folders[] = {
        {&request_.folders.images, SELVARUNE_TEXT("Gather", "images")},
        {&request_.folders.videos, SELVARUNE_TEXT("Gather", "vidéos")},
        {&request_.folders.sounds, SELVARUNE_TEXT("Gather", "sons")},
        {&request_.folders.music, SELVARUNE_TEXT("Gather", "musiques")},
        {&request_.folders.executable, SELVARUNE_TEXT("Gather", "exécutable")},
    };
    for (const auto& [folder, label] : folders) {
      if (folder->empty()) {
        Block(WithArguments(SELVARUNE_TEXT("Gather", "Aucun répertoire choisi pour : %1"), {label}));
        foldersUsable_ = false;
        continue;
      }
      std::error_code error;
      if (fs::exists(*folder, error) && !fs::is_directory(*folder, error)) {
        Block(WithArguments(SELVARUNE_TEXT("Gather", "Le répertoire destination n'en est pas un : %1"),
                            {Shown(*folder)}));
        foldersUsable_ = false;
        continue;
      }
      const fs::path canonical = Canonical(*folder);
      bool seen = false;
      for (const fs::path& known : plan_.targetFolders) seen = seen || known == canonical;
      if (!seen) plan_.targetFolders.push_back(canonical);
    }
    if (foldersUsable_) exeFolder_ = Canonical(request_.folders.executable);
  }

  void PlanExecutableFolder() {
    plan_.runtimeFile = request_.runtimeFile;
    std::error_code error;
    if (request_.runtimeFile.empty() || !fs::is_regular_file(request_.runtimeFile, error)) {
      Block(WithArguments(SELVARUNE_TEXT("Gather", "Le lecteur selvarune-run est introuvable : %1"),
                          {Shown(request_.runtimeFile)}));
    } else {
      protected_.insert(Canonical(request_.runtimeFile));
      plan_.mediaModule = MediaModuleOf(request_.runtimeFile);
      if (!plan_.mediaModule.empty()) protected_.insert(Canonical(plan_.mediaModule));
    }
    if (!request_.arboFile.empty()) protected_.insert(Canonical(request_.arboFile));

    const std::optional<ExecutableName> name = ParseExecutableName(request_.executableName);
    if (!name) {
      Block(WithArguments(SELVARUNE_TEXT("Gather", "Nom de l'exécutable inutilisable : %1"),
                          {Utf8ToWindows1252(request_.executableName)}));
      foldersUsable_ = false;
      return;
    }
    if (!name->conventional) {
      Warn(WithArguments(
          SELVARUNE_TEXT("Gather", "Nom de l'exécutable hors norme (8 caractères maxi suivis de .EXE) : %1"),
          {Utf8ToWindows1252(request_.executableName)}));
    }
    if (!foldersUsable_) return;
    plan_.executable = exeFolder_ / name->fileName;
    // The player looks for the arbo named after it without its extension.
    plan_.arboFile = exeFolder_ / (fs::path(name->fileName).stem().string() + std::string(kArboExtension));
    plan_.readme = exeFolder_ / std::string(kReadmeName);
    std::vector<fs::path> made = {plan_.executable, plan_.arboFile, plan_.readme};
    if (!plan_.mediaModule.empty()) {
      plan_.mediaModuleCopy = exeFolder_ / kRunMediaModuleName;
      made.push_back(plan_.mediaModuleCopy);
    }
    if (request_.options.autorun) {
      plan_.autorunInf = exeFolder_ / std::string(kAutorunInfName);
      plan_.autorunScript = exeFolder_ / std::string(kAutorunScriptName);
      made.push_back(plan_.autorunInf);
      made.push_back(plan_.autorunScript);
    }
    for (const fs::path& file : made) {
      Occupy(exeFolder_, file.filename().string(), fs::path());
      madeFiles_.push_back(file);
    }
  }

  // Records that `name` of `folder` holds `source`; false (with the problem
  // reported) when another file already claims that name or one that a CD or
  // the player's lookup would not tell apart from it.
  bool Occupy(const fs::path& folder, const std::string& name, const fs::path& source) {
    const std::string key = (folder / UpperAscii(name)).string();
    const auto found = occupants_.find(key);
    if (found == occupants_.end()) {
      occupants_.emplace(key, Occupant{source, name, folder});
      return true;
    }
    const Occupant& other = found->second;
    if (!source.empty() && other.source == source && other.name == name) return true;
    const std::string first = other.source.empty() ? Shown(folder / other.name) : Shown(other.source);
    const std::string second = source.empty() ? Shown(folder / name) : Shown(source);
    if (other.name == name) {
      Block(WithArguments(SELVARUNE_TEXT("Gather", "Deux fichiers différents auraient le même nom %1 : %2 et %3"),
                          {Shown(folder / name), first, second}));
    } else {
      Block(WithArguments(SELVARUNE_TEXT("Gather", "Noms qui ne diffèrent que par la casse dans %1 : %2 et %3"),
                          {Shown(folder), Utf8ToWindows1252(other.name), Utf8ToWindows1252(name)}));
    }
    return false;
  }

  // The name the gathered script uses for folder `kind`: relative to the
  // executable folder, with DOS separators, as arbos write names.
  std::optional<std::string> ScriptFolder(MediaKind kind) {
    const auto known = scriptFolders_.find(kind);
    if (known != scriptFolders_.end()) return known->second;
    const fs::path relative = KindFolder(kind).lexically_relative(exeFolder_);
    std::optional<std::string> written = std::string();
    for (const fs::path& part : relative) {
      const std::string utf8 = part.string();
      if (utf8 == ".") continue;
      const std::string bytes = Utf8ToWindows1252(utf8);
      if (Windows1252ToUtf8(bytes) != utf8 || utf8.find_first_of(",()") != std::string::npos) {
        Block(WithArguments(SELVARUNE_TEXT("Gather", "Nom de répertoire impossible à écrire dans le script : %1"),
                            {Shown(request_.folders.For(kind))}));
        written.reset();
        break;
      }
      if (utf8 != ".." && !FitsIso9660Level1Folder(utf8)) WarnIsoOnce(Shown(request_.folders.For(kind)));
      *written += bytes + "\\";
    }
    scriptFolders_.emplace(kind, written);
    return written;
  }

  void WarnIsoOnce(const std::string& shownName) {
    if (isoWarned_.insert(shownName).second) {
      Warn(WithArguments(SELVARUNE_TEXT("Gather", "Nom impossible sur un CD ISO 9660 (8.3 caractères A-Z 0-9 _) : %1"),
                         {shownName}));
    }
  }

  void PlanEntry(const ActionEntry& entry) {
    const std::optional<MediaKind> kind = MediaKindOf(entry.kind);
    if (!kind || entry.text.Empty()) return;
    const std::string written = entry.text.Str();
    if (!visited_.insert({*kind, written}).second) return;

    std::optional<std::string> found = paths_.Resolve(written);
    std::error_code error;
    if (!found || !fs::is_regular_file(*found, error)) found = GatheredByAnEarlierMove(*kind, written);
    if (!found) {
      Warn(WithArguments(SELVARUNE_TEXT("Gather", "Fichier introuvable : %1"), {written}));
      return;
    }
    const fs::path source = Canonical(*found);
    if (refused_.count({*kind, source}) != 0) return;  // already reported
    if (const auto planned = copyOf_.find({*kind, source}); planned != copyOf_.end()) {
      plan_.scriptNames[{*kind, written}] = plan_.scriptNames.at(firstNameOf_.at(planned->second));
      return;
    }
    const std::optional<std::string> folderName = ScriptFolder(*kind);
    if (!folderName) return;
    // The file keeps its name on disk; the player finds it whatever case the script writes.
    const fs::path foundPath = fs::absolute(*found, error).lexically_normal();
    const std::string base = foundPath.filename().string();
    const std::string baseBytes = Utf8ToWindows1252(base);
    if (Windows1252ToUtf8(baseBytes) != base) {
      Block(WithArguments(SELVARUNE_TEXT("Gather", "Nom de fichier impossible à écrire dans le script : %1"),
                          {Shown(source)}));
      return;
    }
    const fs::path& folder = KindFolder(*kind);
    if (!Occupy(folder, base, source)) {
      refused_.insert({*kind, source});
      return;
    }
    if (!FitsIso9660Level1(base)) WarnIsoOnce(baseBytes);

    const std::string scriptName = *folderName + baseBytes;
    // Lines are cut at 255 characters: the rewritten one must still be whole.
    const std::unique_ptr<ActionEntry> rewritten = entry.Clone();
    rewritten->text = scriptName;
    if (scriptName.size() > ShortString::kMaxLength || (EntryLine(*rewritten).Size() >= ShortString::kMaxLength &&
                                                        EntryLine(entry).Size() < ShortString::kMaxLength)) {
      Block(WithArguments(SELVARUNE_TEXT("Gather", "Nom trop long pour le script : %1"), {scriptName}));
      refused_.insert({*kind, source});
      return;
    }

    PlannedCopy copy{*kind, source, folder / base, false, foundPath};
    copy.inPlace = CanonicalTarget(copy.target) == source;
    firstNameOf_.push_back({*kind, written});
    copyOf_.emplace(std::pair{*kind, source}, plan_.copies.size());
    plan_.copies.push_back(std::move(copy));
    plan_.scriptNames[{*kind, written}] = scriptName;
  }

  // What goes with the arbo and with each medium to hear: the names beside
  // the arbo, the captions beside each sound, piece of music and video, and
  // those of each CD track the arbo plays, beside the arbo.
  void PlanSidecars() {
    if (!request_.arboFile.empty() && !plan_.arboFile.empty())
      AddSidecar(AccessNamesFileFor(request_.arboFile.string()), AccessNamesFileFor(plan_.arboFile.string()));
    for (const PlannedCopy& copy : plan_.copies) {
      if (copy.kind == MediaKind::Image) continue;
      if (const auto captions = CaptionsFileBeside(copy.found))
        AddSidecar(*captions, copy.target.parent_path() / CaptionsNameFor(copy.target.filename().string()));
    }
    std::set<int> tracks;
    ForEachEntry(arbo_, [&](const ActionEntry& entry, const Place&) {
      if (entry.kind == ActionKind::CD && entry.number1 > 0) tracks.insert(entry.number1);
    });
    for (const int track : tracks) {
      if (const auto captions = paths_.Resolve(CdCaptionsName(track)))
        AddSidecar(*captions, exeFolder_ / CdCaptionsName(track));
    }
  }

  void AddSidecar(const fs::path& source, const fs::path& target) {
    std::error_code error;
    if (!fs::is_regular_file(source, error)) return;
    const fs::path canonical = Canonical(source);
    if (!Occupy(target.parent_path(), target.filename().string(), canonical)) return;
    if (CanonicalTarget(target) == canonical) return;  // already where it goes
    plan_.sidecars.push_back({canonical, target});
  }

  // A source that a move already took away, its copy written and read back
  // equal before it went: the copy in the kind's folder is what the arbo names.
  std::optional<std::string> GatheredByAnEarlierMove(MediaKind kind, const std::string& written) {
    if (!request_.options.moveSources) return std::nullopt;
    const auto [first, last] =
        contents_[KindFolder(kind)].equal_range(UpperAscii(Windows1252ToUtf8(BaseName(written))));
    for (auto copy = first; copy != last; ++copy) {
      std::error_code error;
      if (fs::is_regular_file(copy->second, error)) return copy->second.string();
    }
    return std::nullopt;
  }

  // The target folders that stand in the executable's folder and do not exist
  // yet count among its names: the player or the script named like one could
  // not be written once the folder is made.
  void AddFoldersToMake() {
    for (const fs::path& folder : plan_.targetFolders) {
      const fs::path relative = folder.lexically_relative(exeFolder_);
      if (relative.empty() || *relative.begin() == "." || *relative.begin() == "..") continue;
      const fs::path child = exeFolder_ / *relative.begin();
      folderNames_.insert(child);
      FolderContents& names = contents_[exeFolder_];
      const auto [first, last] = names.equal_range(UpperAscii(child.filename().string()));
      bool present = false;
      for (auto name = first; name != last; ++name) present = present || name->second == child;
      if (!present) names.emplace(UpperAscii(child.filename().string()), child);
    }
  }

  bool IsFolder(const fs::path& entry) const {
    std::error_code error;
    return folderNames_.count(entry) != 0 || fs::is_directory(fs::symlink_status(entry, error));
  }

  // A name the gathering writes must not differ only by its letter case from
  // a file that stays in the same folder: a CD and the player would not tell
  // them apart. Nor may it be a folder's.
  void CheckCaseAgainstFolders() {
    const std::set<fs::path> cleared(plan_.filesToClear.begin(), plan_.filesToClear.end());
    for (const auto& [key, occupant] : occupants_) {
      const auto [first, last] = contents_[occupant.folder].equal_range(UpperAscii(occupant.name));
      for (auto existing = first; existing != last; ++existing) {
        const std::string existingName = existing->second.filename().string();
        if (existingName == occupant.name && IsFolder(existing->second)) {
          Block(WithArguments(
              SELVARUNE_TEXT("Gather", "Le fichier %1 ne peut pas être écrit : c'est le nom d'un répertoire"),
              {Shown(existing->second)}));
          continue;
        }
        if (existingName == occupant.name || cleared.count(existing->second) != 0) continue;
        Block(
            WithArguments(SELVARUNE_TEXT("Gather", "Noms qui ne diffèrent que par la casse dans %1 : %2 et %3"),
                          {Shown(occupant.folder), Utf8ToWindows1252(existingName), Utf8ToWindows1252(occupant.name)}));
      }
    }
  }

  // No file that the gathering writes may replace one of its sources.
  void CheckSourcesKept() {
    for (const PlannedCopy& copy : plan_.copies) {
      if (!copy.inPlace) sourcesOfCopies_.insert(copy.source);
    }
    std::set<fs::path> sources = protected_;
    sources.insert(sourcesOfCopies_.begin(), sourcesOfCopies_.end());
    auto check = [&](const fs::path& target, const fs::path& ownSource) {
      const fs::path canonical = CanonicalTarget(target);
      if (canonical != ownSource && sources.count(canonical) != 0) {
        Block(WithArguments(
            SELVARUNE_TEXT("Gather", "Le fichier %1 serait écrasé alors qu'il est une source de la génération"),
            {Shown(target)}));
      }
    };
    for (const PlannedCopy& copy : plan_.copies) check(copy.target, copy.source);
    for (const fs::path& made : madeFiles_) check(made, fs::path());
  }

  // The author's own folders: the arbo's and those that hold a source.
  std::set<fs::path> AuthorsFolders() const {
    std::set<fs::path> folders = {Canonical(request_.arboFolder)};
    for (const PlannedCopy& copy : plan_.copies) {
      folders.insert(copy.source.parent_path());
      folders.insert(Canonical(copy.found).parent_path());
    }
    return folders;
  }

  // The files of the author's own folders that the gathering would replace
  // (those the clear option deletes are listed with it).
  void ListAuthorsFilesReplaced() {
    const std::set<fs::path> authorsFolders = AuthorsFolders();
    const std::set<fs::path> cleared(plan_.filesToClear.begin(), plan_.filesToClear.end());
    for (const auto& [key, occupant] : occupants_) {
      if (authorsFolders.count(occupant.folder) == 0) continue;
      const fs::path target = occupant.folder / occupant.name;
      if (!occupant.source.empty() && CanonicalTarget(target) == occupant.source) continue;  // already in place
      const auto [first, last] = contents_[occupant.folder].equal_range(UpperAscii(occupant.name));
      for (auto existing = first; existing != last; ++existing) {
        if (existing->second == target && cleared.count(target) == 0 && !IsFolder(target))
          plan_.sourceFolderFilesToReplace.push_back(target);
      }
    }
  }

  void ListFilesToClear() {
    std::map<fs::path, std::set<std::string>> extensions;
    for (const MediaKind kind : kKinds) {
      std::set<std::string>& folderExtensions = extensions[Canonical(request_.folders.For(kind))];
      const std::set<std::string> standard = KindExtensions(kind);
      folderExtensions.insert(standard.begin(), standard.end());
    }
    for (const PlannedCopy& copy : plan_.copies) {
      const std::string extension = UpperAscii(copy.target.extension().string());
      if (!extension.empty()) extensions[copy.target.parent_path()].insert(extension);
    }
    std::set<std::string> madeNames;
    for (const fs::path& made : madeFiles_) madeNames.insert(UpperAscii(made.filename().string()));

    std::set<fs::path> keep = protected_;
    for (const PlannedCopy& copy : plan_.copies) keep.insert(copy.source);
    const std::set<fs::path> authorsFolders = AuthorsFolders();
    for (const fs::path& folder : plan_.targetFolders) {
      const std::set<std::string>& wanted = extensions[folder];
      for (const auto& [name, file] : contents_[folder]) {
        std::error_code kindError;
        if (!fs::is_regular_file(fs::symlink_status(file, kindError)) && !fs::is_symlink(file, kindError)) continue;
        const bool ours = wanted.count(UpperAscii(file.extension().string())) != 0 ||
                          (folder == exeFolder_ && madeNames.count(name) != 0);
        if (!ours || keep.count(Canonical(file)) != 0) continue;
        plan_.filesToClear.push_back(file);
        if (authorsFolders.count(folder) != 0) plan_.sourceFolderFilesToClear.push_back(file);
      }
    }
  }

  const Arbo& arbo_;
  Paths& paths_;
  const GatherRequest& request_;
  GatherPlan plan_;
  bool foldersUsable_ = true;
  fs::path exeFolder_;
  std::set<fs::path> protected_;
  std::set<fs::path> sourcesOfCopies_;
  std::vector<fs::path> madeFiles_;
  std::set<fs::path> folderNames_;  // the target folders' names in the executable's folder
  std::map<std::string, Occupant> occupants_;
  std::map<fs::path, FolderContents> contents_;  // what each target folder holds now
  std::map<MediaKind, std::optional<std::string>> scriptFolders_;
  std::map<MediaKind, fs::path> kindFolders_;
  std::set<std::pair<MediaKind, std::string>> visited_;
  std::vector<std::pair<MediaKind, std::string>> firstNameOf_;    // parallel to plan_.copies
  std::map<std::pair<MediaKind, fs::path>, std::size_t> copyOf_;  // the index in plan_.copies
  std::set<std::string> isoWarned_;
  std::set<std::pair<MediaKind, fs::path>> refused_;
};

}  // namespace

std::optional<MediaKind> MediaKindOf(ActionKind kind) {
  const ActionLayout* layout = LayoutOf(kind);
  switch (layout != nullptr ? layout->file : NamedFile::None) {
    case NamedFile::Picture: return MediaKind::Image;
    case NamedFile::Video: return MediaKind::Video;
    case NamedFile::Sound: return MediaKind::Sound;
    case NamedFile::Music: return MediaKind::Music;
    case NamedFile::None: break;
  }
  return std::nullopt;
}

const fs::path& GatherFolders::For(MediaKind kind) const {
  switch (kind) {
    case MediaKind::Image: return images;
    case MediaKind::Video: return videos;
    case MediaKind::Sound: return sounds;
    case MediaKind::Music: return music;
  }
  return images;
}

bool GatherPlan::Blocked() const {
  // Blocking problems and warnings can stand in one plan, so this and HasWarnings may both be
  // true; RunGathering asks this one first.
  for (const GatherProblem& problem : problems) {
    if (problem.severity == GatherProblem::Severity::Blocking) return true;
  }
  return false;
}

bool GatherPlan::HasWarnings() const {
  for (const GatherProblem& problem : problems) {
    if (problem.severity == GatherProblem::Severity::Warning) return true;
  }
  return false;
}

int GatherPlan::StepCount() const {
  int steps = 3;  // the script, the player, README.txt
  for (const PlannedCopy& copy : copies) steps += copy.inPlace ? 0 : 1;
  steps += static_cast<int>(sidecars.size());
  if (!autorunInf.empty()) steps += 2;
  if (!mediaModuleCopy.empty()) ++steps;
  return steps;
}

GatherPlan PlanGathering(const Arbo& arbo, Paths& paths, const GatherRequest& request) {
  return Planner(arbo, paths, request).Plan();
}

std::string DescribeProblems(const GatherPlan& plan) {
  std::string text;
  for (const GatherProblem& problem : plan.problems) {
    // The line break goes between problems, not after the last, so callers can add their own
    // ending.
    if (!text.empty()) text += "\r\n";
    text += problem.text;
  }
  return text;
}

}  // namespace selvarune
