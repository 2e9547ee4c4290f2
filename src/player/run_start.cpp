/*
 * Decides, from numbers passed in and without touching window or display, whether a run's display
 * has enough colours and where its window goes. DisplayIsRichEnough comes first; when it says no,
 * PoorDisplaySceneName gives the scene to look for and ColourWarningText the message if there is
 * none. EmptyAreaProblem and ComputeRunGeometry judge and place the drawing area.
 */
#include "player/run_start.h"
#include "platform/interface_texts.h"

#include <algorithm>

#include "model/arbo.h"
#include "platform/windows1252_literal.h"

namespace selvarune {

bool DisplayIsRichEnough(std::uint16_t flags, int bitsPerPixel) noexcept {
  // The masked flags count bytes per pixel: 3 requires 24 bits, so 32 / 24 = 1 passes and 16 / 24
  // = 0 fails. The floor of 1 avoids dividing by zero when they are 0.
  const int required = std::max(1, 8 * (flags & kColourDepthMask));
  return bitsPerPixel / required != 0;
}

std::string_view PoorDisplaySceneName(int planes, int bitsPerPixel) noexcept {
  // One plane of 4 bits sums to 5 (ERR_RES1), of 8 bits to 9 (ERR_RES2), of 16 bits to 17
  // (ERR_RES3).
  const int sum = planes + bitsPerPixel;
  if (sum >= 1 && sum <= 6) return "ERR_RES1";
  if (sum >= 7 && sum <= 10) return "ERR_RES2";
  return "ERR_RES3";
}

std::string ColourWarningText(std::uint16_t flags) {
  const unsigned long long colours = 1ULL << (8 * (flags & kColourDepthMask));
  return WithArguments(SELVARUNE_TEXT("Player",
                                      "Il est conseillé de pouvoir afficher %1 couleurs à l'écran.\n"
                                      "Si vous ne changez pas de résolution,\n"
                                      "vous risquez de ne pas tirer entièrement parti\n"
                                      "de la beauté de cette application.\n"
                                      "Pour y remédier, changez les paramètres d'installation de windows."),
                       {std::to_string(colours)});
}

std::string EmptyAreaProblem(int width, int height) {
  if (width > 0 && height > 0) return {};
  return WithArguments(SELVARUNE_TEXT("Player",
                                      "Zone d'affichage vide (largeur %1, hauteur %2) : l'arbo ne peut pas "
                                      "être lancée. Largeur et hauteur doivent valoir au moins 1."),
                       {std::to_string(width), std::to_string(height)});
}

RunGeometry ComputeRunGeometry(std::uint16_t flags, int width, int height, int screenWidth, int screenHeight,
                               int captionHeight) noexcept {
  RunGeometry geometry;
  if ((flags & kFullScreenFlag) != 0) {
    geometry.fullScreen = true;
    geometry.outer = {0, 0, screenWidth, screenHeight};
    geometry.clientWidth = screenWidth;
    geometry.clientHeight = screenHeight;
    // Division rounds towards zero: a negative odd margin gains no extra pixel.
    geometry.originX = static_cast<std::int16_t>((screenWidth - width) / 2);
    // An arbo larger than the screen gets a negative origin, which centres it with its edges cut
    // off.
    geometry.originY = static_cast<std::int16_t>((screenHeight - height) / 2);
    return geometry;
  }
  // A window larger than the screen shows no more of the picture and would
  // take memory for what nobody sees: its client area is at most the screen.
  width = std::min(width, std::max(screenWidth, 1));
  height = std::min(height, std::max(screenHeight, 1));
  // The frame adds 2 to the width and 1 plus the caption to the height. For 800 x 600 on a 1024 x
  // 768 screen with a caption of 20, x is 111, y is 73 and outer ends at 913, 694.
  const int x = (screenWidth - width - 2) / 2;
  const int y = (screenHeight - height - 1 - captionHeight) / 2;
  geometry.outer = {x, y, x + width + 2, y + height + 1 + captionHeight};
  geometry.clientWidth = width;
  geometry.clientHeight = height;
  return geometry;
}

}  // namespace selvarune
