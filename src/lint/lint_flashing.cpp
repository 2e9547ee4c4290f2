// Pictures that flash: within one event's work, large pictures and the black
// of the disappearance effects take turns on the window faster than three
// flashes a second (a flash being two opposing changes), which can set off
// seizures in visitors with photosensitive epilepsy. Only what shows on the
// window counts: a picture drawn without an effect and without "Rafraîchir"
// shows at the end of the event's work, so the ones before it are never seen.
// The slow effects hold the window for their time, which spreads the changes.
// Contrast is not measured: every change of a large part of the window counts.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "lint/lint.h"
#include "model/entry_kinds.h"
#include "platform/interface_texts.h"
#include "platform/paths.h"
#include "platform/regular_file.h"

namespace selvarune {
namespace {

constexpr double kMostFlashesPerSecond = 3;
constexpr double kClockSteps = 18.2;  // the slow effects' steps a second

struct Size {
  int width = 0;
  int height = 0;
};

std::uint32_t Le(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A BMP file's size from its header; none for anything else.
std::optional<Size> PictureSize(const std::string& file) {
  auto opened = RegularFile::Open(file);
  std::string header;
  if (!opened || !opened->ReadInto(header, 26) || header.size() < 26 || header.compare(0, 2, "BM") != 0)
    return std::nullopt;
  if (Le(header, 14, 4) == 12) return Size{static_cast<int>(Le(header, 18, 2)), static_cast<int>(Le(header, 20, 2))};
  const auto width = static_cast<std::int32_t>(Le(header, 18, 4));
  const auto height = static_cast<std::int32_t>(Le(header, 22, 4));
  return Size{std::abs(width), std::abs(height)};
}

bool RunsWithTheList(const ActionEntry& entry) {
  return entry.condition == nullptr || entry.condition->kind == ConditionKind::Always;
}

// The changes one event's work makes to the window, and the time the slow effects hold it.
class EventWork {
 public:
  EventWork(const Arbo& arbo, const Paths& paths) : arbo_(arbo), paths_(paths) {}

  // The entries that run together on one event, in order; Goto and Call go on with the next scene's Init.
  template <class Runs>
  void Walk(const ActionList& list, Runs runs) {
    for (const auto& entry : list) {
      if (!runs(*entry)) continue;
      if (entry->kind == ActionKind::BMP) Picture(*entry);
      if (entry->kind == ActionKind::Goto || entry->kind == ActionKind::Call) {
        const Scene* next = arbo_.FindScene(entry->sceneName.View());
        if (next != nullptr && entered_.insert(next).second) Walk(next->init, RunsWithTheList);
        return;
      }
    }
  }

  bool Flashes() {
    if (pending_ && pending_ != shown_) ++changes_;
    pending_.reset();
    const int flashes = changes_ / 2;
    return flashes > kMostFlashesPerSecond * std::max(1.0, seconds_);
  }
  void Enter(const Scene* scene) { entered_.insert(scene); }

 private:
  void Picture(const ActionEntry& entry) {
    const auto file = paths_.Resolve(entry.text.View());
    const auto size = file ? PictureSize(*file) : std::nullopt;
    if (!size) return;
    const PictureFlags flags = PictureFlags::Of(static_cast<std::uint16_t>(entry.number3));
    // A quarter of the window or more: what a flash of the whole field is measured on.
    const std::int64_t left = std::max<std::int64_t>(0, entry.number1);
    const std::int64_t top = std::max<std::int64_t>(0, entry.number2);
    const std::int64_t right = std::min<std::int64_t>(arbo_.width, std::int64_t{entry.number1} + size->width);
    const std::int64_t bottom = std::min<std::int64_t>(arbo_.height, std::int64_t{entry.number2} + size->height);
    const std::int64_t area = std::max<std::int64_t>(0, right - left) * std::max<std::int64_t>(0, bottom - top);
    if (area * 4 < std::int64_t{arbo_.width} * arbo_.height) return;
    const int d = flags.disappearance;
    if (d == 3 || d == 5) {
      seconds_ += size->height / kClockSteps;
    } else if (d == 4) {
      seconds_ += std::min(size->width, size->height) / (2 * kClockSteps);
    } else if (d >= 1 && d < kDisappearanceEffectCount) {
      Show(std::string());  // black at once
    }
    const int a = flags.appearance;
    const std::string picture = entry.text.Str();
    if (a == 1) {
      seconds_ += size->height / kClockSteps;
      shown_ = picture;
      pending_.reset();
    } else if ((a >= 4 && a < kAppearanceEffectCount) || flags.refresh) {
      Show(picture);
    } else {
      pending_ = picture;  // at the next repaint
    }
  }

  // The window turns to `picture` (empty: black) at once.
  void Show(const std::string& picture) {
    pending_.reset();
    if (shown_ == picture) return;
    ++changes_;
    shown_ = picture;
  }

  static constexpr int kDisappearanceEffectCount = 14;
  static constexpr int kAppearanceEffectCount = 16;

  const Arbo& arbo_;
  const Paths& paths_;
  std::set<const Scene*> entered_;
  std::optional<std::string> shown_;    // what the window shows: a picture, "" for black, none at first
  std::optional<std::string> pending_;  // drawn, shown at the end of the work
  int changes_ = 0;
  double seconds_ = 0;
};

}  // namespace

void LintFlashing(const Arbo& arbo, const Paths& paths, std::vector<Finding>& findings) {
  ForEachList(arbo, [&](const ActionList& list, const Place& place) {
    // Each event the list answers, once: the entries it runs, in order.
    std::set<std::pair<int, int>> events;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const ActionEntry& first = *list[i];
      const bool whole = !IsEventList(place.list);
      if (first.kind != ActionKind::BMP) continue;
      std::pair<int, int> key{-1, 0};
      if (!whole || !RunsWithTheList(first)) {
        if (first.condition == nullptr) continue;
        key = {static_cast<int>(first.condition->kind), first.condition->parameter};
      }
      if (!events.insert(key).second) continue;
      EventWork work(arbo, paths);
      work.Enter(place.scene);
      work.Walk(list, [&](const ActionEntry& entry) {
        if (key.first < 0) return RunsWithTheList(entry);
        return entry.condition != nullptr && static_cast<int>(entry.condition->kind) == key.first &&
               entry.condition->parameter == key.second;
      });
      if (!work.Flashes()) continue;
      Place at = place;
      at.entry = static_cast<int>(i) + 1;
      findings.push_back(EntryFinding("SL703", at, first,
                                      SELVARUNE_TEXT("Lint",
                                                     "Images qui clignotent plus de trois fois par seconde : un "
                                                     "danger pour les visiteurs épileptiques photosensibles")));
    }
  });
}

}  // namespace selvarune
