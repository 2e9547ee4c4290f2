/*
 * Holds the constant tables that tie each action and condition kind to its keyword and arguments,
 * and answers lookups in both directions. From a kind, LayoutOf indexes the table directly by
 * code. From a word, LayoutNamed goes through a hash table built at compile time from the same
 * rows, so the rows are the single source for both. Static assertions stop the build when a row
 * breaks what either lookup relies on.
 */
#include "model/entry_kinds.h"

#include "model/text_operations.h"

namespace selvarune {
namespace {

using F = EntryField;
using K = ActionKind;
using C = ConditionKind;

// Fields are listed in the order the arguments are written, which need not be numeric: ANIM's
// first argument goes to number2, its second to number3 and its third to number1. The count must
// match the list: a smaller one drops arguments, and a larger one reads the zero-filled rest of
// the array, which means Number1.
constexpr std::array<ActionLayout, 16> kActions = {{
    {K::Nop, "Nop", 0, {}},
    {K::End, "End", 1, {F::Number1}},
    {K::Goto, "Goto", 2, {F::SceneName, F::Text}},
    {K::Call, "Call", 6, {F::SceneName, F::Text, F::Number1, F::Number2, F::Number3, F::Number4}},
    {K::Return, "Return", 0, {}},
    {K::Curseur, "Curseur", 1, {F::Number1}},
    {K::ReDefVar, "ReDefVar", 1, {F::Text}},
    {K::BMP, "BMP", 4, {F::Number1, F::Number2, F::Text, F::Number3}, NamedFile::Picture},
    {K::WAV, "WAV", 2, {F::Text, F::Number1}, NamedFile::Sound},
    {K::MID, "MID", 2, {F::Text, F::Number1}, NamedFile::Music},
    {K::ANIM, "ANIM", 4, {F::Number2, F::Number3, F::Number1, F::Text}, NamedFile::Video},
    {K::Exec, "Exec", 2, {F::Text, F::Number1}},
    {K::Text,
     "Text",
     8,
     {F::Number1, F::Number2, F::Text, F::FontFace, F::FontHeight, F::FontSize, F::FontColour, F::FontStyle}},
    {K::Routine, "Routine", 1, {F::Text}},
    {K::CD, "CD", 2, {F::Number1, F::Number2}},
    {K::Print, "Print", 1, {F::Number1}},
}};

constexpr std::array<ConditionLayout, 17> kConditions = {{
    {C::Every, "Every", true},
    {C::Clavier, "Clavier", true},
    {C::ClicGDown, "ClicGDown", false},
    {C::ClicG, "ClicG", false},
    {C::ClicGUp, "ClicGUp", false},
    {C::ClicCDown, "ClicCDown", false},
    {C::ClicCUp, "ClicCUp", false},
    {C::ClicDDown, "ClicDDown", false},
    {C::ClicDUp, "ClicDUp", false},
    {C::DblClic, "DblClic", false},
    {C::MoveIn, "MoveIn", false},
    {C::Move, "Move", false},
    {C::MoveOut, "MoveOut", false},
    {C::FinWav, "FinWav", false},
    {C::FinMid, "FinMid", false},
    {C::FinAnim, "FinAnim", false},
    {C::Always, "Always", false},
}};

// Each table is in code order: a kind's layout is at its code.
constexpr bool InCodeOrder() {
  for (std::size_t i = 0; i < kActions.size(); ++i) {
    if (static_cast<std::size_t>(kActions[i].kind) != i) return false;
  }
  for (std::size_t i = 0; i < kConditions.size(); ++i) {
    if (static_cast<std::size_t>(kConditions[i].kind) != i) return false;
  }
  return true;
}
// LayoutOf trusts the position without comparing kinds, so a misplaced row would silently give
// another kind's layout.
static_assert(InCodeOrder());

}  // namespace

bool ActionLayout::Uses(EntryField field) const noexcept {
  // Looks only at the counted arguments. The unused places in the array hold Number1 by default,
  // and Nop would seem to use it if they were searched.
  for (const EntryField argument : Arguments()) {
    if (argument == field) return true;
  }
  return false;
}

std::span<const ActionLayout> ActionLayouts() noexcept { return kActions; }
std::span<const ConditionLayout> ConditionLayouts() noexcept { return kConditions; }

const ActionLayout* LayoutOf(ActionKind kind) noexcept {
  const auto code = static_cast<std::size_t>(kind);
  // The code may come from damaged data, so it is checked against the table's size before
  // indexing.
  return code < kActions.size() ? &kActions[code] : nullptr;
}

const ConditionLayout* LayoutOf(ConditionKind kind) noexcept {
  const auto code = static_cast<std::size_t>(kind);
  return code < kConditions.size() ? &kConditions[code] : nullptr;
}

namespace {

// Keywords are found through a small open-addressing table hashed on the
// length and the first and last letters, in any case: a lookup compares one
// keyword, rarely two, instead of going through the list. Keywords are letters
// only, so that "c | 0x20" folds the case of every byte that can match one.
constexpr std::size_t kKeywordSlots = 64;

constexpr std::size_t Folded(char c) noexcept { return static_cast<unsigned char>(c) | 0x20u; }

constexpr std::size_t KeywordSlot(std::string_view word) noexcept {
  // The word must not be empty, as its first and last letters are read. "CD" and "cd" both give 14
  // + 297 + 100 = 411, which is slot 27.
  return (word.size() * 7 + Folded(word.front()) * 3 + Folded(word.back())) % kKeywordSlots;
}

constexpr bool LettersOnly(std::string_view keyword) noexcept {
  for (const char c : keyword) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return !keyword.empty();
}

// The word is the keyword, ignoring the case of a-z.
constexpr bool IsKeyword(std::string_view keyword, std::string_view word) noexcept {
  if (keyword.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if ((Folded(word[i]) ^ Folded(keyword[i])) != 0) return false;
  }
  return true;
}

using KeywordTable = std::array<std::uint8_t, kKeywordSlots>;  // layout index per slot
// Marks a free slot; it must stay above any layout index.
constexpr std::uint8_t kNoKeyword = 0xFF;

template <typename Layout, std::size_t N>
constexpr KeywordTable MakeKeywordTable(const std::array<Layout, N>& layouts) {
  KeywordTable table{};
  table.fill(kNoKeyword);
  for (std::size_t i = 0; i < N; ++i) {
    // A taken slot sends the keyword on to the next free one. Goto (448), ReDefVar (512) and MID
    // (448) all hash to slot 0, so in row order they land in slots 0, 1 and 2.
    std::size_t slot = KeywordSlot(layouts[i].keyword);
    while (table[slot] != kNoKeyword) slot = (slot + 1) % kKeywordSlots;
    table[slot] = static_cast<std::uint8_t>(i);
  }
  return table;
}

template <typename Layout, std::size_t N>
constexpr bool KeywordsAreLetters(const std::array<Layout, N>& layouts) {
  for (const Layout& layout : layouts) {
    if (!LettersOnly(layout.keyword)) return false;
  }
  return true;
}
// This also rules out an empty keyword, which KeywordSlot could not hash.
static_assert(KeywordsAreLetters(kActions) && KeywordsAreLetters(kConditions));

constexpr KeywordTable kActionKeywords = MakeKeywordTable(kActions);
constexpr KeywordTable kConditionKeywords = MakeKeywordTable(kConditions);

template <typename Layout, std::size_t N>
const Layout* LayoutNamed(const std::array<Layout, N>& layouts, const KeywordTable& table,
                          std::string_view word) noexcept {
  if (word.empty()) return nullptr;
  // Follows the same steps as the table's construction, so a free slot proves the word absent. The
  // loop ends because at most 17 of the 64 slots are filled.
  for (std::size_t slot = KeywordSlot(word); table[slot] != kNoKeyword; slot = (slot + 1) % kKeywordSlots) {
    const Layout& layout = layouts[table[slot]];
    // Sharing a slot proves nothing: ClicGDown, ClicCDown and ClicDDown have the same length and
    // the same end letters, so only the full comparison tells them apart.
    if (IsKeyword(layout.keyword, word)) return &layout;
  }
  return nullptr;
}

}  // namespace

std::optional<ActionKind> ActionKindNamed(std::string_view word) noexcept {
  if (const ActionLayout* layout = LayoutNamed(kActions, kActionKeywords, word)) return layout->kind;
  return std::nullopt;
}

std::optional<ConditionKind> ConditionKindNamed(std::string_view word) noexcept {
  // This comes before the lookup, which finds nothing for an empty word. It lets a condition hold
  // a variable test alone, with no keyword.
  if (word.empty()) return ConditionKind::Always;
  if (const ConditionLayout* layout = LayoutNamed(kConditions, kConditionKeywords, word)) return layout->kind;
  return std::nullopt;
}

bool IsJump(ActionKind kind) noexcept {
  const ActionLayout* layout = LayoutOf(kind);
  // Read from the table rather than from a list of kinds, so a new action that takes a scene name
  // counts as a jump at once. A code without a layout is not a jump.
  return layout != nullptr && layout->Uses(EntryField::SceneName);
}

}  // namespace selvarune
