#pragma once
// The arbo: scenes with their surfaces and action lists, the global list, the
// variables and the run settings. Lists keep insertion order (script order,
// display order, execution order) and own their records; a record keeps its
// identity when a list is reordered.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/scene_access.h"
#include "model/short_string.h"

namespace selvarune {

enum class ConditionKind : std::uint8_t {
  Every = 0,
  Clavier = 1,
  ClicGDown = 2,
  ClicG = 3,
  ClicGUp = 4,
  ClicCDown = 5,
  ClicCUp = 6,
  ClicDDown = 7,
  ClicDUp = 8,
  DblClic = 9,
  MoveIn = 10,
  Move = 11,
  MoveOut = 12,
  FinWav = 13,
  FinMid = 14,
  FinAnim = 15,
  Always = 16,
};

// Stored in 8 bits; codes above 15 come only from damaged data.
enum class ActionKind : std::uint8_t {
  Nop = 0,
  End = 1,
  Goto = 2,
  Call = 3,
  Return = 4,
  Curseur = 5,
  ReDefVar = 6,
  BMP = 7,
  WAV = 8,
  MID = 9,
  ANIM = 10,
  Exec = 11,
  Text = 12,
  Routine = 13,
  CD = 14,
  Print = 15,
};

struct Condition {
  ConditionKind kind = ConditionKind::Always;
  std::uint16_t parameter = 0;  // Every: period in ticks; Clavier: character code
  ShortString variableCondition;

  // Held by the hundred thousand: slots of a shared pool (model/slot_pool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* record, std::size_t size) noexcept;
};

// Style bits of a Text font.
enum FontStyle : std::uint8_t {
  kFontBold = 1,
  kFontItalic = 2,
  kFontUnderline = 4,
  kFontStrikeOut = 8,
};

// The font of a Text action. Height and size are two views of one measure:
// setting the size sets the height through the display's pixels per inch.
struct Font {
  static constexpr int kDefaultPixelsPerInch = 96;
  // The style byte sits after the face name so that no padding is needed.
  ShortString faceName = "System";
  std::uint8_t style = 0;     // FontStyle bits
  std::int16_t height = -13;  // pixels; negative: character height without internal leading
  std::int16_t size = 10;     // points
  std::int32_t colour = 0;    // colour reference: red in the low byte, then green, then blue

  void SetSize(std::int16_t points, int pixelsPerInch = kDefaultPixelsPerInch);
  void SetHeight(std::int16_t pixels, int pixelsPerInch = kDefaultPixelsPerInch);

  // Held by the hundred thousand: slots of a shared pool (model/slot_pool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* record, std::size_t size) noexcept;
};

struct ActionEntry {
  std::unique_ptr<Condition> condition;  // none: runs whenever its list is run as a whole
  ActionKind kind = ActionKind::Nop;
  ShortString text;
  std::int16_t number1 = 0;
  std::int16_t number2 = 0;
  std::int16_t number3 = 0;
  std::int16_t number4 = 0;
  ShortString sceneName;
  std::unique_ptr<Font> font;  // Text actions only

  // A deep copy (condition and font copied too).
  std::unique_ptr<ActionEntry> Clone() const;

  // Held by the hundred thousand: slots of a shared pool (model/slot_pool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* record, std::size_t size) noexcept;
};

// Every field equal, the condition's and the font's included.
bool SameEntry(const ActionEntry& a, const ActionEntry& b);

using ActionList = std::vector<std::unique_ptr<ActionEntry>>;
// Entries made together (one line may hold several actions), in order.
using EntryChain = std::vector<std::unique_ptr<ActionEntry>>;

struct Surface {
  std::int16_t x1 = 0;
  std::int16_t y1 = 0;
  std::int16_t x2 = 0;
  std::int16_t y2 = 0;
  ActionList actions;

  // All four edges belong to the surface; signed 16-bit comparisons.
  bool Contains(std::int16_t x, std::int16_t y) const noexcept { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }

  // Held by the hundred thousand: slots of a shared pool (model/slot_pool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* record, std::size_t size) noexcept;
};

struct Scene {
  explicit Scene(ShortString sceneName) : name(std::move(sceneName)) {}
  ShortString name;
  std::vector<std::unique_ptr<Surface>> surfaces;
  ActionList init;
  ActionList term;
  ActionList glob;
  // The author's description and zone names for visitors who cannot see the
  // screen (kept beside the arbo, not in it); none when the author set none.
  std::unique_ptr<SceneAccess> access;

  // Held by the hundred thousand: slots of a shared pool (model/slot_pool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* record, std::size_t size) noexcept;
};

struct Variable {
  ShortString name;  // at most 10 characters
  ShortString initialValue;
  ShortString currentValue;
};

// Bits of Arbo::flags.
constexpr std::uint16_t kColourDepthMask = 0x0003;  // 0 16 colours, 1 256, 2 65536, 3 true colour
constexpr std::uint16_t kFullScreenFlag = 0x0004;
// The editor's runs: hot zones reached from the keyboard, and the player's own voice.
constexpr std::uint16_t kAccessibleFlag = 0x0008;
constexpr std::uint16_t kSpeakFlag = 0x0010;

struct ArboSettings {
  std::int16_t width = 640;
  std::int16_t height = 480;
  std::uint16_t flags = 5;
  ShortString title = "Selvarune";
};

// The settings are the arbo's own fields (arbo.width, arbo.title...), written once.
class Arbo : public ArboSettings {
 public:
  static constexpr std::size_t kMaxVariableName = 10;

  ShortString fileName = "Untitled.Arb";
  Scene* startScene = nullptr;  // one of `scenes`, or none
  std::vector<std::unique_ptr<Scene>> scenes;
  ActionList globalActions;
  std::vector<std::unique_ptr<Variable>> variables;

  Arbo() = default;
  Arbo(const Arbo&) = delete;
  Arbo& operator=(const Arbo&) = delete;

  // Sets the settings and replaces the scene and global lists; leaves the variables.
  void NewArbo(ShortString newFileName, std::int16_t newWidth, std::int16_t newHeight, Scene* newStartScene,
               std::vector<std::unique_ptr<Scene>> newScenes, ActionList newGlobalActions, ShortString newTitle,
               std::uint16_t newFlags);
  // Removes every scene, the start scene, every global entry and every variable;
  // the file name, size, flags and title stay.
  void ClearArbo();

  // The first scene of that exact name, through a name index built at the first
  // lookup after a change: a jump costs the same in a huge arbo as in a small one.
  Scene* FindScene(std::string_view name) const;
  // Tells the arbo that scenes were renamed, reordered or replaced other than
  // through AppendScene and RemoveScene (appending to `scenes` is noticed).
  void ScenesChanged() noexcept { sceneIndexBuilt_ = false; }
  Scene& AppendScene(std::unique_ptr<Scene> scene);
  void RemoveScene(Scene* scene);

  // A surface with the default rectangle of this arbo's current size.
  std::unique_ptr<Surface> NewSurface() const;
  Surface& AppendSurface(Scene& scene, std::unique_ptr<Surface> surface);
  // The zone names of the surfaces after it move down one number with them.
  void RemoveSurface(Scene& scene, Surface* surface);

  Variable& AddVariable(std::string_view name, std::string_view value);
  void RemoveVariable(std::string_view name);  // the first of that exact name
  void ClearVariables();

  ArboSettings Settings() const { return *this; }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
  };
  Scene* LookUpScene(std::string_view name) const;

  // Positions in `scenes` by name, the first of each name.
  mutable std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> sceneIndex_;
  mutable std::size_t indexedScenes_ = 0;
  mutable bool sceneIndexBuilt_ = false;
};

// List operations; the lists are the arbo's global list, a scene's init, term or
// glob list, or a surface's actions.
void AppendEntries(ActionList& list, EntryChain chain);
void RemoveEntry(ActionList& list, const ActionEntry* entry);
ActionEntry* EntryAt(const ActionList& list, int index);  // none when out of range
void RemoveEntryAt(ActionList& list, int index);

}  // namespace selvarune
