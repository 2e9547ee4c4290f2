/*
 * Shows reports one box at a time, in the order given; of each report the box carries the text,
 * not the line number or kind.
 */
#include "model/reader_reports.h"

#include "platform/application.h"
#include "platform/message_boxes.h"

namespace selvarune {

void ShowReport(const ReaderReport& report, const ModelServices& services) {
  services.messageBoxes.Show(report.text, services.application.Title(), BoxButtons::Ok, BoxIcon::Error);
}

void ShowReports(std::span<const ReaderReport> reports, const ModelServices& services) {
  for (const ReaderReport& report : reports) ShowReport(report, services);
}

}  // namespace selvarune
