#pragma once
// The running program as the window system sees it.

#include <string>
#include <string_view>

namespace selvarune {

class Application {
 public:
  virtual ~Application() = default;
  // The name under which the window system shows the running program; also the
  // caption of the message boxes that are "titled with the application's title".
  virtual void SetTitle(std::string_view title) = 0;
  virtual std::string Title() const = 0;
  // Lets every pending window event run now, nested.
  virtual void ProcessPendingEvents() = 0;
};

}  // namespace selvarune
