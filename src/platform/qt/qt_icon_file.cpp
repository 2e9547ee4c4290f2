#include "platform/qt/qt_icon_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>

#include "platform/atomic_file.h"
#include "platform/regular_file.h"

namespace selvarune {

namespace {

// Icons hold a few pictures of at most 256 x 256 pixels.
constexpr std::uint64_t kMaxIconBytes = std::uint64_t{4} << 20;
// One picture in a few sizes and depths: past this, or past the directory
// entries (16 bytes each, after 6) the file has room for, the count lies, and
// the reader would try each claimed picture in turn.
constexpr int kMostIconPictures = 32;

int PicturesToTry(std::size_t fileSize, int claimed) {
  const std::size_t room = std::min<std::size_t>(fileSize > 6 ? (fileSize - 6) / 16 : 0, kMostIconPictures);
  return std::max(1, std::min(claimed, static_cast<int>(room)));
}

}  // namespace

bool ConvertIconToPng(const std::string& icon, const std::string& png) {
  FileBytes file = ReadRegularFile(icon, kMaxIconBytes);
  if (file.refusal != FileRefusal::kNone) return false;
  QByteArray iconBytes = QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
  QBuffer iconBuffer(&iconBytes);
  iconBuffer.open(QIODevice::ReadOnly);
  QImageReader reader(&iconBuffer);
  reader.setDecideFormatFromContent(true);
  reader.setAllocationLimit(64);
  QImage largest;
  const int count = PicturesToTry(file.bytes.size(), reader.imageCount());
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (!image.isNull() && image.width() * image.height() > largest.width() * largest.height()) largest = image;
  }
  if (largest.isNull()) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!largest.save(&buffer, "PNG")) return false;
  return !ReplaceFileContent(png, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             {.followLinks = false});
}

}  // namespace selvarune
