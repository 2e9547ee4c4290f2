#pragma once
// The interface's own texts (the boxes, errors and reports of the programs, not
// the arbo's texts) are written in French where they are used:
//
//   WithArguments(SELVARUNE_TEXT("Lint", "Le fichier %1 est introuvable"), {name})
//
// SELVARUNE_TEXT gives the text's windows-1252 bytes, as `"…"_cp1252` does, or
// their translation when a window program has installed one at its start. The
// tools and the headless runs never do, so they speak French byte for byte.
// lupdate reads these marks as it reads QT_TRANSLATE_NOOP (the first argument is
// the context, one per layer or window).

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/windows1252_literal.h"

namespace selvarune {

class InterfaceTranslation {
 public:
  virtual ~InterfaceTranslation() = default;
  // The translation of `source` (windows-1252, as the answer), or `source` itself.
  virtual std::string Translate(const char* context, const char* source) const = 0;
};

// Installed once, before any text is made; nullptr goes back to French.
void InstallInterfaceTranslation(const InterfaceTranslation* translation);
// `source` translated by the installed translation, or as it is.
std::string InterfaceText(const char* context, const char* source);
// The pattern with %1, %2… replaced by the arguments, in one pass (an argument
// holding "%2" stays as it is). A placeholder without argument stays too.
std::string WithArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace selvarune

#define SELVARUNE_TEXT(context, french) \
  ::selvarune::InterfaceText(context, ::selvarune::literal_detail::kWindows1252Of<french>.text)
