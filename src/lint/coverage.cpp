/*
 * Gathers how often each entry of an arbo ran, and takes those counts through text and back.
 * CoverageOf builds a flat list in script order; WriteCoverage prints it under scene and list
 * headings, and ReadCoverage feeds the lines one by one to a reader that remembers the current
 * heading. Positions within a list are not written but counted again on reading, so the order of
 * the lines carries meaning. MergeCoverage joins two lists through a hash table of positions, and
 * CoverageShares sums a list per scene.
 */
#include "lint/coverage.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "model/entry_lines.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

constexpr std::string_view kHeader = "# selvarune coverage";

// Identity of an entry, the count left out. The tuple holds references into `e`, so a comparison
// copies no strings, and it must not outlive the entry.
auto Key(const CoveredEntry& e) { return std::tie(e.scene, e.list, e.surface, e.index, e.line); }

// Mixes the same five fields as Key: a field hashed here but not compared there would let equal
// entries land in different slots and be added twice.
std::size_t KeyHash(const CoveredEntry& e) {
  std::size_t hash = std::hash<std::string>{}(e.scene);
  for (const std::size_t part : {std::hash<std::string>{}(e.line), static_cast<std::size_t>(e.list),
                                 static_cast<std::size_t>(e.surface), static_cast<std::size_t>(e.index)})
    hash = hash * 1000003u ^ part;
  return hash;
}

// The entries of one list by their key, in an open table of their positions:
// one probe per entry for the hundred thousands a large arbo has.
class EntryTable {
 public:
  // The size is a power of two so that a mask can replace the modulo, and at least twice the
  // capacity so that an empty slot always ends a probe. For a capacity of 10 it goes from 16 to
  // 32. Adding more entries than the capacity would break that promise.
  EntryTable(const std::vector<CoveredEntry>& entries, std::size_t capacity) : entries_(entries) {
    std::size_t size = 16;
    while (size < 2 * capacity) size *= 2;
    slots_.assign(size, Slot{});
  }
  // The position of the entry with e's key, or none after adding `position` for it.
  std::optional<std::size_t> FindOrAdd(const CoveredEntry& e, std::size_t position) {
    const std::size_t hash = KeyHash(e);
    // Linear probing that wraps at the table's end. Nothing is ever removed, so the first empty
    // slot proves the key absent.
    for (std::size_t at = hash & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[at];
      if (slot.position == kEmpty) {
        slot = {hash, position};
        return std::nullopt;
      }
      // The stored hash spares most string comparisons, but two keys may share one, so the key
      // still decides. This reads entries_ at the stored position: the caller must have put the
      // entry there before the next lookup.
      if (slot.hash == hash && Key(entries_[slot.position]) == Key(e)) return slot.position;
    }
  }

 private:
  static constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);
  struct Slot {
    std::size_t hash = 0;
    std::size_t position = kEmpty;
  };
  const std::vector<CoveredEntry>& entries_;
  std::vector<Slot> slots_;
};

}  // namespace

Coverage CoverageOf(const Arbo& arbo, const std::function<std::uint64_t(const ActionEntry&)>& countOf) {
  Coverage coverage;
  ForEachEntry(arbo, [&](const ActionEntry& entry, const Place& place) {
    // A place without a scene gives an empty name, the form the reader also gives to global
    // entries.
    coverage.entries.push_back({place.scene != nullptr ? place.scene->name.Str() : std::string(), place.list,
                                place.surface, place.entry, EntryLine(entry).Str(), countOf(entry)});
  });
  return coverage;
}

std::string WriteCoverage(const Coverage& coverage) {
  std::string text(kHeader);
  text += '\n';
  const CoveredEntry* previous = nullptr;
  for (const CoveredEntry& e : coverage.entries) {
    // The first entry counts as a new scene, which also keeps the tests of `previous` below from
    // reading a null pointer. Going into or out of the global list counts too, whatever the names.
    const bool newScene = previous == nullptr || previous->scene != e.scene ||
                          (previous->list == ListKind::Global) != (e.list == ListKind::Global);
    if (newScene && e.list != ListKind::Global) text += "[" + e.scene + "]\n";
    if (newScene || previous->list != e.list || previous->surface != e.surface) {
      text += ListKeyword(e.list);
      text += ':';
      if (e.list == ListKind::Surface) text += ' ' + std::to_string(e.surface);
      text += '\n';
    }
    text += std::to_string(e.count) + '\t' + e.line + '\n';
    previous = &e;
  }
  return text;
}

namespace {

// The lines of a coverage file one by one; each gives the error that stops the
// reading, or nothing.
class CoverageReader {
 public:
  std::optional<std::string> Line(std::string_view line) {
    if (line.empty() || line[0] == '#') return std::nullopt;
    if (line.front() == '[' && line.back() == ']') {
      scene_ = std::string(line.substr(1, line.size() - 2));
      inList_ = false;
      return std::nullopt;
    }
    // "Surface: 1" ends with its number, not with a colon, hence the second test.
    if (line.back() == ':' || line.rfind("Surface:", 0) == 0) return ListLine(line);
    return EntryLine(line);
  }

  Coverage Take() { return std::move(coverage_); }

 private:
  std::optional<std::string> ListLine(std::string_view line) {
    const std::string_view word = line.substr(0, line.find(':'));
    bool known = false;
    for (ListKind kind : {ListKind::Global, ListKind::Init, ListKind::Term, ListKind::Glob, ListKind::Surface}) {
      if (word == ListKeyword(kind)) {
        list_ = kind;
        known = true;
        inList_ = true;
      }
    }
    if (!known) return "liste inconnue";
    // Reset for each heading, so that an Init list after "Surface: 3" does not keep the 3.
    surface_ = 0;
    if (list_ == ListKind::Surface) {
      const std::string_view digits = line.substr(line.find(':') + 1);
      // from_chars does not skip spaces, so the number's start is looked for first.
      const auto first = digits.find_first_not_of(' ');
      if (first == std::string_view::npos ||
          std::from_chars(digits.data() + first, digits.data() + digits.size(), surface_).ec != std::errc())
        return "numéro de surface attendu"_cp1252;
    }
    // Global entries carry no scene, even when the heading comes after a "[NAME]" line.
    if (list_ == ListKind::Global) scene_.clear();
    index_ = 0;
    return std::nullopt;
  }

  std::optional<std::string> EntryLine(std::string_view line) {
    const auto tab = line.find('\t');
    std::uint64_t count = 0;
    // The number must reach right up to the tab: with "2x" before it, parsing stops at the x and
    // the line is refused. Only the first tab separates; later ones stay in the entry's line.
    if (!inList_ || tab == std::string_view::npos ||
        std::from_chars(line.data(), line.data() + tab, count).ptr != line.data() + tab)
      return "compte et ligne d'entrée attendus"_cp1252;
    coverage_.entries.push_back({scene_, list_, surface_, ++index_, std::string(line.substr(tab + 1)), count});
    return std::nullopt;
  }

  Coverage coverage_;
  std::string scene_;
  ListKind list_ = ListKind::Global;
  bool inList_ = false;
  int surface_ = 0;
  int index_ = 0;
};

}  // namespace

std::optional<Coverage> ReadCoverage(std::string_view text, std::string& error) {
  const auto fail = [&error](int number, std::string_view why) -> std::optional<Coverage> {
    error = "ligne " + std::to_string(number) + " : " + std::string(why);
    return std::nullopt;
  };
  CoverageReader reader;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Goes past the newline. For a last line without one this lands beyond the text's size, which
    // ends the loop; a final newline adds no empty line.
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (number == 1) {
      // Checked here because the reader would skip the header as a comment, like any line starting
      // with #.
      if (line != kHeader) return fail(number, "ce n'est pas un fichier de couverture");
      continue;
    }
    if (const std::optional<std::string> why = reader.Line(line)) return fail(number, *why);
  }
  if (number == 0) return fail(1, "ce n'est pas un fichier de couverture");
  return reader.Take();
}

// Merges from a copy, which leaves `more` untouched and also allows both arguments to be the same
// object.
void MergeCoverage(Coverage& into, const Coverage& more) { MergeCoverage(into, Coverage(more)); }

void MergeCoverage(Coverage& into, Coverage&& more) {
  // Sized for the case where no entry is shared. The table refers to the vector itself and stores
  // positions, not addresses, so the entries may move in memory as it grows.
  EntryTable known(into.entries, into.entries.size() + more.entries.size());
  for (std::size_t i = 0; i < into.entries.size(); ++i) known.FindOrAdd(into.entries[i], i);
  into.entries.reserve(into.entries.size() + more.entries.size());
  for (CoveredEntry& e : more.entries) {
    // The position given is where push_back will put the entry if it is new, so the two must stay
    // together. An entry repeated within `more` then finds its first copy and adds to it.
    if (const auto found = known.FindOrAdd(e, into.entries.size())) {
      into.entries[*found].count += e.count;
    } else {
      into.entries.push_back(std::move(e));
    }
  }
}

std::vector<CoverageShare> CoverageShares(const Coverage& coverage) {
  std::vector<CoverageShare> shares;
  // The keys view the scene names held by `coverage`, not those in `shares`, whose strings may
  // move as that vector grows.
  std::unordered_map<std::string_view, std::size_t> positions;  // scene name -> its share
  for (const CoveredEntry& e : coverage.entries) {
    const std::string_view scene = e.list == ListKind::Global ? std::string_view() : std::string_view(e.scene);
    const auto [found, added] = positions.try_emplace(scene, shares.size());
    if (added) shares.push_back({std::string(scene), 0, 0});
    CoverageShare& share = shares[found->second];
    ++share.total;
    if (e.count > 0) ++share.reached;
  }
  // Brings the global share to the front wherever it appeared; being stable, it keeps the scenes
  // in order.
  std::stable_partition(shares.begin(), shares.end(), [](const CoverageShare& s) { return s.scene.empty(); });
  return shares;
}

}  // namespace selvarune
