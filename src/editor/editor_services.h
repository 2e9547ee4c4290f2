#pragma once
// What the editor's windows need from the system, and the other windows they
// open. Everything is handed in by the program's start-up; nothing is global.

#include <functional>

namespace selvarune {

class Application;
class DisplayFacts;
class FileDialogs;
class FontCatalog;
class InputQuery;
class MessageBoxes;
class Paths;
class SystemFacts;
class TForm3;
class TForm4;
class TForm6;
class TForm7;
class TForm9;
class TForm10;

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
};

// The program's other windows, created once each at start-up after the editor;
// a window not built into this program stays null and its command says so.
struct EditorWindows {
  TForm3* tform3 = nullptr;  // action dialog
  TForm4* tform4 = nullptr;  // condition dialog
  TForm6* tform6 = nullptr;  // zone and picture picker
  TForm7* tform7 = nullptr;  // run settings
  TForm9* tform9 = nullptr;  // progress box
  TForm10* tform10 = nullptr;  // about box
  // Plays the arbo in the player window, modally; returns when the run ends.
  std::function<void()> runArbo;
  // Shows the CD-preparation dialog.
  std::function<void()> prepareCd;
};

}  // namespace selvarune
