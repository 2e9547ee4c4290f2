#pragma once
// The editor's main window with its real condition, action and zone dialogs,
// over fake files, images and cursors.

#include <optional>
#include <string>
#include <vector>

#include "dialogs/action_dialog.h"
#include "dialogs/condition_dialog.h"
#include "dialogs/font_chooser.h"
#include "dialogs/zone_picker.h"
#include "editor_fixture.h"
#include "model/cursor_table.h"
#include "model/entry_lines.h"
#include "support/fake_image_files.h"
#include "support/fake_paths.h"
#include "support/fake_run_services.h"

namespace selvarune::testing {

// No font is ever chosen: these tests never press a font button.
class NoFontChooser : public FontChooser {
 public:
  std::optional<Font> Choose(const Font&) override { return std::nullopt; }
};

class EditorDialogsTest : public EditorTest {
 protected:
  void SetUp() override {
    windows.action_dialog = &action_dialog;
    windows.condition_dialog = &condition_dialog;
    windows.zone_picker = &zone_picker;
    EditorTest::SetUp();
  }
  // The list's entries as the editor shows them.
  static std::vector<std::string> Lines(const ActionList& list) {
    std::vector<std::string> lines;
    for (const auto& line : EntryLines(list)) lines.push_back(line.Str());
    return lines;
  }

  FakeImageFiles images;
  FakePaths paths;
  NoFontChooser fontChooser;
  CursorTable cursorTable;
  FakeCursors cursors;
  ZonePicker zone_picker{PickerServices{images, files, boxes, paths}};
  ConditionDialog condition_dialog{boxes};
  ActionDialog action_dialog{ActionDialogServices{boxes, files, images, paths, fontChooser, cursorTable, cursors}};
};

}  // namespace selvarune::testing
