#pragma once
// The editor's other windows, the real ones, over fake pictures, paths and
// cursors, made before the main window that shows them. Header only: the
// support library stays free of Qt.

#include <optional>

#include "dialogs/action_dialog.h"
#include "dialogs/condition_dialog.h"
#include "dialogs/font_chooser.h"
#include "dialogs/zone_picker.h"
#include "editor/about_box.h"
#include "editor/analysis_window.h"
#include "editor/editor_services.h"
#include "editor/progress_box.h"
#include "editor/run_settings_dialog.h"
#include "editor/scene_graph_window.h"
#include "model/cursor_table.h"
#include "platform/graphviz/gvc_graph_renderer.h"
#include "support/fake_image_files.h"
#include "support/fake_paths.h"
#include "support/fake_run_services.h"

namespace selvarune::testing {

// No font is ever chosen: these tests never press a font button.
class NoFontChooser : public FontChooser {
 public:
  std::optional<Font> Choose(const Font&) override { return std::nullopt; }
};

// One set for one main window at a time; runArbo and prepareCd do nothing
// until a test sets them.
struct EditorWindowSet {
  EditorWindowSet(MessageBoxes& boxes, FileDialogs& files, const FontCatalog& fonts)
      : action_dialog(ActionDialogServices{boxes, files, images, paths, fontChooser, cursorTable, cursors}),
        condition_dialog(boxes),
        zone_picker(PickerServices{images, files, boxes, paths}),
        analysis(paths, fonts),
        graph(renderer, boxes) {}

  FakeImageFiles images;
  FakePaths paths;
  NoFontChooser fontChooser;
  CursorTable cursorTable;
  FakeCursors cursors;
  GvcGraphRenderer renderer;
  ActionDialog action_dialog;
  ConditionDialog condition_dialog;
  ZonePicker zone_picker;
  RunSettingsDialog run_settings_dialog;
  AboutBox about_box;
  AnalysisWindow analysis;
  SceneGraphWindow graph;
  ProgressBox progress_box;
  EditorWindows windows{action_dialog, condition_dialog, zone_picker,  run_settings_dialog, about_box,
                        analysis,      graph,            progress_box, {},                  {}};
};

}  // namespace selvarune::testing
