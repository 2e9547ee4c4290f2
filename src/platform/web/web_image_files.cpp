/*
 * Reads a whole picture file into memory, checks that it looks like a BMP, decodes it and moves
 * the bitmap out to the caller; each failure found on the way is thrown as an ArboError with the
 * path and a reason.
 */
#include "platform/web/web_image_files.h"

#include <fstream>
#include <iterator>

#include "platform/desktop/bmp_decoder.h"
#include "platform/errors.h"
#include "platform/windows1252.h"

namespace selvarune {

Bitmap WebImageFiles::Load(const std::string& path) {
  // The message is windows-1252 while the path is UTF-8, hence the conversion.
  const auto unreadable = [&path](const std::string& reason) {
    return ArboError("Impossible de lire l'image " + Utf8ToWindows1252(path) + " : " + reason);
  };
  std::ifstream file(path, std::ios::binary);
  if (!file) throw unreadable("fichier introuvable ou illisible");
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (!LooksLikeBmp(data, bytes.size())) throw unreadable("format d'image inconnu ou fichier endommag\xE9");
  BmpDecoding decoded = DecodeBmp(data, bytes.size());
  if (!decoded.bitmap) throw unreadable(decoded.problem);
  return std::move(*decoded.bitmap);
}

}  // namespace selvarune
