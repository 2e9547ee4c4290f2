#include "player/show_picture.h"

#include <string>

#include "platform/errors.h"
#include "platform/image_files.h"
#include "platform/paths.h"

namespace selvarune {

// First cut: loads and copies into the picture; the effects come with the pictures work.
void ShowPicture(int x, int y, std::string_view file, std::uint16_t flags, PictureServices& services) {
  const auto path = services.paths.Resolve(file);
  if (!path) throw ArboError("Fichier introuvable : " + std::string(file));
  Bitmap picture = services.images.Load(*path);
  services.picture.Copy(picture, picture.Bounds(), x, y);
  if ((flags & 0x4000) != 0 && services.flushWindow) services.flushWindow();
}

}  // namespace selvarune
