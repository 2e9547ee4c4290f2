#pragma once
// What each action kind and each condition kind is in a script line: its
// keyword, its arguments in order and the field each one fills; and the named
// views of the numbers that pack several settings. The records keep the four
// numbers (the file format stores them); everything that reads or writes a
// line, a dialog or a run goes through this one table.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/arbo.h"
#include "platform/shell.h"

namespace selvarune {

// Where one argument of an action goes.
enum class EntryField : std::uint8_t {
  Number1,
  Number2,
  Number3,
  Number4,
  Text,
  SceneName,
  FontFace,  // the Text action's font, read and written as a whole
  FontHeight,
  FontSize,
  FontColour,
  FontStyle,
};

// The files an action names, by what they hold.
enum class NamedFile : std::uint8_t { None, Picture, Sound, Music, Video };

struct ActionLayout {
  ActionKind kind;
  std::string_view keyword;  // as the writer spells it; read in any letter case
  std::uint8_t count;        // arguments read and written
  std::array<EntryField, 8> fields;
  NamedFile file = NamedFile::None;

  std::span<const EntryField> Arguments() const noexcept { return {fields.data(), count}; }
  bool Uses(EntryField field) const noexcept;
};

struct ConditionLayout {
  ConditionKind kind;
  std::string_view keyword;  // read in any letter case; Always is also the empty word
  bool hasParameter;         // Every's period, Clavier's character code, in parentheses
};

// The 16 action kinds and 17 condition kinds, in code order.
std::span<const ActionLayout> ActionLayouts() noexcept;
std::span<const ConditionLayout> ConditionLayouts() noexcept;

// None for a code no kind has (damaged data).
const ActionLayout* LayoutOf(ActionKind kind) noexcept;
const ConditionLayout* LayoutOf(ConditionKind kind) noexcept;

// The kind a keyword names, in any letter case (a-z).
std::optional<ActionKind> ActionKindNamed(std::string_view word) noexcept;
std::optional<ConditionKind> ConditionKindNamed(std::string_view word) noexcept;

// Words of a line that are no kind: "si" opens the condition, "et" joins its
// variable test, "ou" may stand between two actions.
inline constexpr std::string_view kConditionWord = "si";
inline constexpr std::string_view kTestWord = "et";
inline constexpr std::string_view kOrWord = "ou";

// Goto and Call: the jumps to a scene.
bool IsJump(ActionKind kind) noexcept;

// BMP's third number: appearance effect in the low byte, disappearance effect
// in the next six bits, then "Rafraîchir" and "Ignore palette".
struct PictureFlags {
  static constexpr std::uint16_t kAppearanceMask = 0x00FF;
  static constexpr int kDisappearanceShift = 8;
  static constexpr std::uint16_t kDisappearanceMask = 0x3F;
  static constexpr std::uint16_t kRefreshFlag = 0x4000;
  static constexpr std::uint16_t kIgnorePaletteFlag = 0x8000;

  int appearance = 0;
  int disappearance = 0;
  bool refresh = false;
  bool ignorePalette = false;

  static constexpr PictureFlags Of(std::uint16_t word) noexcept {
    return {word & kAppearanceMask, (word >> kDisappearanceShift) & kDisappearanceMask, (word & kRefreshFlag) != 0,
            (word & kIgnorePaletteFlag) != 0};
  }
  constexpr std::uint16_t Word() const noexcept {
    return static_cast<std::uint16_t>((appearance & kAppearanceMask) |
                                      ((disappearance & kDisappearanceMask) << kDisappearanceShift) |
                                      (refresh ? kRefreshFlag : 0) | (ignorePalette ? kIgnorePaletteFlag : 0));
  }
  constexpr std::int16_t Number() const noexcept { return static_cast<std::int16_t>(Word()); }
};

// WAV, MID and ANIM's first number.
struct PlayFlags {
  static constexpr int kBlocking = 1;
  static constexpr int kLooping = 2;

  bool blocking = false;
  bool looping = false;

  static constexpr PlayFlags Of(std::int16_t number) noexcept {
    return {(number & kBlocking) != 0, (number & kLooping) != 0};
  }
  constexpr std::int16_t Number() const noexcept {
    return static_cast<std::int16_t>((blocking ? kBlocking : 0) | (looping ? kLooping : 0));
  }
  // A play that only waits, with no other flag, asks for no end report.
  static constexpr bool OnlyWaits(std::int16_t number) noexcept { return number == kBlocking; }
};

// CD's second number: the track starts again at its end.
struct CdFlags {
  static constexpr int kLooping = 1;

  bool looping = false;

  static constexpr CdFlags Of(std::int16_t number) noexcept { return {(number & kLooping) != 0}; }
  constexpr std::int16_t Number() const noexcept { return static_cast<std::int16_t>(looping ? kLooping : 0); }
};

// Print's number.
struct PrintFlags {
  static constexpr int kLandscape = 1;
  static constexpr int kFullPage = 2;

  bool landscape = false;
  bool fullPage = false;

  static constexpr PrintFlags Of(int number) noexcept {
    return {(number & kLandscape) != 0, (number & kFullPage) != 0};
  }
  constexpr std::int16_t Number() const noexcept {
    return static_cast<std::int16_t>((landscape ? kLandscape : 0) | (fullPage ? kFullPage : 0));
  }
};

// Exec's number: how the program's window shows; none for a number no mode has.
inline constexpr int kExecShowModes = 5;
constexpr std::optional<ShowMode> ExecShowMode(int number) noexcept {
  if (number < 0 || number >= kExecShowModes) return std::nullopt;
  return static_cast<ShowMode>(number);
}

}  // namespace selvarune
