/*
 * Loads a picture file into a Bitmap, or throws an ArboError that names the file. Load refuses by
 * size, then by the first bytes, and only then reads the rest and passes it to DecodeImage. That
 * goes by content, not by file extension: what looks like a BMP goes to DecodeBmp, the rest to
 * QImageReader and through FromQImage.
 */
#include "platform/qt/qt_image_files.h"
#include "platform/interface_texts.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>

#include "platform/desktop/bmp_decoder.h"
#include "platform/errors.h"
#include "platform/regular_file.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// Larger files are no picture an arbo shows.
constexpr std::uint64_t kMaxFileSize = std::uint64_t{512} << 20;

// Never returns, so callers go on to use the checked value without an else. The name comes in as
// UTF-8 and is converted for the message; the reason is inserted as it is.
[[noreturn]] void Unreadable(const std::string& name, const std::string& reason) {
  const std::string shown = Utf8ToWindows1252(name);
  throw ArboError(
      reason.empty()
          ? WithArguments(SELVARUNE_TEXT("QtImageFiles", "Impossible de lire l'image %1"), {shown})
          : WithArguments(SELVARUNE_TEXT("QtImageFiles", "Impossible de lire l'image %1 : %2"), {shown, reason}));
}

Bitmap FromQImage(const QImage& image) {
  std::vector<Pixel> palette;
  // Read from the image as decoded, since the RGB32 copy made next has no colour table. It stays
  // empty for a picture without one.
  for (const QRgb colour : image.colorTable()) palette.push_back(kBlack | (colour & 0xFFFFFFu));
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    Pixel* row = bitmap.Row(y);
    for (int x = 0; x < rgb.width(); ++x) row[x] = kBlack | (line[x] & 0xFFFFFFu);
  }
  bitmap.palette = std::move(palette);
  return bitmap;
}

// Whether the first bytes of a file are those of a picture the decoders read.
bool LooksLikePicture(const std::string& head) {
  if (LooksLikeBmp(reinterpret_cast<const std::uint8_t*>(head.data()), head.size())) return true;
  QByteArray array = QByteArray::fromRawData(head.data(), static_cast<qsizetype>(head.size()));
  QBuffer buffer(&array);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  return reader.canRead();
}

}  // namespace

Bitmap DecodeImage(const std::string& bytes, const std::string& name) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (LooksLikeBmp(data, bytes.size())) {
    BmpDecoding decoded = DecodeBmp(data, bytes.size());
    if (!decoded.bitmap) Unreadable(name, decoded.problem);
    return std::move(*decoded.bitmap);
  }
  // fromRawData does not copy: the array, and the reader over it, lean on `bytes`, which must stay
  // unchanged until the read is done.
  QByteArray array = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&array);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  // The same memory budget as for bitmaps, and Qt's own limit no lower.
  const QSize size = reader.size();
  // Checked before any pixels are decoded. The factors are widened first, as 65536 x 65536 would
  // not fit in 32 bits. A reader that cannot tell the size skips this check and meets the
  // allocation limit below.
  if (size.isValid() &&
      static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height()) > kMaxBmpPixels)
    Unreadable(name, TooBigText(size.width(), size.height()));
  // Qt counts this limit in megabytes: four bytes per pixel, shifted down to megabytes, plus one
  // because the shift rounds down.
  reader.setAllocationLimit(static_cast<int>(kMaxBmpPixels * 4 >> 20) + 1);
  const QImage image = reader.read();
  if (image.isNull()) Unreadable(name, SELVARUNE_TEXT("QtImageFiles", "format d'image inconnu ou fichier endommagé"));
  return FromQImage(image);
}

Bitmap QtImageFiles::Load(const std::string& path) {
  auto file = RegularFile::Open(path);
  if (!file) Unreadable(path, SELVARUNE_TEXT("QtImageFiles", "fichier introuvable ou illisible"));
  if (file->Size() > kMaxFileSize)
    Unreadable(path, WithArguments(SELVARUNE_TEXT("QtImageFiles", "fichier trop volumineux (plus de %1)"),
                                   {BudgetText(kMaxFileSize)}));
  // The header first: a large file that holds no picture is never read whole.
  constexpr std::size_t kHeadBytes = 4096;
  std::string bytes;
  if (!file->ReadInto(bytes, kHeadBytes)) Unreadable(path, SELVARUNE_TEXT("QtImageFiles", "fichier illisible"));
  if (!LooksLikePicture(bytes))
    Unreadable(path, SELVARUNE_TEXT("QtImageFiles", "format d'image inconnu ou fichier endommagé"));
  const std::uint64_t wanted = std::min(file->Size(), kMaxFileSize);
  // Asks only for what the head did not bring: with 4096 bytes of a 10000-byte file in hand, 5904
  // more. A file that fitted in the head is not read again.
  if (wanted > bytes.size() && !file->ReadInto(bytes, static_cast<std::size_t>(wanted - bytes.size())))
    Unreadable(path, SELVARUNE_TEXT("QtImageFiles", "fichier illisible"));
  return DecodeImage(bytes, path);
}

}  // namespace selvarune
