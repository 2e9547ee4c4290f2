/*
 * Runs gatherings on real temporary folders and checks what ends up on disk, in the generated
 * script and in the message boxes. PlanGathering looks at the arbo and the request and lists
 * copies, problems and files to clear or replace; CarryOutGathering then does the work of that
 * plan, and RunGathering joins both with the questions put to the author. Tests therefore arrange
 * the files and the request before planning, and some alter the disk between the plan and its
 * execution to see it stop. Failures arrive as ArboError, with texts in a one-byte encoding.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include "gather/gather_dialogue.h"
#include "gather/gather_fixture.h"
#include "gather/gathering.h"
#include "model/arbo_file.h"
#include "platform/errors.h"
#include "support/fake_platform.h"

namespace selvarune::testing {
namespace {

namespace fs = std::filesystem;

// Whole lines are compared byte by byte, so letter case and backslashes count.
bool Contains(const std::vector<ShortString>& lines, std::string_view wanted) {
  for (const ShortString& line : lines) {
    if (line.View() == wanted) return true;
  }
  return false;
}

// Sorted because a directory is listed in no fixed order. Hidden files and subfolders are included
// but not entered, which lets tests prove that nothing else is there. A missing folder throws.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

using GatherTest = GatherFixture;

TEST_F(GatherTest, FilesLandByKindAndTheScriptNamesThemWhereTheyAre) {
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  ASSERT_TRUE(plan.problems.empty()) << DescribeProblems(plan);
  // The bitmap, the music, the sound and the video; the player and the texts written beside it are
  // not among the copies.
  ASSERT_EQ(plan.copies.size(), 4u);  // fond.bmp once for both spellings

  std::vector<GatherProgress> reports;
  CarryOutGathering(arbo, plan, request.options, [&](const GatherProgress& p) { reports.push_back(p); });

  EXPECT_EQ(Read(out / "IMAGES" / "fond.bmp"), "BM-fond");  // named as on disk
  EXPECT_EQ(Read(out / "VIDEOS" / "FILM.AVI"), "RIFF-film");
  EXPECT_EQ(Read(out / "SONS" / "Clic.wav"), "RIFF-clic");
  EXPECT_EQ(Read(out / "MUSIQUES" / "intro.MID"), "MThd-intro");
  EXPECT_EQ(Read(out / "Go"), "#!/bin/sh\n");
  // The fixture writes the player as an ordinary file, so the gathering itself has to make the
  // copy executable.
  EXPECT_NE(fs::status(out / "Go").permissions() & fs::perms::owner_exec, fs::perms::none);
  EXPECT_NE(Read(out / "README.txt").find("libsdl2"), std::string::npos);
  // In French, as the author's other texts: "Ce dossier joue une arbo réalisée avec Selvarune."
  EXPECT_EQ(Read(out / "README.txt")
                .rfind("Ce dossier joue une arbo r\xC3\xA9"
                       "alis\xC3\xA9"
                       "e avec Selvarune.",
                       0),
            0u);
  EXPECT_FALSE(fs::exists(out / "AUTORUN.INF"));

  // The script takes the executable's name: "Go.Exe" gives the player Go and the script Go.arb.
  const std::vector<ShortString> lines = ReadArboFile(out / "Go.arb");
  EXPECT_TRUE(Contains(lines, "DefArbo(640,480,INTRO,Selvarune,5)"));
  EXPECT_TRUE(Contains(lines, "BMP(0,0,IMAGES\\fond.bmp,16384)"));
  EXPECT_TRUE(Contains(lines, "BMP(0,0,IMAGES\\fond.bmp,0)"));
  EXPECT_TRUE(Contains(lines, "MID(MUSIQUES\\intro.MID,2)"));
  EXPECT_TRUE(Contains(lines, "WAV(SONS\\Clic.wav,1)"));
  EXPECT_TRUE(Contains(lines, "ANIM(0,0,0,VIDEOS\\FILM.AVI)"));
  // An action without a file name passes through unchanged and takes no part in the copying.
  EXPECT_TRUE(Contains(lines, "WAV(,0)"));
  EXPECT_TRUE(Contains(lines, "Goto(MENU,)"));

  ASSERT_EQ(static_cast<int>(reports.size()), plan.StepCount());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    // A report comes before its step is counted as done: the first says 0 and the last says one
    // less than the total.
    EXPECT_EQ(reports[i].done, static_cast<int>(i));
    EXPECT_EQ(reports[i].total, plan.StepCount());
  }
  EXPECT_EQ(reports.front().currentFile, "fond.bmp");
  EXPECT_EQ(arbo.scenes[0]->init[0]->text, "IMAGES\\FOND.BMP");  // the author's arbo is untouched
}

TEST_F(GatherTest, AccessibleNamesAndCaptionsTravelWithTheArboAndItsMedia) {
  Write(arboFolder / "demo.access.ini", "[INTRO]\ndescription=Accueil\n");
  // Captions are found by the sound's name in any letter case: CLIC.VTT belongs to Clic.wav and
  // arrives as Clic.vtt.
  Write(root / "src" / "other" / "Sons" / "CLIC.VTT", "WEBVTT clic");
  Write(root / "src" / "vid" / "film.vtt", "WEBVTT film");
  Write(arboFolder / "Images" / "fond.vtt", "WEBVTT image");  // a picture is not heard: it stays
  Write(arboFolder / "cd03.vtt", "WEBVTT piste 3");
  Write(arboFolder / "CD04.vtt", "WEBVTT piste 4");  // no CD action plays track 4
  // Add puts 3 into number1, the track played; that is what brings cd03.vtt along, renamed
  // CD03.vtt.
  Add(arbo.scenes[0]->init, ActionKind::CD, "", 3);
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  ASSERT_TRUE(plan.problems.empty()) << DescribeProblems(plan);
  std::vector<GatherProgress> reports;
  CarryOutGathering(arbo, plan, request.options, [&](const GatherProgress& p) { reports.push_back(p); });
  // The accessible names and the captions count as steps too, so the total has to foresee them at
  // planning.
  EXPECT_EQ(static_cast<int>(reports.size()), plan.StepCount());

  // Named after the copies: the arbo is Go.arb now, each medium keeps its name on disk.
  EXPECT_EQ(Read(out / "Go.access.ini"), "[INTRO]\ndescription=Accueil\n");
  EXPECT_EQ(Read(out / "SONS" / "Clic.vtt"), "WEBVTT clic");
  EXPECT_EQ(Read(out / "VIDEOS" / "FILM.vtt"), "WEBVTT film");
  EXPECT_EQ(Read(out / "CD03.vtt"), "WEBVTT piste 3");
  EXPECT_EQ(FilesIn(out / "IMAGES"), std::vector<std::string>{"fond.bmp"});
  EXPECT_FALSE(fs::exists(out / "CD04.vtt"));
  EXPECT_TRUE(fs::exists(arboFolder / "demo.access.ini"));  // copied, the author's own kept
}

TEST_F(GatherTest, TheGatheredArboFindsEveryFileAfterTheOriginalsAreGone) {
  // The films go outside the folder of the executable and the others below it, which makes the
  // script climb out with ".." for the video alone.
  request.folders = {out / "cd" / "pics", root / "elsewhere" / "films", out / "cd" / "SONS", out / "cd" / "sons2",
                     out / "cd"};
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  CarryOutGathering(arbo, plan, request.options, nullptr);
  // With the sources gone, a name that still pointed at them could not be resolved.
  fs::remove_all(root / "src");
  fs::rename(out / "cd", root / "moved");  // the folder works wherever it is copied

  DesktopPaths gathered{[](const std::string&) { return std::optional<std::string>(); }, "/"};
  // Relative names are resolved from the arbo's folder, so the new place has to be set before
  // Resolve is called.
  gathered.SetArboFolder((root / "moved").string());
  const std::vector<ShortString> lines = ReadArboFile(root / "moved" / "Go.arb");
  // From out/cd, two steps up reach root. The move takes away one level, so only the text of this
  // line is checked and the film is left out of the lookups below.
  EXPECT_TRUE(Contains(lines, "ANIM(0,0,0,..\\..\\elsewhere\\films\\FILM.AVI)"))
      << "outside the folder: relative all the same";
  for (const char* name : {"pics\\fond.bmp", "SONS\\Clic.wav", "sons2\\intro.MID"}) {
    const auto found = gathered.Resolve(name);
    ASSERT_TRUE(found) << name;
    EXPECT_FALSE(Read(*found).empty());
  }
}

// One way to spoil a gathering: arrange alters the finished fixture, and text is a fragment that
// the resulting problem has to contain.
struct ProblemCase {
  const char* label;
  std::function<void(GatherFixture&)> arrange;
  GatherProblem::Severity severity;
  const char* text;
};

class GatherProblemTest : public GatherFixture, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(GatherProblemTest, IsReportedBeforeAnythingIsWritten) {
  GetParam().arrange(*this);
  FakeMessageBoxes boxes;
  // Only a warning puts this answer to use; a blocking problem shows a box with nothing but Ok.
  boxes.answers = {BoxAnswer::No};
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  // Each case must cause exactly one problem, so an arrangement with side effects fails here.
  ASSERT_EQ(plan.problems.size(), 1u) << DescribeProblems(plan);
  EXPECT_EQ(plan.problems[0].severity, GetParam().severity);
  EXPECT_NE(plan.problems[0].text.find(GetParam().text), std::string::npos) << plan.problems[0].text;

  // RunGathering receives the request and not the plan, so it finds the problem for itself.
  EXPECT_FALSE(RunGathering(arbo, paths, request, boxes, nullptr));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.find(GetParam().text), std::string::npos);
  EXPECT_EQ(boxes.shown[0].buttons,
            GetParam().severity == GatherProblem::Severity::Blocking ? BoxButtons::Ok : BoxButtons::YesNo);
  EXPECT_FALSE(fs::exists(out / "Go.arb"));
  EXPECT_FALSE(fs::exists(out / "IMAGES"));
}

using Severity = GatherProblem::Severity;

// The last argument turns each label into part of the test's name, so labels must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Checks, GatherProblemTest,
    ::testing::Values(
        ProblemCase{"MissingFile",
                    [](GatherFixture& f) { f.Add(f.arbo.globalActions, ActionKind::WAV, "PERDU.WAV", 0); },
                    Severity::Warning, "Fichier introuvable : PERDU.WAV"},
        ProblemCase{"SameNameTwoFiles",
                    [](GatherFixture& f) {
                      // Both bitmaps would become IMAGES/fond.bmp. They are different files,
                      // unlike the two spellings of one file in the fixture, which share a copy.
                      f.Write(f.root / "src" / "Arbo" / "b" / "fond.bmp", "autre");
                      f.Add(f.arbo.globalActions, ActionKind::BMP, "B\\FOND.BMP", 0);
                    },
                    Severity::Blocking, "Deux fichiers diff\xE9rents auraient le m\xEAme nom"},
        ProblemCase{"NamesDifferingByCase",
                    [](GatherFixture& f) {
                      // On a disk that tells letter case apart both copies would fit; elsewhere
                      // one would replace the other.
                      f.Write(f.root / "src" / "Arbo" / "b" / "FOND.BMP", "autre");
                      f.Add(f.arbo.globalActions, ActionKind::BMP, "b\\fond.bmp", 0);
                    },
                    Severity::Blocking, "ne diff\xE8rent que par la casse"},
        ProblemCase{"NameACdCannotHold",
                    [](GatherFixture& f) {
                      // Thirteen characters before the dot and a hyphen both go beyond the 8.3
                      // form.
                      f.Write(f.root / "src" / "Arbo" / "generique-fin.bmp", "x");
                      f.Add(f.arbo.globalActions, ActionKind::BMP, "generique-fin.bmp", 0);
                    },
                    Severity::Warning, "ISO 9660 (8.3 caract\xE8res A-Z 0-9 _) : generique-fin.bmp"},
        ProblemCase{"LongExecutableName", [](GatherFixture& f) { f.request.executableName = "Lancement.exe"; },
                    Severity::Warning, "8 caract\xE8res maxi suivis de .EXE"},
        ProblemCase{"ExecutableNameAPath", [](GatherFixture& f) { f.request.executableName = "../Go.exe"; },
                    Severity::Blocking, "inutilisable : ../Go.exe"},
        ProblemCase{"PlayerMissing", [](GatherFixture& f) { fs::remove(f.request.runtimeFile); }, Severity::Blocking,
                    "selvarune-run est introuvable"},
        ProblemCase{"ScriptWouldReplaceTheArbo",
                    [](GatherFixture& f) {
                      // With the executable beside the arbo and named demo.exe, the script would
                      // be demo.arb, the very file the author works on.
                      f.request.folders.executable = f.arboFolder;
                      f.request.executableName = "demo.exe";
                      // The fixture only names demo.arb; it has to exist for the script to
                      // threaten it.
                      f.Write(f.request.arboFile, "");
                    },
                    Severity::Blocking,
                    "demo.arb serait \xE9"
                    "cras\xE9"},
        ProblemCase{"TargetFolderIsAFile", [](GatherFixture& f) { f.Write(f.out / "SONS", "not a folder"); },
                    Severity::Blocking, "n'en est pas un"},
        ProblemCase{"NoStartScene", [](GatherFixture& f) { f.arbo.startScene = nullptr; }, Severity::Blocking,
                    "n'a pas de sc\xE8ne de d\xE9part"},
        ProblemCase{"GeneratedScriptBesideItsSourceInAnotherCase",
                    [](GatherFixture& f) {
                      // The script would be demo2.arb next to DEMO2.ARB, two names for one file
                      // where case does not count. The name "demo2" also shows that the extension
                      // may be left out.
                      f.request.arboFile = f.arboFolder / "DEMO2.ARB";
                      f.Write(f.request.arboFile, "");
                      f.request.folders.executable = f.arboFolder;
                      f.request.executableName = "demo2";
                    },
                    Severity::Blocking, " : DEMO2.ARB et demo2.arb"},
        ProblemCase{"MediaNamedLikeThePlayer",
                    [](GatherFixture& f) {
                      // Sending images to the executable's folder places readme.txt beside the
                      // README.txt that the gathering writes.
                      f.request.folders.images = f.out;
                      f.Write(f.arboFolder / "readme.txt", "x");
                      f.Add(f.arbo.globalActions, ActionKind::BMP, "README.TXT", 0);
                    },
                    Severity::Blocking, "casse"}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.label); });

TEST_F(GatherTest, ANameTheScriptCannotHoldStopsTheGathering) {
  // The folder name alone is one the disk accepts, but with "\Clic.wav" the script would need 259
  // characters where a short string holds 255.
  request.folders.sounds = out / std::string(250, 's');  // a name of 250 characters and more
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  EXPECT_TRUE(plan.Blocked());
  EXPECT_NE(DescribeProblems(plan).find("Nom trop long pour le script : " + std::string(250, 's') + "\\Clic.wav"),
            std::string::npos)
      << DescribeProblems(plan);
}

TEST_F(GatherTest, WarningsLetTheAuthorGoOn) {
  Add(arbo.globalActions, ActionKind::WAV, "PERDU.WAV", 0);
  FakeMessageBoxes boxes;
  boxes.answers = {BoxAnswer::Yes};
  EXPECT_TRUE(RunGathering(arbo, paths, request, boxes, nullptr));
  EXPECT_TRUE(Contains(ReadArboFile(out / "Go.arb"), "WAV(PERDU.WAV,0)"));  // kept as written
  // The last box is the closing summary, which keeps the information icon although a warning came
  // before.
  EXPECT_EQ(boxes.shown.back().icon, BoxIcon::Information);
}

TEST_F(GatherTest, ClearingDeletesOnlyWhatAGatheringWritesAfterConfirmation) {
  // The leftovers mix what a gathering could have written (bitmaps, sounds, the script) with what
  // it could not: a text among the images, a picture in a subfolder and a photo beside the player.
  Write(out / "IMAGES" / "OLD.BMP", "stale");
  Write(out / "IMAGES" / "old.bmp", "stale too");  // differs only by case: cleared as well
  Write(out / "IMAGES" / "notes.txt", "keep");
  Write(out / "IMAGES" / "sub" / "X.BMP", "keep");
  Write(out / "SONS" / "OLD.WAV", "stale");
  Write(out / "Go.arb", "stale");
  Write(out / "photo.jpg", "keep");
  request.options.clearTargets = true;

  FakeMessageBoxes refusing;
  refusing.answers = {BoxAnswer::No};
  EXPECT_FALSE(RunGathering(arbo, paths, request, refusing, nullptr));
  // The refusal has to come at the first question, with nothing deleted or copied yet.
  ASSERT_EQ(refusing.shown.size(), 1u);
  EXPECT_NE(refusing.shown[0].text.find((out / "IMAGES").string()), std::string::npos);
  EXPECT_EQ(refusing.shown[0].safeAnswer, BoxAnswer::No);  // Enter deletes nothing
  EXPECT_TRUE(fs::exists(out / "IMAGES" / "OLD.BMP"));

  FakeMessageBoxes boxes;
  boxes.answers = {BoxAnswer::Yes};
  EXPECT_TRUE(RunGathering(arbo, paths, request, boxes, nullptr));
  // The stale bitmaps are gone and the new one is in. The subfolder is left alone even though it
  // holds a bitmap.
  EXPECT_EQ(FilesIn(out / "IMAGES"), (std::vector<std::string>{"fond.bmp", "notes.txt", "sub"}));
  EXPECT_EQ(FilesIn(out / "SONS"), (std::vector<std::string>{"Clic.wav"}));
  EXPECT_TRUE(fs::exists(out / "IMAGES" / "sub" / "X.BMP"));
  EXPECT_TRUE(fs::exists(out / "photo.jpg"));
  EXPECT_NE(Read(out / "Go.arb"), "stale");
}

TEST_F(GatherTest, MovingAsksFirstHowManyFilesLeaveTheAuthorsFolders) {
  request.options.moveSources = true;
  FakeMessageBoxes refusing;
  refusing.answers = {BoxAnswer::No};
  EXPECT_FALSE(RunGathering(arbo, paths, request, refusing, nullptr));
  ASSERT_EQ(refusing.shown.size(), 1u);
  // The count is of distinct files, so the bitmap named twice is counted once.
  EXPECT_NE(refusing.shown[0].text.find("4 fichiers quitteront vos r\xE9pertoires"), std::string::npos)
      << refusing.shown[0].text;
  EXPECT_EQ(refusing.shown[0].safeAnswer, BoxAnswer::No);
  EXPECT_TRUE(fs::exists(root / "src" / "vid" / "FILM.AVI"));
  EXPECT_FALSE(fs::exists(out / "Go.arb"));

  FakeMessageBoxes boxes;
  boxes.answers = {BoxAnswer::Yes};
  EXPECT_TRUE(RunGathering(arbo, paths, request, boxes, nullptr));
  // After the consent the source is gone and the copy holds its bytes.
  EXPECT_FALSE(fs::exists(root / "src" / "vid" / "FILM.AVI"));
  EXPECT_EQ(Read(out / "VIDEOS" / "FILM.AVI"), "RIFF-film");
}

TEST_F(GatherTest, ClearingAndMovingNeverTouchASourceThatIsItsOwnTarget) {
  request.folders.images = arboFolder / "Images";  // the bitmap already sits in its target folder
  Write(arboFolder / "Images" / "autre.bmp", "a stale bitmap of the images folder");
  // Clearing and moving are both on, the pair that could delete the bitmap twice over: once as a
  // file in a cleared folder and once as a moved source.
  request.options = {true, true, false};
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  ASSERT_FALSE(plan.Blocked()) << DescribeProblems(plan);
  const GatherSummary summary = CarryOutGathering(arbo, plan, request.options, nullptr);
  EXPECT_EQ(Read(arboFolder / "Images" / "fond.bmp"), "BM-fond");
  EXPECT_FALSE(fs::exists(arboFolder / "Images" / "autre.bmp"));  // a bitmap of the images folder: cleared
  // The bitmap is neither copied nor moved because source and target are one file; the music, the
  // sound and the video remain.
  EXPECT_EQ(summary.copied, 3);
  EXPECT_EQ(summary.moved, 3);
  EXPECT_FALSE(fs::exists(root / "src" / "vid" / "FILM.AVI"));
  EXPECT_FALSE(fs::exists(arboFolder / "intro.MID"));
  EXPECT_EQ(Read(out / "MUSIQUES" / "intro.MID"), "MThd-intro");
  // The bitmap stays where it was, so the script reaches it from out by climbing one level and
  // going down into the source tree.
  EXPECT_TRUE(Contains(ReadArboFile(out / "Go.arb"), "BMP(0,0,..\\src\\Arbo\\Images\\fond.bmp,0)"));
}

TEST_F(GatherTest, ALinkIsGatheredUnderItsOwnNameAndMovingDeletesOnlyTheLink) {
  Write(root / "shared" / "commun.bmp", "BM-commun");
  fs::create_symlink(root / "shared" / "commun.bmp", arboFolder / "lien.bmp");
  // The name resolves to the link lien.bmp, and the copy keeps that name, not that of the file
  // behind it.
  Add(arbo.globalActions, ActionKind::BMP, "LIEN.BMP", 0);
  request.options.moveSources = true;
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  ASSERT_TRUE(plan.problems.empty()) << DescribeProblems(plan);
  CarryOutGathering(arbo, plan, request.options, nullptr);
  EXPECT_EQ(Read(out / "IMAGES" / "lien.bmp"), "BM-commun");
  EXPECT_FALSE(fs::is_symlink(arboFolder / "lien.bmp"));
  // Moving deletes what the arbo's folder holds, the link, and leaves the shared file to its other
  // users.
  EXPECT_EQ(Read(root / "shared" / "commun.bmp"), "BM-commun");
}

TEST_F(GatherTest, AutorunFilesNameTheExecutable) {
  request.options.autorun = true;
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  CarryOutGathering(arbo, plan, request.options, nullptr);
  // The whole content is compared: the lines end in CR LF, and the name is that of the copied
  // player, without an extension.
  EXPECT_EQ(Read(out / "AUTORUN.INF"), "[autorun]\r\nopen=Go\r\n");
  // The name is quoted for the shell, and "$@" hands the arguments on to the player.
  EXPECT_NE(Read(out / "autorun.sh").find("exec './Go' \"$@\""), std::string::npos);
  EXPECT_NE(fs::status(out / "autorun.sh").permissions() & fs::perms::owner_exec, fs::perms::none);
}

// The player loads its sounds and videos from a module: the copy takes it along
// from beside the player or from the module folder of its installation.
TEST_F(GatherTest, ThePlayersMediaModuleGoesBesideItsCopy) {
  // Counted while no module exists, so each round below can show that the module adds exactly one
  // step.
  const int stepsWithout = PlanGathering(arbo, paths, request).StepCount();
  // SELVARUNE_MODULE_FOLDER has to be a relative path: joined to root, an absolute one would
  // replace it and lead out of the test folder.
  for (const fs::path& module :
       {root / "bin" / "selvarune-run-media.so", root / SELVARUNE_MODULE_FOLDER / "selvarune-run-media.so"}) {
    SCOPED_TRACE(module.string());
    fs::create_directories(module.parent_path());
    Write(module, "module");
    const GatherPlan plan = PlanGathering(arbo, paths, request);
    EXPECT_EQ(plan.StepCount(), stepsWithout + 1);
    CarryOutGathering(arbo, plan, request.options, nullptr);
    EXPECT_EQ(Read(out / "selvarune-run-media.so"), "module");
    // The module and its copy are both removed, or the next place would be tested with the first
    // module still there and the last check would find an old copy.
    fs::remove(module);
    fs::remove(out / "selvarune-run-media.so");
  }
  // Without one beside it, the copy relies on an installed player's.
  CarryOutGathering(arbo, PlanGathering(arbo, paths, request), request.options, nullptr);
  EXPECT_FALSE(fs::exists(out / "selvarune-run-media.so"));
}

// Writes beyond `limit` bytes fail (EFBIG) while the object lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    // Crossing the limit sends SIGXFSZ, which by default ends the process. Once it is ignored, the
    // write returns an error that the gathering can report.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    // Only the soft limit is lowered; a process may raise that one again up to the hard limit, so
    // the destructor can restore it without special rights.
    lowered.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    // The handler comes back after the limit, so the default action is not in force while writes
    // are still limited.
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST_F(GatherTest, AFailedCopyStopsWithTheFileNamedAndLeavesNoPartialFile) {
  // At 200000 bytes the film is twice the limit set below, while the other sources are a few bytes
  // long and pass.
  Write(root / "src" / "vid" / "FILM.AVI", std::string(200000, 'v'));
  Write(out / "VIDEOS" / "FILM.AVI", "previous gathering");
  request.options.moveSources = true;
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  std::string error;
  {
    // The block ends the limit before the checks, so they run under normal conditions.
    const FileSizeLimit limit(100000);
    try {
      CarryOutGathering(arbo, plan, request.options, nullptr);
    } catch (const ArboError& e) {
      error = e.Text();
    }
  }
  EXPECT_NE(error.find("FILM.AVI"), std::string::npos) << error;
  // The file of the earlier gathering is still whole, which means the new bytes did not go
  // straight into it.
  EXPECT_EQ(Read(out / "VIDEOS" / "FILM.AVI"), "previous gathering");
  EXPECT_EQ(FilesIn(out / "VIDEOS"), (std::vector<std::string>{"FILM.AVI"}));  // no temporary left
  EXPECT_TRUE(fs::exists(root / "src" / "vid" / "FILM.AVI"));                  // moving never started
  EXPECT_TRUE(fs::exists(arboFolder / "Images" / "fond.bmp"));
  // The script would name files that did not all arrive, so a failed copy must leave none.
  EXPECT_FALSE(fs::exists(out / "Go.arb"));
}

// The kinds' folders and the executable's folder given in different forms (one
// relative, one absolute, with ".."), none of them there yet: the script still
// names each file by its folder.
TEST_F(GatherTest, FoldersCompareByWhereTheyAreAlsoBeforeTheyExist) {
  // arrange changes only the folders of the request; the files expected afterwards are the same
  // for each case.
  struct Case {
    const char* label;
    std::function<void(GatherFixture&)> arrange;
  };
  const Case cases[] = {
      {"relative kind folders, absolute exe folder",
       [](GatherFixture& f) {
         // These resolve against the current folder, which the loop sets to root, so they mean the
         // same places as the absolute ones.
         f.request.folders = {"out/IMAGES", "out/VIDEOS", "out/SONS", "out/MUSIQUES", f.out};
       }},
      {"absolute kind folders, relative exe folder", [](GatherFixture& f) { f.request.folders.executable = "out"; }},
      {"dot-dots on both sides",
       [](GatherFixture& f) {
         // The folder tmp does not exist, so the system cannot follow this path step by step; the
         // ".." has to be worked out on the path itself.
         f.request.folders.images = f.out / "tmp" / ".." / "IMAGES";
         f.request.folders.executable = f.root / "src" / ".." / "out" / ".";
       }},
  };
  // The current folder belongs to the whole process. It is put back before the results are read
  // and before TearDown deletes root.
  const fs::path before = fs::current_path();
  for (const Case& c : cases) {
    // Each case starts without target folders, since comparing paths that do not exist yet is what
    // is tested.
    fs::remove_all(out);
    request.folders = {out / "IMAGES", out / "VIDEOS", out / "SONS", out / "MUSIQUES", out};
    fs::current_path(root);
    c.arrange(*this);
    const GatherPlan plan = PlanGathering(arbo, paths, request);
    EXPECT_TRUE(plan.problems.empty()) << c.label << ": " << DescribeProblems(plan);
    // Carrying out a blocked plan throws, which would hide the problems just reported and skip the
    // other cases.
    if (!plan.Blocked()) CarryOutGathering(arbo, plan, request.options, nullptr);
    fs::current_path(before);
    const std::vector<ShortString> lines = ReadArboFile(out / "Go.arb");
    EXPECT_TRUE(Contains(lines, "BMP(0,0,IMAGES\\fond.bmp,16384)")) << c.label;
    EXPECT_TRUE(Contains(lines, "WAV(SONS\\Clic.wav,1)")) << c.label;
    EXPECT_EQ(Read(out / "IMAGES" / "fond.bmp"), "BM-fond") << c.label;
  }
}

// A killed gathering leaves its temporary files behind: the next run removes
// them, with or without clearing, and never counts one as a gathered file.
TEST_F(GatherTest, TemporaryFilesOfAKilledRunAreRemovedAndNeverCount) {
  for (const bool clear : {false, true}) {
    fs::remove_all(out);
    // The pattern is a dot, the target's name, two numbers and ".tmp". The third name is in
    // capitals although the sound is Clic.wav, so letter case must not matter.
    const fs::path leftovers[] = {out / "IMAGES" / ".fond.bmp.4242-17.tmp", out / ".Go.arb.4242-3.tmp",
                                  out / "SONS" / ".CLIC.WAV.1-2.tmp"};
    for (const fs::path& file : leftovers) Write(file, std::string(5000, 'x'));
    Write(out / "IMAGES" / ".cache.tmp", "not ours");  // no process number: stays
    request.options.clearTargets = clear;
    const GatherPlan plan = PlanGathering(arbo, paths, request);
    ASSERT_FALSE(plan.Blocked()) << DescribeProblems(plan);
    // Even with clearing on, the leftovers are not listed, so the author is not asked about files
    // that are not theirs.
    EXPECT_TRUE(plan.filesToClear.empty()) << clear;
    const GatherSummary summary = CarryOutGathering(arbo, plan, request.options, nullptr);
    // The four media and nothing else; the removed leftovers do not show in the cleared count
    // either.
    EXPECT_EQ(summary.copied, 4) << clear;
    EXPECT_EQ(summary.cleared, 0) << clear;
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file << " " << clear;
    EXPECT_EQ(FilesIn(out / "IMAGES"), (std::vector<std::string>{".cache.tmp", "fond.bmp"})) << clear;
  }
}

// A move stopped after some sources were deleted resumes: the copies already
// in their folders stand for them, and the script names them there.
TEST_F(GatherTest, AnInterruptedMoveIsFinishedByARerun) {
  request.options.moveSources = true;
  // The state after two of the four moves: the bitmap and the sound exist only as copies, the
  // music and the video only as sources.
  Write(out / "IMAGES" / "fond.bmp", "BM-fond");
  fs::remove(arboFolder / "Images" / "fond.bmp");
  Write(out / "SONS" / "Clic.wav", "RIFF-clic");
  fs::remove(root / "src" / "other" / "Sons" / "Clic.wav");

  const GatherPlan plan = PlanGathering(arbo, paths, request);
  EXPECT_TRUE(plan.problems.empty()) << DescribeProblems(plan);
  const GatherSummary summary = CarryOutGathering(arbo, plan, request.options, nullptr);
  // Only the music and the video are still to be copied and moved; the two finished ones are not
  // counted again.
  EXPECT_EQ(summary.copied, 2);
  EXPECT_EQ(summary.moved, 2);
  const std::vector<ShortString> lines = ReadArboFile(out / "Go.arb");
  // The names come from the copies in the target folders, since no source is left to resolve them
  // by.
  EXPECT_TRUE(Contains(lines, "BMP(0,0,IMAGES\\fond.bmp,16384)"));
  EXPECT_TRUE(Contains(lines, "BMP(0,0,IMAGES\\fond.bmp,0)"));
  EXPECT_TRUE(Contains(lines, "WAV(SONS\\Clic.wav,1)"));
  EXPECT_TRUE(Contains(lines, "ANIM(0,0,0,VIDEOS\\FILM.AVI)"));
  EXPECT_EQ(Read(out / "IMAGES" / "fond.bmp"), "BM-fond");
  EXPECT_FALSE(fs::exists(root / "src" / "vid" / "FILM.AVI"));

  // Without moving, a source that is gone is still only a missing file.
  request.options.moveSources = false;
  const GatherPlan copying = PlanGathering(arbo, paths, request);
  EXPECT_NE(DescribeProblems(copying).find("Fichier introuvable : IMAGES\\FOND.BMP"), std::string::npos)
      << DescribeProblems(copying);
}

// A folder that takes no file is found before the first copy.
TEST_F(GatherTest, AFolderThatCannotBeWrittenStopsBeforeAnyCopy) {
  fs::path locked = out / "exe";
  fs::create_directories(locked);
  // Reading and entering stay allowed, so the folder looks usable until something tries to create
  // a file in it.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // Permission bits do not hold root back, so the test turns to /proc, where even root cannot
  // create ordinary files.
  if (::geteuid() == 0) locked = "/proc";  // root writes anywhere else
  request.folders.executable = locked;
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  // Planning does not notice the locked folder; the refusal belongs to the execution.
  ASSERT_FALSE(plan.Blocked()) << DescribeProblems(plan);
  std::string error;
  try {
    CarryOutGathering(arbo, plan, request.options, nullptr);
  } catch (const ArboError& e) {
    error = e.Text();
  }
  EXPECT_EQ(error,
            "Impossible d'\xE9"
            "crire dans le r\xE9pertoire " +
                locked.string());
  // The images folder has been made but holds nothing: the check of the folders comes before the
  // first copy. FilesIn would throw if the folder were missing.
  EXPECT_TRUE(FilesIn(out / "IMAGES").empty());
  // TearDown could not empty the folder without write permission. The path is spelt out because
  // locked may be /proc by now.
  fs::permissions(out / "exe", fs::perms::owner_all);
}

// In the editor, clearing asks first; files of the author's own folders are
// named in the question.
TEST_F(GatherTest, TheClearQuestionNamesTheAuthorsOwnFiles) {
  // The target for images is now a folder of the author's own, so clearing would reach pictures
  // that no gathering put there.
  request.folders.images = arboFolder / "Images";
  Write(arboFolder / "Images" / "autre.bmp", "an author's picture the arbo does not name");
  Write(out / "SONS" / "OLD.WAV", "stale");
  request.options.clearTargets = true;
  FakeMessageBoxes boxes;
  boxes.answers = {BoxAnswer::No};
  EXPECT_FALSE(RunGathering(arbo, paths, request, boxes, nullptr));
  ASSERT_EQ(boxes.shown.size(), 1u);
  const std::string& question = boxes.shown[0].text;
  const std::size_t own = question.find("Dont ces fichiers de vos propres r\xE9pertoires :\r\n");
  ASSERT_NE(own, std::string::npos) << question;
  // Searching from the heading on shows that the file is listed below it, not just somewhere in
  // the question.
  EXPECT_NE(question.find((arboFolder / "Images" / "autre.bmp").string(), own), std::string::npos) << question;
  // A sound in the output folder is to be cleared as well, but it is not among the author's own
  // files.
  EXPECT_EQ(question.find("OLD.WAV", own), std::string::npos) << question;
  EXPECT_TRUE(fs::exists(arboFolder / "Images" / "autre.bmp"));
}

// A prepared target folder whose names are links to the user's files: the
// gathering replaces the links with its own files and never writes through them.
TEST_F(GatherTest, LinksInTheTargetAreReplacedNeverWrittenThrough) {
  // Each link tempts a different step: the copy of a medium, the copy of the player with its
  // change of permissions, and a text the gathering writes itself.
  Write(root / "home" / "notes.txt", "the user's notes");
  Write(root / "home" / "victim.sh", "the user's script");
  fs::create_directories(out / "IMAGES");
  fs::create_symlink(root / "home" / "notes.txt", out / "IMAGES" / "fond.bmp");
  fs::create_symlink(root / "home" / "victim.sh", out / "Go");
  fs::create_symlink(root / "home" / "absent.txt", out / "README.txt");  // a dangling one
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  ASSERT_FALSE(plan.Blocked()) << DescribeProblems(plan);
  CarryOutGathering(arbo, plan, request.options, nullptr);
  EXPECT_EQ(Read(root / "home" / "notes.txt"), "the user's notes");
  EXPECT_EQ(Read(root / "home" / "victim.sh"), "the user's script");
  // Making the player executable through the link would have changed this file's permissions even
  // if its bytes had been left alone.
  EXPECT_EQ(fs::status(root / "home" / "victim.sh").permissions() & fs::perms::owner_exec, fs::perms::none);
  // Opening the dangling link for writing would have created this file.
  EXPECT_FALSE(fs::exists(root / "home" / "absent.txt"));
  for (const fs::path& made : {out / "IMAGES" / "fond.bmp", out / "Go", out / "README.txt"}) {
    // symlink_status looks at the name itself; status would follow a link and call it a regular
    // file too.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(made))) << made;
  }
  EXPECT_EQ(Read(out / "IMAGES" / "fond.bmp"), "BM-fond");
  EXPECT_EQ(Read(out / "Go"), "#!/bin/sh\n");
}

// Gathering into the arbo's own folder without clearing: the files it would
// replace there are named and nothing happens unless the author agrees.
TEST_F(GatherTest, ReplacingTheAuthorsOwnFilesNeedsTheirConsent) {
  request.folders.executable = arboFolder;
  Write(arboFolder / "README.txt", "the author's own notes");
  Write(arboFolder / "Go.arb", "another arbo named like the player");
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  ASSERT_FALSE(plan.Blocked()) << DescribeProblems(plan);
  // Sorted on a copy, since the plan promises no order.
  std::vector<fs::path> replaced = plan.sourceFolderFilesToReplace;
  std::sort(replaced.begin(), replaced.end());
  EXPECT_EQ(replaced, (std::vector<fs::path>{arboFolder / "Go.arb", arboFolder / "README.txt"}));

  FakeMessageBoxes boxes;
  boxes.answers = {BoxAnswer::No};
  EXPECT_FALSE(RunGathering(arbo, paths, request, boxes, nullptr));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.find((arboFolder / "README.txt").string()), std::string::npos) << boxes.shown[0].text;
  EXPECT_EQ(Read(arboFolder / "README.txt"), "the author's own notes");
  EXPECT_EQ(Read(arboFolder / "Go.arb"), "another arbo named like the player");
  // The refusal comes before even the media folders are made.
  EXPECT_FALSE(fs::exists(out));

  // A folder of an earlier gathering holds nothing of the author's.
  request.folders.executable = out;
  // Clearing is off and out is no folder of the sources, so there is nothing to ask about.
  EXPECT_TRUE(PlanGathering(arbo, paths, request).sourceFolderFilesToReplace.empty());
}

// The player's name against the folders beside it, made or to be made: the
// same name, or one that differs only by case, stops before anything is written.
TEST_F(GatherTest, APlayerNamedLikeAFolderIsRefusedBeforeAnyCopy) {
  struct Case {
    const char* name;
    bool folderExists;
  };
  // The same name and one in another case, each against a folder still to be made and one already
  // there; "sons" also shows that images are not treated apart.
  for (const Case& c : {Case{"IMAGES", false}, Case{"Images", false}, Case{"IMAGES", true}, Case{"sons", true}}) {
    fs::remove_all(out);
    if (c.folderExists) fs::create_directories(out / "IMAGES"), fs::create_directories(out / "SONS");
    request.executableName = c.name;
    const GatherPlan plan = PlanGathering(arbo, paths, request);
    EXPECT_TRUE(plan.Blocked()) << c.name << " " << c.folderExists;
    // A blocked plan is refused here as well, so a caller that skips the questions cannot start
    // it.
    EXPECT_THROW(CarryOutGathering(arbo, plan, request.options, nullptr), ArboError);
    // The setup creates at most IMAGES and SONS, so MUSIQUES would show that the gathering had
    // begun.
    EXPECT_FALSE(fs::exists(out / "MUSIQUES")) << c.name;
  }
}

// A source replaced by a pipe after planning: the gathering names it and
// goes no further instead of waiting for a writer.
TEST_F(GatherTest, ASourceSwappedForAPipeIsRefused) {
  // Planned while the bitmap is still an ordinary file: the kind of file has to be checked again
  // when it is read.
  const GatherPlan plan = PlanGathering(arbo, paths, request);
  ASSERT_FALSE(plan.Blocked()) << DescribeProblems(plan);
  fs::remove(arboFolder / "Images" / "fond.bmp");
  // Opening a pipe for reading normally waits until something opens it for writing. Nothing does
  // here, so a plain open would hang the test.
  ASSERT_EQ(::mkfifo((arboFolder / "Images" / "fond.bmp").c_str(), 0600), 0);
  try {
    CarryOutGathering(arbo, plan, request.options, nullptr);
    FAIL() << "no error";
  } catch (const ArboError& error) {
    EXPECT_NE(error.Text().find("Impossible de lire le fichier"), std::string::npos) << error.Text();
    EXPECT_NE(error.Text().find("fond.bmp"), std::string::npos) << error.Text();
  }
}

}  // namespace
}  // namespace selvarune::testing
