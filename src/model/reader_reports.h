#pragma once
// What the readers of entry lines and scripts have to say, returned rather than
// shown: each caller decides whether to show, gather or count it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/model_services.h"

namespace selvarune {

enum class ReportKind : std::uint8_t {
  UnknownCondition,  // a line's condition word names no kind: the line gives nothing
  NoStartScene,      // the script's scenes hold none of the DefArbo start name
};

struct ReaderReport {
  std::size_t line = 0;  // from 1; 0: the script as a whole, or a line read alone
  ReportKind kind = ReportKind::UnknownCondition;
  std::string text;  // windows-1252, as the box shows it
};

// Each report in its own box, as the reader shows them: the application's
// title, an Ok button, the error icon.
void ShowReport(const ReaderReport& report, const ModelServices& services);
void ShowReports(std::span<const ReaderReport> reports, const ModelServices& services);

}  // namespace selvarune
