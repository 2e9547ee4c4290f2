/*
 * Turns a scene's surfaces into named rectangles in reading order, and picks among them when a
 * move in some direction is asked for. ReachableZones filters and numbers the surfaces, has NameOf
 * name each from the author's names or the scene's drawings, then sorts them into rows.
 * NearestZone works on such a list alone, comparing the zones' middles; the index it returns holds
 * only while the list keeps its order.
 */
#include "player/reachable_zones.h"

#include <algorithm>
#include <cstdlib>

namespace selvarune {
namespace {

int MiddleX(const Rect& area) { return (area.left + area.right) / 2; }
int MiddleY(const Rect& area) { return (area.top + area.bottom) / 2; }

bool Holds(const Rect& zone, int x, int y) {
  return zone.left <= x && x <= zone.right && zone.top <= y && y <= zone.bottom;
}

// Walks the drawings backwards so that the newest non-empty text returns at once. A picture is
// only remembered, because an older text still wins over it.
std::string NameOf(const Rect& zone, int number, const SceneAccess* authored, const std::vector<Drawing>& drawn) {
  if (authored != nullptr) {
    const auto found = authored->zoneNames.find(number);
    if (found != authored->zoneNames.end() && !found->second.empty()) return found->second;
  }
  std::string picture;
  for (auto drawing = drawn.rbegin(); drawing != drawn.rend(); ++drawing) {
    if (drawing->kind == Drawing::Kind::Text && Holds(zone, MiddleX(drawing->area), MiddleY(drawing->area))) {
      if (!drawing->content.empty()) return drawing->content;
    } else if (picture.empty() && drawing->kind == Drawing::Kind::Picture &&
               Holds(zone, drawing->area.left, drawing->area.top)) {
      // A name that comes out empty, as from a path ending in a backslash, leaves the search open
      // for an older picture.
      picture = PictureName(drawing->content);
    }
  }
  return picture.empty() ? "Zone " + std::to_string(number) : picture;
}

}  // namespace

std::string PictureName(const std::string& file) {
  const std::size_t slash = file.find_last_of("\\/:");
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // A dot in first place is kept: ".BMP" stays ".BMP" rather than becoming empty.
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

std::vector<ReachableZone> ReachableZones(const Scene& scene, const SceneAccess* authored,
                                          const std::vector<Drawing>& drawn) {
  std::vector<ReachableZone> zones;
  int number = 0;
  for (const auto& surface : scene.surfaces) {
    // Counted before the filter, so a number is the surface's place in the scene: if only the
    // first and third are reachable, they are 1 and 3.
    ++number;
    if (!ReachableByKeyboard(*surface)) continue;
    // The two corners may come in either order; Holds needs left <= right and top <= bottom.
    const Rect area{std::min(surface->x1, surface->x2), std::min(surface->y1, surface->y2),
                    std::max(surface->x1, surface->x2), std::max(surface->y1, surface->y2)};
    zones.push_back({number, area, NameOf(area, number, authored, drawn)});
  }
  // Rows first: a zone whose middle lies within the height of a row's first zone joins that row.
  std::stable_sort(zones.begin(), zones.end(),
                   [](const ReachableZone& a, const ReachableZone& b) { return MiddleY(a.area) < MiddleY(b.area); });
  // With a first zone from 10 to 50, a middle at 45 joins its row and one at 60 begins the next.
  // Only the first zone's bottom counts, so taller neighbours do not stretch the row.
  for (std::size_t start = 0; start < zones.size();) {
    std::size_t end = start + 1;
    const Rect& first = zones[start].area;
    while (end < zones.size() && MiddleY(zones[end].area) <= first.bottom) ++end;
    std::stable_sort(zones.begin() + static_cast<std::ptrdiff_t>(start),
                     zones.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const ReachableZone& a, const ReachableZone& b) { return a.area.left < b.area.left; });
    start = end;
  }
  return zones;
}

std::optional<std::size_t> NearestZone(const std::vector<ReachableZone>& zones, std::size_t from, Direction direction) {
  std::optional<std::size_t> nearest;
  long best = 0;
  const int x = MiddleX(zones[from].area), y = MiddleY(zones[from].area);
  for (std::size_t i = 0; i < zones.size(); ++i) {
    if (i == from) continue;
    const int dx = MiddleX(zones[i].area) - x, dy = MiddleY(zones[i].area) - y;
    // Along the way asked, within 45 degrees of it; sideways distance costs double.
    int along = 0, across = 0;
    switch (direction) {
      case Direction::Left:
        along = -dx;
        across = dy;
        break;
      case Direction::Right:
        along = dx;
        across = dy;
        break;
      case Direction::Up:
        along = -dy;
        across = dx;
        break;
      case Direction::Down:
        along = dy;
        across = dx;
        break;
    }
    if (along <= 0 || std::abs(across) > along) continue;
    // Going right, a zone 100 along and 30 aside costs 160 and loses to one 120 along and 10
    // aside, at 140. On equal costs the earlier zone stays.
    const long cost = along + 2L * std::abs(across);
    if (!nearest || cost < best) {
      nearest = i;
      best = cost;
    }
  }
  return nearest;
}

}  // namespace selvarune
