#include "model/cursor_table.h"

#include "platform/cursors.h"

namespace selvarune {
namespace {

constexpr std::array<std::string_view, CursorTable::kCount> kNames = {
    "_Standard",    "Aide1",         "Main1",        "Main2",       "Main3",
    "Main4",        "Pointeur1",     "Aide2",        "Loupe1",      "Main5",
    "Main6",        "Main7",         "Main8",        "Croix1",      "Aide3",
    "Pied",         "Non1",          "Main9",        "Loupe2",      "T\xE9l\xE9",
    "Carre",        "Rond",          "Fl\xE8" "che1", "Fl\xE8" "che2", "Fl\xE8" "cheN1",
    "Fl\xE8" "cheNE1", "Fl\xE8" "cheSO1", "Fl\xE8" "cheN2", "Fl\xE8" "cheNESO1", "Fl\xE8" "cheEO1",
    "Fl\xE8" "cheNOSE1", "Fl\xE8" "cheNS1", "Croix2", "Crayon1",    "Avion",
    "Aide4",        "Main10",        "Haut-Parleur", "Oreille",     "Aide5",
    "Ying-Yang",    "Windows",       "Voir1",        "Voir2",       "Aide6",
    "Tr\xE8" "fle", "Fleur",         "Argent",       "Smiley",      "Note1",
    "Note2",        "Copyright",
};

}  // namespace

std::string_view CursorTable::Name(int number) noexcept {
  if (number < 0 || number >= kCount) return {};
  return kNames[static_cast<std::size_t>(number)];
}

bool CursorTable::IsLoaded(int number) const noexcept {
  return number >= 0 && number < kCount && loaded_[static_cast<std::size_t>(number)];
}

void CursorTable::SelectCursor(int number, Cursors& cursors) {
  if (number < 0 || number >= kCount) return;
  auto& loaded = loaded_[static_cast<std::size_t>(number)];
  if (!loaded) loaded = cursors.Load(number);
  cursors.Select(number);
}

}  // namespace selvarune
