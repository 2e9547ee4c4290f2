/*
 * Stands in for the user interface with fixed answers: boxes return Ok at once and two font names
 * count as installed, so reading a script never waits for anyone. Services bundles these objects
 * into the ModelServices that the targets pass to the readers.
 */
#pragma once
// Silent platform services for the model's fuzz targets.

#include <string>
#include <string_view>

#include "model/model_services.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"

namespace selvarune::fuzzing {

class SilentMessageBoxes : public MessageBoxes {
 public:
  BoxAnswer Show(std::string_view, std::string_view, BoxButtons, BoxIcon) override { return BoxAnswer::Ok; }
  void ShowError(std::string_view) override {}
};

class FixedApplication : public Application {
 public:
  void SetTitle(std::string_view newTitle) override { title_ = newTitle; }
  std::string Title() const override { return title_; }
  void ProcessPendingEvents() override {}

 private:
  std::string title_ = "Selvarune";
};

class FewFonts : public FontCatalog {
 public:
  bool IsInstalled(std::string_view faceName) const override { return faceName == "Arial" || faceName == "System"; }
};

struct Services {
  SilentMessageBoxes boxes;
  FixedApplication application;
  FewFonts fonts;
  // Must stay last: members are initialised in declaration order, and this one is built from the
  // three above.
  ModelServices model{boxes, application, fonts, 96};
};

}  // namespace selvarune::fuzzing
