#pragma once
// The editor's main window with its real condition, action and zone dialogs,
// over fake files, images and cursors.

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "model/entry_lines.h"

namespace selvarune::testing {

class EditorDialogsTest : public EditorTest {
 protected:
  // The list's entries as the editor shows them.
  static std::vector<std::string> Lines(const ActionList& list) {
    std::vector<std::string> lines;
    for (const auto& line : EntryLines(list)) lines.push_back(line.Str());
    return lines;
  }

  FakeImageFiles& images = made.images;
  FakePaths& paths = made.paths;
  FakeCursors& cursors = made.cursors;
  ZonePicker& zone_picker = made.zone_picker;
  ConditionDialog& condition_dialog = made.condition_dialog;
  ActionDialog& action_dialog = made.action_dialog;
};

}  // namespace selvarune::testing
