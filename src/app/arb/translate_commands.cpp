// texts and translate: a piece's visitor texts as a PO template for
// translators, and a translated copy of the piece from their PO file.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/arb/arbo_io.h"
#include "app/arb/commands.h"
#include "model/script_writer.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/windows1252.h"
#include "translate/po_file.h"
#include "translate/translation.h"
#include "translate/visitor_texts.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// Returned when translations are refused; the target file has not been touched then.
constexpr int kCannotWrite = 2;

// Both commands read the piece through here, with an EveryFontCatalog in place of the context's
// own fonts. The catalogue is local, so it serves the reading only.
void ReadKeepingFaces(ArbContext& context, Arbo& arbo, const fs::path& file) {
  const EveryFontCatalog everyFace;
  ReadArboFrom(arbo, file, ModelServices{context.boxes, context.application, everyFace}, context.err);
}

int Texts(ArbContext& context, const std::vector<std::string>& given) {
  std::vector<std::string> arguments = given;
  // Taken out before the count is checked, so --pot may stand before or after the file.
  const bool pot = std::erase(arguments, std::string("--pot")) > 0;
  RequireArguments(arguments, 1);
  Arbo arbo;
  ReadKeepingFaces(context, arbo, arguments[0]);
  const std::vector<VisitorText> texts = VisitorTexts(arbo);
  if (pot) {
    WritePoTemplate(context.out, texts, Windows1252ToUtf8(arbo.title.View()));
  } else {
    for (const VisitorText& text : texts) context.out << Windows1252ToUtf8(text.text) << '\n';
  }
  return 0;
}

// Reads in binary so that the bytes reach the PO parser unchanged. An empty file gives an empty
// string; one that cannot be opened is a UsageError.
std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw UsageError("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Checks the files and the language first, translates in memory, and writes the copy only when no
// translation was refused.
int Translate(ArbContext& context, const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  std::string language;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--lang") {
      language = OptionValue(arguments, i);
    } else {
      files.push_back(arguments[i]);
    }
  }
  RequireArguments(files, 3);
  const fs::path source = files[0], poFile = files[1], target = files[2];
  std::error_code error;
  // Compares the files themselves, so another spelling of the path or a link to the piece is
  // caught too. A target that does not exist yet sets error and gives false, which is the usual
  // case and lets the command go on.
  if (fs::equivalent(source, target, error))
    throw UsageError("the translated copy would replace the piece itself: name another file");
  const PoCatalog catalog = ReadPoCatalog(ReadWhole(poFile));
  // The language comes from --lang, else from the PO file's own entry, else from its name: en.po
  // gives en. It is checked after the choice, so a poor file name is refused as well.
  if (language.empty()) language = catalog.language;
  if (language.empty()) language = poFile.stem().string();
  if (!IsLanguageTag(language))
    throw UsageError("'" + language + "' is no language tag (letters, digits, _ - @): give --lang");

  Arbo arbo;
  ReadKeepingFaces(context, arbo, source);
  DesktopPaths paths;
  // Made absolute first: a bare "piece.arb" has an empty parent path. The folder must be set
  // before TranslateArbo uses paths.
  paths.SetArboFolder(fs::absolute(source).parent_path().string());
  const TranslationOutcome outcome = TranslateArbo(arbo, catalog, language, paths);
  // One refused translation stops the whole copy, and all the reasons are listed together.
  if (!outcome.refused.empty()) {
    context.err << "selvarune-arb: nothing written: these translations cannot be kept in an arbo:\n";
    for (const std::string& why : outcome.refused) context.err << "  " << why << '\n';
    return kCannotWrite;
  }
  WriteScriptLines(target, WriteScript(arbo));
  context.out << outcome.translated << " text(s) translated into " << language << '\n';
  for (const std::string& variant : outcome.variants) context.out << "variant: " << variant << '\n';
  // Texts left without a translation are reported but do not fail the command.
  for (const std::string& text : outcome.untranslated) context.out << "untranslated: " << text << '\n';
  return 0;
}

}  // namespace

std::vector<ArbCommand> TranslateCommands() {
  return {
      {"texts", "FILE [--pot]",
       "prints the texts a visitor sees (Text actions, messages, the title); --pot: as a PO template for translators",
       Texts},
      {"translate", "FILE LANG.po OUT [--lang LANG]",
       "writes a copy of the arbo with the PO file's translations, and each picture, sound, video or memo file "
       "replaced by its language's variant where one exists (IMAGES\\en\\TITRE.BMP)",
       Translate},
  };
}

}  // namespace selvarune
