// lint, graph and coverage: the analysis of an arbo, the picture of its scenes,
// and the share of its entries that recorded runs reached.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/arb/arbo_io.h"
#include "app/arb/commands.h"
#include "app/arb/lazy_modules.h"
#include "lint/coverage.h"
#include "lint/lint.h"
#include "lint/scene_graph_dot.h"
#include "model/access_names.h"
#include "model/arbo_file.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/errors.h"
#include "platform/graphviz/gvc_graph_renderer.h"
#include "platform/json_text.h"
#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// Exit code of lint when it has something to tell, apart from 2, which means that the command
// could not do its work.
constexpr int kFindings = 1;

// The arbo's windows-1252 text as a JSON string.
std::string Json1252(std::string_view windows1252) { return JsonString(Windows1252ToUtf8(windows1252)); }

// Writes an array with one object per finding. `code` and the list keyword go between the quotes
// as they are, so they must hold nothing that JSON escapes; the arbo's own texts go through
// Json1252. A finding outside any scene has a null scene, and one with neither entry nor surface
// an empty list.
void PrintJson(std::ostream& out, const std::vector<Finding>& findings) {
  out << "[";
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Finding& f = findings[i];
    out << (i > 0 ? ",\n " : "\n ") << "{\"code\": \"" << f.code << "\", \"place\": " << Json1252(PlaceText(f.place))
        << ", \"scene\": " << (f.place.scene != nullptr ? Json1252(f.place.scene->name) : std::string("null"))
        << ", \"list\": \"" << (f.place.entry > 0 || f.place.surface > 0 ? ListKeyword(f.place.list) : "")
        << "\", \"surface\": " << f.place.surface << ", \"entry\": " << f.place.entry
        << ", \"line\": " << Json1252(f.line) << ", \"message\": " << Json1252(f.text) << "}";
  }
  // The line break before the bracket belongs to the last object, so no findings print as "[]".
  out << (findings.empty() ? "]\n" : "\n]\n");
}

// Reads the arbo, gathers all findings in one list, then prints it as JSON or text. With --source
// the comparison with the source piece works on that same list, so its findings count for the exit
// code too.
int Lint(ArbContext& context, const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  bool json = false;
  bool accessible = false;
  std::string source;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // OptionValue moves `i` onto the option's value, and the loop's own step then passes it, so
    // the value is not taken for a file.
    const std::string& word = arguments[i];
    if (word == "--json")
      json = true;
    else if (word == "--accessible")
      accessible = true;
    else if (word == "--source")
      source = OptionValue(arguments, i);
    else if (word.rfind("--", 0) == 0)
      throw UsageError("unknown option " + word);
    else
      files.push_back(word);
  }
  RequireArguments(files, 1);
  Arbo arbo;
  // The reader keeps every face as written, while LintArbo below gets the real catalog in
  // context.fonts. With the real one here, a missing face would already be replaced before the
  // lint sees it.
  const EveryFontCatalog everyFace;
  // JSON on standard output stays JSON: the reader's messages go to standard error then.
  PrintingMessageBoxes errorBoxes(context.err);
  MessageBoxes& readerBoxes = json ? static_cast<MessageBoxes&>(errorBoxes) : context.boxes;
  ReadArboFrom(arbo, files[0], ModelServices{readerBoxes, context.application, everyFace}, context.err);
  DesktopPaths paths;
  // Made absolute first: a bare "piece.arb" has an empty parent path, while its absolute form
  // gives the working folder.
  paths.SetArboFolder(fs::absolute(files[0]).parent_path().string());
  std::optional<AccessNames> access;
  if (accessible) {
    std::string problem;
    // A problem with the access names is told on standard error and does not stop the lint; it is
    // no finding and leaves the exit code alone.
    access = ReadAccessNamesBeside(files[0], problem);
    if (!problem.empty()) context.err << "selvarune-arb: " << problem << '\n';
  }
  std::vector<Finding> findings = LintArbo(arbo, LintServices{paths, context.fonts, access ? &*access : nullptr});
  if (!source.empty()) {
    Arbo piece;
    // Two files are read in this command, so the error is worded again to say that the source
    // piece is the one that failed.
    try {
      ReadArboFrom(piece, source, ModelServices{readerBoxes, context.application, everyFace}, context.err);
    } catch (const ArboError& error) {
      throw ArboError("La pièce source de la traduction ne se lit pas : "_cp1252 + error.Text());
    }
    LintTranslatedFit(arbo, piece, ModuleTextMeasure(), findings);
  }
  if (json) {
    PrintJson(context.out, findings);
  } else {
    for (const Finding& f : findings) {
      context.out << f.code << ' ' << Windows1252ToUtf8(PlaceText(f.place)) << " : " << Windows1252ToUtf8(f.text)
                  << '\n';
      if (!f.line.empty()) context.out << "    " << Windows1252ToUtf8(f.line) << '\n';
    }
  }
  return findings.empty() ? 0 : kFindings;
}

// No name or "-" means standard output; any other name is a file that is replaced whole.
void WriteOutput(ArbContext& context, const std::string& output, std::string_view bytes) {
  if (output.empty() || output == "-") {
    context.out << bytes;
    return;
  }
  ReplaceWholeFile(output, bytes);
}

int Graph(ArbContext& context, const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  std::string format = "dot";
  std::string output;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--format" || word == "-o" || word == "--output") {
      (word == "--format" ? format : output) = OptionValue(arguments, i);
    } else if (word.rfind("--", 0) == 0) {
      throw UsageError("unknown option " + word);
    } else {
      files.push_back(word);
    }
  }
  RequireArguments(files, 1);
  // Refused before the arbo is read, so a wrong format ends as a usage error whatever the file
  // holds.
  if (format != "dot" && format != "svg" && format != "png") throw UsageError("--format wants dot, svg or png");
  Arbo arbo;
  // The drawing may go to standard output: the reader's messages go to standard error.
  PrintingMessageBoxes errorBoxes(context.err);
  ReadArboFrom(arbo, files[0], ModelServices{errorBoxes, context.application, context.fonts}, context.err);
  const std::string dot = SceneGraphDot(arbo);
  // The dot text is the graph itself, so it is written without creating the renderer; only svg and
  // png need that.
  if (format == "dot") {
    WriteOutput(context, output, dot);
    return 0;
  }
  ModuleGraphRenderer renderer;
  WriteOutput(context, output, renderer.Render(dot, format == "svg" ? GraphFormat::Svg : GraphFormat::Png));
  return 0;
}

// Rounds to the nearest whole percent, halves upward, by adding half the total before dividing: 1
// of 8 gives (100 + 4) / 8 = 13. So 199 of 200 gives (19900 + 100) / 200 = 100 with one entry
// still unreached. A total of zero prints "-" instead of dividing by it.
std::string Percent(std::size_t reached, std::size_t total) {
  if (total == 0) return "-";
  return std::to_string((reached * 100 + total / 2) / total) + " %";
}

// Merges all the files before printing, so the shares are those of the runs together. A file that
// cannot be parsed stops the command before any share is printed.
int CoverageCommand(ArbContext& context, const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  std::string merged;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--write" || word == "-o") {
      merged = OptionValue(arguments, i);
    } else if (word.rfind("--", 0) == 0) {
      throw UsageError("unknown option " + word);
    } else {
      files.push_back(word);
    }
  }
  if (files.empty()) throw UsageError("missing argument");
  Coverage total;
  for (const std::string& file : files) {
    std::string error;
    const auto coverage = ReadCoverage(ReadWholeFile(file), error);
    if (!coverage) throw ArboError(Utf8ToWindows1252(file) + ", " + error);
    MergeCoverage(total, std::move(*coverage));
  }
  std::size_t reached = 0;
  std::size_t entries = 0;
  // A share with an empty scene name is printed as the global actions.
  for (const CoverageShare& share : CoverageShares(total)) {
    context.out << (share.scene.empty() ? std::string("(actions globales)") : Windows1252ToUtf8(share.scene)) << " : "
                << share.reached << "/" << share.total << " entrÃ©es ("_cp1252 << Percent(share.reached, share.total)
                << ")\n";
    // The total is taken over entries, not averaged over scenes: shares of 1/1 and 0/9 give 1/10,
    // so 10 %, not 50 %.
    reached += share.reached;
    entries += share.total;
  }
  context.out << "Total : " << reached << "/" << entries << " entrÃ©es ("_cp1252 << Percent(reached, entries) << ")\n";
  // Written only when asked for: WriteOutput would take an empty name as standard output.
  if (!merged.empty()) WriteOutput(context, merged, WriteCoverage(total));
  return 0;
}

}  // namespace

// Each row follows the field order of ArbCommand: name, usage, summary, function.
std::vector<ArbCommand> AuthorCommands() {
  return {
      {"lint", "FILE [--json] [--accessible] [--source PIECE]",
       "analyses an arbo: what a run never does or does otherwise than written; exit 1 with findings "
       "(--accessible: also what keeps visitors who cannot use a mouse, see or hear out; --source: FILE is "
       "a translated copy of PIECE, and its texts that no longer fit where PIECE drew them are told)",
       Lint},
      {"graph", "FILE [--format dot|svg|png] [-o OUT]", "draws the scenes and their Goto and Call jumps (Graphviz)",
       Graph},
      {"coverage", "COVERAGE... [--write MERGED]",
       "merges coverage files of selvarune-run and prints the share of entries reached", CoverageCommand},
  };
}

}  // namespace selvarune
