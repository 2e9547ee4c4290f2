#pragma once
// The run in the page: the player on the canvas, its events from the page's
// queue (one at a time, each to its end before the next), its boxes, waits and
// blocking plays suspending it until the page answers.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/run/run_options.h"
#include "model/arbo.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/static_application.h"
#include "platform/headless/unavailable_services.h"
#include "platform/media/ui_queue.h"
#include "platform/platform.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_cursors.h"
#include "platform/web/web_font_catalog.h"
#include "platform/web/web_image_files.h"
#include "platform/web/web_media.h"
#include "platform/web/web_message_boxes.h"
#include "platform/web/web_outside.h"
#include "platform/web/web_run_window.h"
#include "platform/web/web_text_painter.h"
#include "player/captioned_media.h"
#include "player/player.h"

namespace selvarune {

// The kinds of event the page hands over (selvarune_web_event).
// Bar: a control bar's button (the bar's number and the button's); DelayedWork:
// work posted for later (its number).
enum class PageEvent {
  Move,
  Down,
  Up,
  Click,
  DoubleClick,
  Character,
  Key,
  Tick,
  MediaEnded,
  PostedWork,
  Close,
  Bar,
  DelayedWork
};

class WebSession {
 public:
  explicit WebSession(std::vector<std::string> parameters);
  // Reads the arbo and starts its run; false when there is nothing to play.
  bool Start(const std::string& arboFile);
  // One event; true once the run is over.
  bool Handle(PageEvent event, int a, int b);
  int Code() const noexcept { return code_; }

 private:
  class PostedWork : public UiQueue {
   public:
    void Post(std::function<void()> work) override;
    bool RunOne();

    // Runs `work` as an event of its own, `milliseconds` from now.
    void PostAfter(std::uint64_t milliseconds, std::function<void()> work);
    void RunDelayed(int number);

   private:
    std::deque<std::function<void()>> work_;
    std::map<int, std::function<void()>> delayed_;
    int nextDelayed_ = 0;
  };

  bool Ended() const { return finished_ || player_.ModalResult() != kModalNone || window_.CloseRequested(); }
  void Finish();
  void PressBar(int number, int button);

  StaticApplication application_;
  WebMessageBoxes boxes_{application_};
  WebClock clock_;
  HeadlessDisplay display_;
  WebSystemFacts system_;
  WebFontCatalog fonts_;
  WebTextPainter painter_;
  WebImageFiles images_;
  DesktopPaths paths_;
  WebCursors cursors_;
  PostedWork* posted_;
  std::unique_ptr<WebMediaDevices> media_;
  CaptionedMedia captioned_;  // in front of media_
  WebShell shell_{paths_, "/"};
  UnavailableProgramManager programManager_;
  WebPrinter printer_;
  WebRunWindow window_;
  Platform platform_;
  Arbo arbo_;
  Player player_;
  bool finished_ = false;
  int code_ = 0;
};

}  // namespace selvarune
