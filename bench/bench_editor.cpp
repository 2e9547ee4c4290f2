// The editor on a large arbo: 20,000 scenes and 200,000 entries, beside the
// same edits at 100 scenes (1,000 entries).
//
// Targets, read from the figures of one run:
//   BM_Edit/*/20000 (one edit through the window: the command, the lists it
//     changes, the undo step and the title's mark, then the pending paints;
//     a scene renamed takes the jumps that name it along) under 30 ms CPU each;
//   BM_UndoMemory: counter undo_per_arbo (the memory of the undo history after
//     100 edits, its first state included, over the arbo's own) under 2, with
//     counter steps_kept at 100;
//   BM_IdleEditor: the editor program at rest with a home of 2,000 folders,
//     counters cpu_percent_idle and cpu_percent_while_files_change at 0
//     (rounded to a whole percent of one core).
// Memory is counted as glibc's bytes in use (mallinfo2().uordblks).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "editor/editor_services.h"
#include "editor/main_window.h"
#include "editor/scene_graph_window.h"
#include "editor/script_editor.h"
#include "editor/undo_history.h"
#include "model/arbo_file.h"
#include "model/script_reader.h"
#include "platform/file_dialogs.h"
#include "platform/graphviz/gvc_graph_renderer.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/known_font_catalog.h"
#include "platform/headless/scripted_message_boxes.h"
#include "platform/headless/static_application.h"
#include "platform/input_query.h"
#include "platform/system_facts.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

std::string SceneName(int i, int scenes) {
  std::string number = std::to_string(i % scenes);
  return "SCENE_" + std::string(number.size() < 5 ? 5 - number.size() : 0, '0') + number;
}

// Ten entries per scene: three Init, two Glob, five in one surface.
std::vector<ShortString> ArboScript(int scenes) {
  std::vector<ShortString> lines = {"DefArbo(640,480,SCENE_00000,Selvarune,5)", "DefVar(V1=0)"};
  for (int i = 0; i < scenes; ++i) {
    const std::string next = SceneName(i + 1, scenes);
    const std::string n = std::to_string(i);
    for (const std::string& line :
         {"[" + SceneName(i, scenes) + "]", std::string("Init:"), "BMP(0,0,IMAGES\\FOND" + n + ".BMP,16384)",
          std::string("WAV(SONS\\AMBIANCE.WAV,2)"), "Text(40,50,Scene " + n + " : [V1] points,Arial,-16,12,255,3)",
          std::string("Glob:"), "si Every(64) et (V1>3) Goto(" + next + ",Reset)",
          "si Clavier(13) Call(" + next + ",,0,0,320,240)", std::string("Surface:"),
          std::string("DefSurface(10,10,200,100)"), "si ClicG Goto(" + next + ",)", std::string("si MoveIn Curseur(3)"),
          std::string("si MoveOut Curseur(0)"), std::string("si ClicDUp ReDefVar(V1=V1+1)"),
          std::string("si DblClic Exec(NOTEPAD.EXE LISEZMOI.TXT,0)")}) {
      lines.emplace_back(line);
    }
  }
  return lines;
}

class QueuedAnswers : public InputQuery {
 public:
  std::optional<std::string> Ask(std::string_view, std::string_view, std::string_view) override {
    if (answers.empty()) return std::nullopt;
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<std::string> answers;
};

class NoFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> Open(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> Save(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> Folder(const FileDialogRequest&) override { return std::nullopt; }
};

class BenchSystem : public SystemFacts {
 public:
  bool CanPlay(MediaFileType) const override { return false; }
  int VersionMajor() const override { return 4; }
  int VersionMinor() const override { return 0; }
  std::vector<std::string> ProgramParameters() const override { return {}; }
  std::string ProgramPath() const override { return "/usr/bin/selvarune"; }
  MemoryFigures Memory() const override { return {}; }
};

// The editor's window on a generated arbo, shown, with the first scene selected.
struct Editor {
  std::ostringstream said;
  ScriptedMessageBoxes boxes{said};
  StaticApplication application;
  KnownFontCatalog fonts;
  HeadlessDisplay display;
  BenchSystem system;
  QueuedAnswers queries;
  NoFileDialogs files;
  EditorServices services{boxes, application, fonts, display, system, queries, files, nullptr, {}};
  EditorWindows windows;
  Arbo arbo;
  std::unique_ptr<MainWindow> form;
  // The window's controls the edits drive, by their object names, found once.
  template <typename T>
  T* Control(const char* name) const {
    return form->findChild<T*>(QString::fromLatin1(name));
  }
  QListWidget* initList = nullptr;
  QListWidget* sceneList = nullptr;
  QPushButton* addSceneButton = nullptr;
  QAction* renameSceneItem = nullptr;
  QAction* undoItem = nullptr;
  QTabBar* pageTabs = nullptr;
  QPlainTextEdit* scriptMemo = nullptr;

  explicit Editor(int scenes) {
    form = std::make_unique<MainWindow>(arbo, services, windows);
    initList = Control<QListWidget>("initList");
    sceneList = Control<QListWidget>("sceneList");
    addSceneButton = Control<QPushButton>("addSceneButton");
    renameSceneItem = Control<QAction>("renameSceneItem");
    undoItem = Control<QAction>("undoItem");
    pageTabs = Control<QTabBar>("pageTabs");
    scriptMemo = Control<QPlainTextEdit>("scriptMemo");
    form->show();
    // Opened from its file, as the author opens it.
    const fs::path file = fs::temp_directory_path() / ("selvarune-bench-editor-" + std::to_string(::getpid()) + ".arb");
    WriteArboFile(file, ArboScript(scenes));
    form->OpenAtStart(file.string());
    fs::remove(file);
    QApplication::processEvents();
  }

  // A key pressed on a control, as the window receives it.
  static void Press(QWidget* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(control, &press);
  }
  void SelectInit(int row) { initList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect); }
};

// Each iteration is one edit, with whatever puts the arbo back outside the timing.
void BM_Edit(benchmark::State& state, const char* edit) {
  Editor editor(static_cast<int>(state.range(0)));
  const std::string kind = edit;
  int round = 0;
  for (auto _ : state) {
    if (kind == "add_scene") {
      editor.queries.answers = {"NOUVELLE" + std::to_string(round)};
      editor.addSceneButton->click();
    } else if (kind == "rewrite_entry") {
      editor.SelectInit(1);
      editor.queries.answers = {round % 2 == 0 ? "WAV(SONS\\AUTRE.WAV,2)" : "WAV(SONS\\AMBIANCE.WAV,2)"};
      emit editor.initList->itemDoubleClicked(editor.initList->item(1));
    } else if (kind == "remove_entry") {
      editor.SelectInit(0);
      Editor::Press(editor.initList, Qt::Key_Delete);
    } else if (kind == "rename_scene") {
      editor.queries.answers = {"RENOMMEE" + std::to_string(round)};
      editor.renameSceneItem->trigger();
    } else if (kind == "move_scene") {
      Editor::Press(editor.sceneList, round % 2 == 0 ? Qt::Key_Down : Qt::Key_Up, Qt::ControlModifier);
    } else if (kind == "move_entry") {
      editor.SelectInit(round % 2 == 0 ? 0 : 1);
      Editor::Press(editor.initList, round % 2 == 0 ? Qt::Key_Down : Qt::Key_Up);
    }
    QApplication::processEvents();
    state.PauseTiming();
    if (kind == "add_scene" || kind == "remove_entry") {
      editor.undoItem->trigger();
      QApplication::processEvents();
    }
    ++round;
    state.ResumeTiming();
  }
  state.counters["entries"] = static_cast<double>(state.range(0) * 10);
  if (!editor.said.str().empty()) state.SkipWithError(editor.said.str().c_str());
}

std::size_t BytesInUse() { return mallinfo2().uordblks; }

// 100 edits, each in another scene, with a scene moved, added and removed among
// them; each recorded as the editor records a command.
void BM_UndoMemory(benchmark::State& state) {
  constexpr int kScenes = 20000;
  std::ostringstream ignored;
  ScriptedMessageBoxes boxes(ignored);
  StaticApplication application;
  KnownFontCatalog fonts;
  for (auto _ : state) {
    state.PauseTiming();
    Arbo arbo;
    const std::vector<ShortString> script = ArboScript(kScenes);
    const std::size_t empty = BytesInUse();
    ReadScript(arbo, script, ModelServices{boxes, application, fonts});
    const std::size_t arboBytes = BytesInUse() - empty;
    state.ResumeTiming();
    // The history's first state, a copy of the whole arbo, counts too.
    const std::size_t before = BytesInUse();
    auto history = std::make_unique<UndoHistory>();
    history->Restart(arbo);
    for (int edit = 0; edit < 100; ++edit) {
      Scene& scene = *arbo.scenes[static_cast<std::size_t>(edit * 197 % kScenes)];
      switch (edit % 5) {
        case 0: scene.init[1]->text = "SONS\\AUTRE" + std::to_string(edit) + ".WAV"; break;
        case 1: std::swap(scene.glob[0], scene.glob[1]); break;
        case 2: scene.surfaces[0]->x2 = static_cast<std::int16_t>(300 + edit); break;
        case 3: std::swap(arbo.scenes[10], arbo.scenes[11]); break;
        case 4:
          if (edit % 10 == 4) {
            arbo.AppendScene(std::make_unique<Scene>("AJOUT" + std::to_string(edit)));
          } else {
            arbo.RemoveScene(arbo.scenes.back().get());
          }
          break;
      }
      history->Record(arbo);
    }
    const std::size_t undoBytes = BytesInUse() - before;
    state.PauseTiming();
    int kept = 0;
    while (history->Undo(arbo)) ++kept;
    state.counters["steps_kept"] = kept;
    state.counters["undo_per_arbo"] = static_cast<double>(undoBytes) / static_cast<double>(arboBytes);
    state.counters["arbo_MB"] = static_cast<double>(arboBytes) / 1e6;
    state.counters["undo_MB"] = static_cast<double>(undoBytes) / 1e6;
    history.reset();
    state.ResumeTiming();
  }
}

// "Graphe des scènes" at 500 scenes: a click on a zoom button, drawn.
void BM_GraphZoom(benchmark::State& state) {
  std::ostringstream said;
  ScriptedMessageBoxes boxes(said);
  StaticApplication application;
  KnownFontCatalog fonts;
  Arbo arbo;
  ReadScript(arbo, ArboScript(static_cast<int>(state.range(0))), ModelServices{boxes, application, fonts});
  GvcGraphRenderer renderer;
  SceneGraphWindow window(renderer, boxes);
  window.ShowGraph(arbo);
  QApplication::processEvents();
  int round = 0;
  for (auto _ : state) {
    // In twice, out twice: the zoom stays about where Fit put it.
    (round++ % 4 < 2 ? window.zoomInButton_ : window.zoomOutButton_)->click();
    window.canvas_->repaint();
    window.scroller_->viewport()->repaint();
  }
}

// Typing on the Script page of 500 scenes at once after entering it: each
// iteration enters the page and types ten characters; counter worst_key_ms is
// the longest of those keys, its paint included.
void BM_ScriptTyping(benchmark::State& state) {
  Editor editor(static_cast<int>(state.range(0)));
  double worst = 0;
  for (auto _ : state) {
    editor.pageTabs->setCurrentIndex(1);
    QApplication::processEvents();
    for (int key = 0; key < 10; ++key) {
      const auto begin = std::chrono::steady_clock::now();
      QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
      QApplication::sendEvent(editor.scriptMemo, &press);
      editor.scriptMemo->viewport()->repaint();
      QApplication::processEvents();
      worst =
          std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    state.PauseTiming();
    editor.scriptMemo->undo();  // the typing taken back: the page reads as it was written
    editor.pageTabs->setCurrentIndex(0);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["worst_key_ms"] = worst;
}

// --- The editor program at rest ---

// User and system CPU of a process, in seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  unsigned long long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::stoull(field);
  }
  return static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double PercentOver(pid_t pid, std::chrono::milliseconds span, const std::function<void()>& meanwhile) {
  const double start = CpuSeconds(pid);
  const auto begin = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - begin < span) {
    meanwhile();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return 100.0 * (CpuSeconds(pid) - start) / seconds;
}

void BM_IdleEditor(benchmark::State& state) {
  const fs::path home = fs::temp_directory_path() / ("selvarune-bench-home-" + std::to_string(::getpid()));
  for (int i = 0; i < 2000; ++i) fs::create_directories(home / ("dossier" + std::to_string(i)) / "sous");
  // Everything the program writes stays in that home.
  const fs::path runtime = home / ".runtime";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  std::vector<std::string> environment = {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
                                          "XDG_RUNTIME_DIR=" + runtime.string(), "QT_QPA_PLATFORM=offscreen",
                                          "SDL_AUDIODRIVER=dummy"};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view text(*variable);
    const std::string_view name = text.substr(0, text.find('=') + 1);
    if (name != "HOME=" && name != "XDG_CONFIG_HOME=" && name != "XDG_RUNTIME_DIR=" && name != "QT_QPA_PLATFORM=" &&
        name != "SDL_AUDIODRIVER=") {
      environment.emplace_back(text);
    }
  }
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string program = SELVARUNE_EDITOR_PROGRAM;
  char* argv[] = {program.data(), nullptr};
  int changes = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
      state.SkipWithError("the editor program did not start");
      break;
    }
    // Started, then at rest: what it does now, it does for nothing.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    if (::waitpid(pid, nullptr, WNOHANG) != 0) {
      state.SkipWithError("the editor program stopped");
      break;
    }
    state.counters["start_cpu_ms"] = 1000.0 * CpuSeconds(pid);
    state.counters["cpu_percent_idle"] = PercentOver(pid, std::chrono::seconds(5), [] {});
    state.counters["cpu_percent_while_files_change"] = PercentOver(pid, std::chrono::seconds(5), [&] {
      const fs::path file = home / ("dossier" + std::to_string(changes % 2000)) / "note.txt";
      std::ofstream(file) << changes;
      ++changes;
    });
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  fs::remove_all(home);
}

BENCHMARK_CAPTURE(BM_Edit, add_scene, "add_scene")->Arg(100)->Arg(20000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Edit, rewrite_entry, "rewrite_entry")
    ->Arg(100)
    ->Arg(20000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Edit, remove_entry, "remove_entry")
    ->Arg(100)
    ->Arg(20000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Edit, rename_scene, "rename_scene")
    ->Arg(100)
    ->Arg(20000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Edit, move_scene, "move_scene")
    ->Arg(100)
    ->Arg(20000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Edit, move_entry, "move_entry")
    ->Arg(100)
    ->Arg(20000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphZoom)->Arg(500)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptTyping)->Arg(500)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleEditor)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvarune

// The windows need a Qt application, made before the benchmarks and gone after them.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  QApplication qt(argc, argv);
  return selvarune::RunBenchmarks(argc, argv);
}
