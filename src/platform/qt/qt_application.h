#pragma once
// The running Qt application: its title (also the default caption of message
// boxes) and the nested handling of pending events.

#include <string>

#include "platform/application.h"

namespace selvarune {

class QtApplication : public Application {
 public:
  void SetTitle(std::string_view title) override;
  std::string Title() const override { return title_; }
  void ProcessPendingEvents() override;

 private:
  std::string title_ = "Selvarune";
};

}  // namespace selvarune
