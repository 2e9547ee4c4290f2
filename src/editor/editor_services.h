#pragma once
// What the editor's windows need from the system, and the other windows they
// open. Everything is handed in by the program's start-up; nothing is global.

#include <functional>
#include <string>

namespace selvarune {

class Application;
class DisplayFacts;
class FileDialogs;
class FontCatalog;
class InputQuery;
class MessageBoxes;
class Paths;
class SystemFacts;
class ActionDialog;
class ConditionDialog;
class ZonePicker;
class RunSettingsDialog;
class AboutBox;
class AnalysisWindow;
class SceneGraphWindow;
class ProgressBox;

struct EditorServices {
  MessageBoxes& messageBoxes;
  Application& application;
  const FontCatalog& fonts;
  const DisplayFacts& display;
  const SystemFacts& system;
  InputQuery& inputQuery;
  FileDialogs& fileDialogs;
  // Told the folder of the arbo opened or saved, where its files are looked up first.
  Paths* paths = nullptr;
  // The file (a QSettings INI file) that keeps the recent files between runs;
  // empty: kept for this run only.
  std::string settingsFile;
};

// The program's other windows, made once each at start-up before the editor's
// main window, which shows them as its own (their Qt parent) while it lives:
// one main window at a time.
struct EditorWindows {
  ActionDialog& actionDialog;
  ConditionDialog& conditionDialog;
  ZonePicker& zonePicker;  // zone and picture picker
  RunSettingsDialog& runSettingsDialog;
  AboutBox& aboutBox;
  AnalysisWindow& analysisWindow;      // "Analyse"
  SceneGraphWindow& sceneGraphWindow;  // "Graphe des scènes"
  ProgressBox& progressBox;            // the web export's and the CD's progress
  // Plays the arbo in the player window, modally; returns when the run ends.
  std::function<void()> runArbo;
  // Shows the CD-preparation dialog.
  std::function<void()> prepareCd;
};

}  // namespace selvarune
