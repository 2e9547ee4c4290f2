#pragma once
// A player on fakes, with helpers that build its arbo from entry lines. The
// Text action serves as a trace: each one's message, drawn into the picture,
// tells which entries ran and in what order.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/arbo.h"
#include "model/entry_reader.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "player/player.h"
#include "support/fake_image_files.h"
#include "support/fake_platform.h"
#include "support/fake_run_services.h"
#include "support/fake_run_window.h"

namespace selvarune::testing {

// Every name resolves to itself, or to the file it is mapped to, unless it is
// listed as missing.
class RunPaths : public Paths {
 public:
  void SetArboFolder(const std::string& folder) override { arboFolder = folder; }
  std::optional<std::string> Resolve(std::string_view name) const override {
    if (missing.count(std::string(name)) != 0) return std::nullopt;
    if (const auto found = mapped.find(std::string(name)); found != mapped.end()) return found->second;
    return std::string(name);
  }
  std::string arboFolder;
  std::set<std::string> missing;
  std::map<std::string, std::string> mapped;
};

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() { arbo.flags = 1; }  // 256 colours, windowed

  Scene& AddScene(const char* name) {
    Scene& scene = arbo.AppendScene(std::make_unique<Scene>(name));
    if (arbo.startScene == nullptr) arbo.startScene = &scene;
    return scene;
  }
  Surface& AddSurface(Scene& scene, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    Surface& surface = arbo.AppendSurface(scene, arbo.NewSurface());
    surface.x1 = x1;
    surface.y1 = y1;
    surface.x2 = x2;
    surface.y2 = y2;
    return surface;
  }
  // Appends the entries of one script line.
  void Add(ActionList& list, std::string_view line) { AppendEntries(list, ReadEntryLine(line, modelServices)); }
  // A Text action that leaves `mark` in the trace.
  static std::string Mark(std::string_view mark) { return "Text(0,0," + std::string(mark) + ",Arial,-13,10,0,0)"; }
  // Adds "[condition ]Text(mark)".
  void AddMark(ActionList& list, std::string_view condition, std::string_view mark) {
    Add(list, std::string(condition) + (condition.empty() ? "" : " ") + Mark(mark));
  }
  // The texts drawn into the picture, in order; the trace is emptied.
  std::vector<std::string> Trace(const Bitmap* picture = nullptr) {
    if (picture == nullptr) picture = &player.Picture();
    std::vector<std::string> texts;
    for (const auto& drawn : painter.drawn)
      if (drawn.target == picture) texts.push_back(drawn.text);
    painter.drawn.clear();
    return texts;
  }
  void Start() {
    player.Activated();
    Trace();
  }
  void ClickAt(int x, int y) {
    player.MouseMoved(x, y);
    player.MousePressed(MouseButton::Left);
    player.Clicked();
    player.MouseReleased(MouseButton::Left);
  }
  std::string Value(const char* name) {
    for (const auto& variable : arbo.variables)
      if (variable->name == name) return variable->currentValue.Str();
    return "?";
  }

  FakeApplication application;
  FakeMessageBoxes boxes;
  FakeClock clock;
  FakeDisplayFacts display;
  FakeSystemFacts system;
  FakeFontCatalog fonts;
  FakeTextPainter painter;
  FakeImageFiles images;
  RunPaths paths;
  FakeCursors cursors;
  FakeMediaDevices media;
  FakeShell shell;
  FakeProgramManager programManager;
  FakePrinter printer;
  Platform platform{application, boxes, clock,   display, system, fonts,          painter,
                    images,      paths, cursors, media,   shell,  programManager, printer};
  ModelServices modelServices{boxes, application, fonts, 96};
  FakeRunWindow window;
  Arbo arbo;
  Player player{arbo, platform, window};
};

}  // namespace selvarune::testing
