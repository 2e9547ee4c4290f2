#pragma once
// The headless scripted run: the arbo in memory on a virtual clock, driven by
// event lines, each fact told on the output one line at a time (SCENE:,
// MESSAGE:, MEDIA:, VAR:, END:). Where it runs gives it its services.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/run/event_lines.h"
#include "app/run/run_options.h"
#include "kiosk/kiosk_settings.h"
#include "model/access_names.h"
#include "platform/bitmap.h"
#include "platform/headless/scripted_message_boxes.h"

namespace selvarune {

class FontCatalog;
class ImageFiles;
class MediaDevices;
class Paths;
class Printer;
class ProgramManager;
class RunWindow;
class Shell;
class SystemFacts;
class TextPainter;
class VirtualClock;
class VirtualTimeline;

struct HeadlessServices {
  SystemFacts& system;
  FontCatalog& fonts;
  TextPainter& painter;
  ImageFiles& images;
  Paths& paths;
  Shell& shell;
  ProgramManager& programManager;
  Printer& printer;
  // The media devices on the run's clock, telling their MEDIA: lines on the stream.
  std::function<std::unique_ptr<MediaDevices>(VirtualTimeline&, VirtualClock&, std::ostream&)> media;
};

// Where a run is also shown as it goes (the web page's paced test mode): each
// box asked there (told the scripted answer), each present drawn there, the
// memo box and control bars shown by `window`, each wait of the virtual clock
// waited there for its length.
struct RunStage {
  ScriptedMessageBoxes::Asker ask;
  std::function<void(const Bitmap& surface, const Rect& area)> present;
  RunWindow* window;
  std::function<void(std::uint64_t milliseconds)> wait;
};

class HeadlessRun {
 public:
  HeadlessRun(const RunOptions& options, HeadlessServices services, std::ostream& out);
  ~HeadlessRun();

  // Counts every entry whose action is carried out.
  void CountEntries();
  // Tab, the arrows, Enter and Space reach the zones (`navigation`, selvarune-run
  // --accessible); `speak`: what the visitor sees is said as SPEECH: lines (--speak).
  void OfferAccess(AccessNames names, bool navigation, bool speak);
  // Kiosk mode with these settings (they must outlive the run): `pinMatches`
  // checks a PIN against the settings' hash; `loaded` checks the arbo once read
  // (false: it cannot be played in kiosk mode, and why was told).
  void OfferKiosk(const KioskSettings& settings, std::function<bool(std::string_view, std::string_view)> pinMatches,
                  std::function<bool(const Arbo&)> loaded);
  void ShowOn(RunStage stage);
  // Whether the arbo could be loaded and its run started.
  bool Played() const noexcept;
  // The counts as script lines; an ArboError when the file cannot be written.
  void WriteCoverageFile(const std::string& file) const;
  // Plays the lines; returns the exit code (kCannotPlay when nothing could be played).
  int Run(const std::string& arboFile, const std::vector<EventLine>& lines, std::ostream& err);

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace selvarune
