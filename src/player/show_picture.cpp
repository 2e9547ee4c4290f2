#include "player/show_picture.h"
#include "platform/interface_texts.h"

#include <string>

#include "model/entry_kinds.h"
#include "platform/errors.h"
#include "platform/image_files.h"
#include "platform/message_boxes.h"
#include "platform/paths.h"
#include "platform/windows1252_literal.h"
#include "player/effects.h"

namespace selvarune {
namespace {

Bitmap LoadPicture(std::string_view file, PictureServices& services) {
  const auto path = services.paths.Resolve(file);
  if (!path) throw ArboError(WithArguments(SELVARUNE_TEXT("Player", "Fichier introuvable : %1"), {file}));
  return services.images.Load(*path);
}

}  // namespace

void ShowPicture(int x, int y, std::string_view file, std::uint16_t word, PictureServices& services) {
  const PictureFlags flags = PictureFlags::Of(word);
  Bitmap picture = LoadPicture(file, services);
  EffectWindow target{services.window, services.clock, services.outerWidth, services.outerHeight};
  const Rect place{x, y, x + picture.Width(), y + picture.Height()};

  if (!Disappear(target, place, flags.disappearance))
    services.messageBoxes.Show(SELVARUNE_TEXT("Player", "N° d'effet de disparition non valide"),
                               SELVARUNE_TEXT("Player", "ATTENTION !"), BoxButtons::Ok, BoxIcon::None);

  // Without its palette the picture's colours are matched to those in use; on
  // our true-colour surfaces its pixels stay as they are.
  if (flags.ignorePalette) picture.palette.clear();
  services.picture.Copy(picture, picture.Bounds(), x, y);

  if (!Appear(target, services.picture, picture.Width(), picture.Height(), x, y, flags.appearance))
    services.messageBoxes.Show(SELVARUNE_TEXT("Player", "N° d'effet d'apparition non valide"),
                               SELVARUNE_TEXT("Player", "ATTENTION !"), BoxButtons::Ok, BoxIcon::None);

  // The run's picture takes over the new picture's palette; what it already held
  // keeps its true colours.
  if (!flags.ignorePalette) services.picture.palette = picture.palette;

  if (flags.refresh && services.flushWindow) services.flushWindow();
}

}  // namespace selvarune
