#pragma once
// The application for tools without a window: a title and no events to run.

#include <string>
#include <string_view>

#include "platform/application.h"

namespace selvarune {

class StaticApplication : public Application {
 public:
  explicit StaticApplication(std::string title = "Selvarune") : title_(std::move(title)) {}
  void SetTitle(std::string_view title) override { title_ = title; }
  std::string Title() const override { return title_; }
  void ProcessPendingEvents() override {}

 private:
  std::string title_;
};

}  // namespace selvarune
