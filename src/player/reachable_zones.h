#pragma once
// The zones of a scene that a visitor reaches from the keyboard: the surfaces
// that answer a left click, in reading order (rows from the top, each row from
// the left), each with the name a screen reader says.

#include <optional>
#include <string>
#include <vector>

#include "model/access_names.h"
#include "model/arbo.h"
#include "player/player.h"

namespace selvarune {

struct ReachableZone {
  int number = 0;    // the surface's number in its scene, from 1
  Rect area;         // arbo coordinates, edges included: right and bottom are the last pixels in
  std::string name;  // windows-1252
};

// `drawn`: what the scene drew, in order; the last text whose middle lies in
// a zone names it, else the last picture placed in it. The author's name wins
// over both; "Zone N" when there is nothing.
std::vector<ReachableZone> ReachableZones(const Scene& scene, const SceneAccess* authored,
                                          const std::vector<Drawing>& drawn);

enum class Direction { Left, Right, Up, Down };
// The zone nearest to `from` in that direction (index into `zones`), if any.
std::optional<std::size_t> NearestZone(const std::vector<ReachableZone>& zones, std::size_t from, Direction direction);

// A picture file's name as a visitor would say it: "IMAGES\MENU.BMP" -> "MENU".
std::string PictureName(const std::string& file);

}  // namespace selvarune
