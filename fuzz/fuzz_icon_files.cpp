// Arbitrary bytes as the icon beside a program (.ICO, or any picture Qt reads)
// turned into the PNG of its menu entry: a PNG that reads back, or nothing;
// never a crash, a hang or memory without bound. Qt decodes the icon: the
// fuzz build links Qt for this target alone (uninstrumented, as it comes).
#include <QImage>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "fuzz_input_folder.h"
#include "platform/qt/qt_icon_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Qt's warnings about each broken picture would cost more than the decoding.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const selvarune::fuzzing::InputFolder folder("fuzz_icon_files");
  static const std::string png = (folder.Path() / "icon.png").string();
  const std::string icon = folder.Write("icon.ico", data, size);
  std::error_code error;
  std::filesystem::remove(png, error);
  if (selvarune::ConvertIconToPng(icon, png)) {
    const QImage written(QString::fromStdString(png), "PNG");
    if (written.isNull()) std::abort();
  }
  return 0;
}
