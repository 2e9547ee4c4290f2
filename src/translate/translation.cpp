/*
 * Replaces a piece's visitor texts by a catalogue's translations, and its media and memo files by
 * a language's variants, all or nothing. TranslateArbo sends the entries and then the title
 * through a Translator, which looks up each text or file, tries the result on a copy of the entry
 * and notes the change. Finish writes the noted changes into the arbo only when no translation was
 * refused. Until then the changes point at the arbo's own entries, which must neither move nor be
 * destroyed.
 */
#include "translate/translation.h"

#include <optional>
#include <set>

#include "model/arbo_places.h"
#include "model/line_room.h"
#include "model/text_operations.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

// The windows-1252 bytes of a UTF-8 text, or none when a character has no byte there.
std::optional<std::string> InWindows1252(const std::string& utf8) {
  constexpr char kNoByte = '\0';  // pieces' texts never hold a zero byte
  // Each character without a byte becomes kNoByte, so finding one afterwards means that
  // windows-1252 cannot hold the text.
  std::string bytes = Utf8ToWindows1252(utf8, kNoByte);
  if (bytes.find(kNoByte) != std::string::npos) return std::nullopt;
  return bytes;
}

// Characters of a UTF-8 text that windows-1252 lacks, each once, in order.
std::string MissingCharacters(const std::string& utf8) {
  std::string missing;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // The lead byte gives the length: 0xCE, as in Ω, means 2 and 0xE2, as in →, means 3. Other
    // bytes count as one, so the loop advances even on malformed input, and substr stops at the
    // end of a cut-off character.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    const std::string character = utf8.substr(i, length);
    if (!InWindows1252(character) && missing.find(character) == std::string::npos) {
      missing += missing.empty() ? "" : " ";
      missing += character;
    }
    i += length;
  }
  return missing;
}

// The name with the language's folder before its last part.
std::string VariantName(std::string_view name, std::string_view language) {
  // The drive colon ends the folder part too: for "en", A.BMP becomes en\A.BMP and C:A.BMP becomes
  // C:en\A.BMP.
  const std::size_t separator = name.find_last_of("\\/:");
  const std::size_t cut = separator == std::string_view::npos ? 0 : separator + 1;
  return std::string(name.substr(0, cut)) + std::string(language) + "\\" + std::string(name.substr(cut));
}

bool NamesMediaFile(ActionKind kind) {
  return kind == ActionKind::BMP || kind == ActionKind::WAV || kind == ActionKind::MID || kind == ActionKind::ANIM;
}

struct Change {
  ActionEntry* entry;
  // The entry's whole new text: for a ShowMemo that is the full command, not just the file name.
  std::string text;    // windows-1252
  bool isTranslation;  // else a variant's file name
};

}  // namespace

// Neither a dot nor a separator passes, so the tag stays one plain folder name: pt_BR and sr@latin
// pass, ../en does not. TranslateArbo does not test the tag itself.
bool IsLanguageTag(std::string_view language) {
  if (language.empty() || language.size() > 20) return false;
  for (const char c : language) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '_' && c != '-' && c != '@') return false;
  }
  return true;
}

namespace {

// One translation under way: the changes are gathered first and made only
// when none is refused.
class Translator {
 public:
  // Keeps references and a view, not copies: the catalogue, the tag's characters and the paths
  // must outlive this object.
  Translator(const PoCatalog& catalog, std::string_view language, const Paths& paths)
      : catalog_(catalog), language_(language), paths_(paths) {}

  void VisitEntry(ActionEntry& entry) {
    const std::string text = entry.text.Str();
    // Built-in routines fail this test; of them only ShowMemo, which names a file, is handled
    // further down.
    if (entry.kind == ActionKind::Text || (entry.kind == ActionKind::Routine && !IsBuiltInRoutine(text))) {
      if (auto translated = TranslationOf(text)) Propose(entry, std::move(*translated), true);
    } else if (NamesMediaFile(entry.kind)) {
      if (auto variant = VariantOf(text)) Propose(entry, std::move(*variant), false);
    } else if (entry.kind == ActionKind::Routine && LeadingWord(UpperCaseAscii(text)) == "SHOWMEMO") {
      ProposeMemoVariant(entry, text);
    }
  }

  void VisitTitle(const Arbo& arbo) {
    auto translated = TranslationOf(arbo.title.Str());
    if (!translated) return;
    // The file keeps titles in capitals: what the visitor will see.
    const std::string upper = UpperCaseAscii(*translated).Str();
    if (translated->size() > 255 || !TitleFits(arbo, upper, arbo.width, arbo.height)) {
      refused_.insert("« " + Windows1252ToUtf8(*translated) + " » : titre trop long pour la ligne DefArbo");
      return;
    }
    title_ = upper;
  }

  TranslationOutcome Finish(Arbo& arbo) {
    // The sets give each message once, in sorted order, however many places share the text.
    outcome_.untranslated.assign(untranslated_.begin(), untranslated_.end());
    outcome_.refused.assign(refused_.begin(), refused_.end());
    // A single refusal holds back all the changes, and translated stays 0.
    if (!outcome_.refused.empty()) return outcome_;
    for (Change& change : changes_) {
      change.entry->text = change.text;
      // Counts places, not texts: one translation used in three entries adds 3. Variants do not
      // count.
      if (change.isTranslation) ++outcome_.translated;
    }
    if (title_) {
      arbo.title = *title_;
      ++outcome_.translated;
    }
    return outcome_;
  }

 private:
  // The translation of a visitor text in windows-1252, or none (kept as it is).
  std::optional<std::string> TranslationOf(const std::string& text) {
    const std::string utf8 = Windows1252ToUtf8(text);
    const auto found = catalog_.translated.find(utf8);
    if (found == catalog_.translated.end()) {
      // Blank texts are not reported, since VisitorTexts leaves them out of the template too.
      if (!TrimSpacesView(text).empty()) untranslated_.insert(utf8);
      return std::nullopt;
    }
    auto bytes = InWindows1252(found->second);
    // A missing translation only leaves its text as it is, but one that cannot be written in
    // windows-1252 is refused, which stops the whole translation.
    if (!bytes) refused_.insert("« " + found->second + " » : windows-1252 n'a pas " + MissingCharacters(found->second));
    return bytes;
  }

  std::optional<std::string> VariantOf(const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::string variant = VariantName(name, language_);
    // Without a variant file the entry keeps the file it names, and nothing is reported.
    if (!paths_.Resolve(variant)) return std::nullopt;
    outcome_.variants.push_back(Windows1252ToUtf8(name) + " -> " + Windows1252ToUtf8(variant));
    return variant;
  }

  void ProposeMemoVariant(ActionEntry& entry, const std::string& text) {
    const std::string file = ArgumentAt(text, 5).Str();
    // Searched from the end, where the file name stands, because the same characters may occur
    // earlier in the command. ShowMemo(0,0,10,10,a.txt) becomes ShowMemo(0,0,10,10,en\a.txt).
    const std::size_t at = text.rfind(file);
    if (at == std::string::npos) return;
    if (auto variant = VariantOf(file))
      Propose(entry, text.substr(0, at) + *variant + text.substr(at + file.size()), false);
  }

  void Propose(ActionEntry& entry, std::string text, bool isTranslation) {
    // The new text is tried on a copy, because the real entry must stay unchanged until Finish.
    const std::unique_ptr<ActionEntry> trial = entry.Clone();
    trial->text = text;
    if (text.size() > 255 || !EntryFits(*trial)) {
      // Only a translation that does not fit is refused; a variant that does not fit is dropped
      // and does not hold back the rest.
      if (isTranslation)
        refused_.insert("« " + Windows1252ToUtf8(text) + " » : trop long pour sa ligne de script (255 octets)");
      return;
    }
    changes_.push_back({&entry, std::move(text), isTranslation});
  }

  const PoCatalog& catalog_;
  std::string_view language_;
  const Paths& paths_;
  TranslationOutcome outcome_;
  std::set<std::string> untranslated_, refused_;
  std::vector<Change> changes_;
  std::optional<std::string> title_;
};

}  // namespace

TranslationOutcome TranslateArbo(Arbo& arbo, const PoCatalog& catalog, std::string_view language, const Paths& paths) {
  Translator translator(catalog, language, paths);
  ForEachEntry(arbo, [&](ActionEntry& entry, const Place&) { translator.VisitEntry(entry); });
  translator.VisitTitle(arbo);
  return translator.Finish(arbo);
}

}  // namespace selvarune
