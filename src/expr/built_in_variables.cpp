/*
 * Answers the reserved names from one table that pairs each name with a function reading the
 * machine's or the display's facts. Both lookups walk that table, so a name is recognised exactly
 * when it has a value. Nothing is cached: the facts are asked for at each call, and only those of
 * the name that matched.
 */
#include "expr/built_in_variables.h"

#include <string>

#include "platform/display_facts.h"
#include "platform/system_facts.h"

namespace selvarune {
namespace {

ShortString Flag(bool value) { return value ? ShortString("1") : ShortString("0"); }

// `index` counts from 0; a parameter that was not given is an empty text.
ShortString Parameter(const SystemFacts& system, std::size_t index) {
  const auto parameters = system.ProgramParameters();
  return index < parameters.size() ? ShortString(parameters[index]) : ShortString();
}

struct BuiltIn {
  std::string_view name;
  // A plain function pointer, so the lambdas of the table may not capture anything; that is also
  // what lets the table be constexpr.
  ShortString (*value)(const SystemFacts&, const DisplayFacts&);
};

// One table for the names and their values, so that the two cannot part.
constexpr BuiltIn kBuiltIns[] = {
    {"WAVDRV", [](const SystemFacts& s, const DisplayFacts&) { return Flag(s.CanPlay(MediaFileType::Wav)); }},
    {"MIDDRV", [](const SystemFacts& s, const DisplayFacts&) { return Flag(s.CanPlay(MediaFileType::Mid)); }},
    {"AVIDRV", [](const SystemFacts& s, const DisplayFacts&) { return Flag(s.CanPlay(MediaFileType::Avi)); }},
    {"MOVDRV", [](const SystemFacts& s, const DisplayFacts&) { return Flag(s.CanPlay(MediaFileType::Mov)); }},
    {"WINVER", [](const SystemFacts& s, const DisplayFacts&) { return ShortString(std::to_string(s.VersionMajor())); }},
    {"WINVERMINOR",
     [](const SystemFacts& s, const DisplayFacts&) { return ShortString(std::to_string(s.VersionMinor())); }},
    {"COLORDEPTH",
     [](const SystemFacts&, const DisplayFacts& d) {
       return ShortString(std::to_string(ColourDepthOf(d.Planes(), d.BitsPerPixel())));
     }},
    {"FIRSTPARAM", [](const SystemFacts& s, const DisplayFacts&) { return Parameter(s, 0); }},
    {"SECONDPARAM", [](const SystemFacts& s, const DisplayFacts&) { return Parameter(s, 1); }},
};

}  // namespace

int ColourDepthOf(int planes, int bitsPerPixel) noexcept {
  // Only the sum counts: 1 plane of 8 bits makes 9 and answers 8, 4 planes of 1 bit make 5 and
  // answer 4. A sum not listed, such as 1 + 32 = 33, answers -1.
  switch (planes + bitsPerPixel) {
    case 1:
    case 2: return 1;
    case 3: return 2;
    case 4:
    case 5: return 4;
    case 8:
    case 9: return 8;
    case 10:
    case 17: return 16;
    case 11:
    case 14:
    case 25: return 24;
    default: return -1;
  }
}

bool IsBuiltInName(std::string_view name) noexcept {
  for (const BuiltIn& builtIn : kBuiltIns) {
    if (name == builtIn.name) return true;
  }
  return false;
}

std::optional<ShortString> BuiltInValue(std::string_view name, const SystemFacts& system, const DisplayFacts& display) {
  for (const BuiltIn& builtIn : kBuiltIns) {
    if (name == builtIn.name) return builtIn.value(system, display);
  }
  // None differs from an empty value: the evaluator then reads the name as a text constant,
  // whereas an absent FIRSTPARAM stays empty.
  return std::nullopt;
}

}  // namespace selvarune
