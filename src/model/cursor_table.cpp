/*
 * Maps cursor numbers to names and makes one of them the application's cursor. SelectCursor has
 * the Cursors object load an image the first time it is needed and records the result per number
 * in loaded_, which IsLoaded reads back. Each method checks the number before it indexes an array.
 */
#include "model/cursor_table.h"

#include "platform/cursors.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

// A name's position is its cursor number, so inserting or reordering one renumbers those after it.
constexpr std::array<std::string_view, CursorTable::kCount> kNames = {
    "_Standard",
    "Aide1",
    "Main1",
    "Main2",
    "Main3",
    "Main4",
    "Pointeur1",
    "Aide2",
    "Loupe1",
    "Main5",
    "Main6",
    "Main7",
    "Main8",
    "Croix1",
    "Aide3",
    "Pied",
    "Non1",
    "Main9",
    "Loupe2",
    "Télé"_cp1252,
    "Carre",
    "Rond",
    "Flèche1"_cp1252,
    "Flèche2"_cp1252,
    "FlècheN1"_cp1252,
    "FlècheNE1"_cp1252,
    "FlècheSO1"_cp1252,
    "FlècheN2"_cp1252,
    "FlècheNESO1"_cp1252,
    "FlècheEO1"_cp1252,
    "FlècheNOSE1"_cp1252,
    "FlècheNS1"_cp1252,
    "Croix2",
    "Crayon1",
    "Avion",
    "Aide4",
    "Main10",
    "Haut-Parleur",
    "Oreille",
    "Aide5",
    "Ying-Yang",
    "Windows",
    "Voir1",
    "Voir2",
    "Aide6",
    "Trèfle"_cp1252,
    "Fleur",
    "Argent",
    "Smiley",
    "Note1",
    "Note2",
    "Copyright",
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
  // A load that reports failure leaves the flag false, so the next selection tries again; Select
  // runs either way. Number 0 starts out true and is never loaded here.
  if (!loaded) loaded = cursors.Load(number);
  cursors.Select(number);
}

}  // namespace selvarune
