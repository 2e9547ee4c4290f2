#pragma once
// The platform services, handed down from main as one bundle of references (no
// globals): the product gives the Qt and desktop implementations, the headless
// mode and the tests give their own.

namespace selvarune {

class Application;
class Clock;
class Cursors;
class DisplayFacts;
class FileDialogs;
class FontCatalog;
class ImageFiles;
class InputQuery;
class MediaDevices;
class MessageBoxes;
class Paths;
class Printer;
class ProgramManager;
class Shell;
class SystemFacts;
class TextPainter;

struct Platform {
  Application& application;
  MessageBoxes& messageBoxes;
  Clock& clock;
  DisplayFacts& display;
  SystemFacts& system;
  FontCatalog& fonts;
  TextPainter& textPainter;
  ImageFiles& images;
  Paths& paths;
  Cursors& cursors;
  MediaDevices& media;
  Shell& shell;
  ProgramManager& programManager;
  Printer& printer;
};

}  // namespace selvarune
