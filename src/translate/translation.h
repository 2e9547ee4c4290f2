#pragma once
// A translated copy of a piece: its visitor texts replaced by a PO catalogue's
// translations, and its pictures, sounds, videos and memo files by their
// language's variants where those exist (IMAGES\TITRE.BMP becomes
// IMAGES\en\TITRE.BMP when that file is there).

#include <string>
#include <string_view>
#include <vector>

#include "model/arbo.h"
#include "platform/paths.h"
#include "translate/po_file.h"

namespace selvarune {

struct TranslationOutcome {
  int translated = 0;                     // places whose text was replaced
  std::vector<std::string> untranslated;  // texts kept as they were (UTF-8)
  std::vector<std::string> variants;      // "IMAGES\TITRE.BMP -> IMAGES\en\TITRE.BMP" (UTF-8)
  // Translations the arbo cannot hold, each with why (UTF-8). When there is
  // any, the arbo is left unchanged.
  std::vector<std::string> refused;
};

// Whether a language tag can name a folder of variants: letters, digits, _ - @, at most 20.
bool IsLanguageTag(std::string_view language);

TranslationOutcome TranslateArbo(Arbo& arbo, const PoCatalog& catalog, std::string_view language, const Paths& paths);

}  // namespace selvarune
