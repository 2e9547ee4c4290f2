/*
 * Loads an arbo, collects in one walk the files, faces and CD tracks it uses, and writes them out
 * with a web player around them. ExportForWeb hands what ReferencesOf found to an Exporter, which
 * carries each item through Put: to disk at once for a folder, or into memory for a single page.
 * Along the way the Exporter records page files, documents and fonts, and WritePage turns these
 * lists into the page's configuration, so it must run after everything else is carried. A medium
 * or face that cannot be carried becomes a line of the report, while a failure to read or write a
 * needed file throws and ends the export.
 */
#include "publish/web_export.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "model/access_names.h"
#include "model/arbo.h"
#include "model/arbo_file.h"
#include "model/arbo_places.h"
#include "model/captions_file.h"
#include "model/integrity_check.h"
#include "model/text_operations.h"
#include "platform/desktop/bmp_decoder.h"
#include "platform/desktop/desktop_paths.h"
#include "platform/errors.h"
#include "platform/headless/known_font_catalog.h"
#include "platform/web_medium.h"
#include "platform/windows1252.h"
#include "publish/media_conversion.h"
#include "publish/web_page_text.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// These are both what FindWebPlayerFolder demands of a folder and what a folder export copies as
// is. index.html is kept apart because it is a template that WritePage fills in.
constexpr const char* kPlayerFiles[] = {"selvarune-web.js", "selvarune-web.wasm", "selvarune-page.js"};

// Read: a file the run reads as it is (a memo box's text).
enum class Carried { Picture, Sound, Music, Video, Document, Read };

struct Reference {
  Carried kind;
  std::string written;  // as the arbo writes it, windows-1252
};

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // ArboError texts are windows-1252, unlike the report's UTF-8 lines, hence the conversion of the
  // path.
  if (!in) throw ArboError("Impossible de lire " + Utf8ToWindows1252(file.string()));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const fs::path& file, const std::string& bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  ReplaceWholeFile(file, bytes);
}

// A face and its bold and italic bits (kFontBold, kFontItalic), as Text uses it.
using FaceStyle = std::pair<std::string, int>;

// The files the arbo names, each once, in the arbo's order.
std::vector<Reference> ReferencesOf(const Arbo& arbo, std::set<FaceStyle>& faces, bool& usesCd,
                                    std::set<int>& cdTracks) {
  std::vector<Reference> references;
  // The key is the kind with the exact bytes of the name: a file used both as a picture and as a
  // document gives two references, and so do two spellings of one name.
  std::set<std::pair<Carried, std::string>> seen;
  ForEachEntry(arbo, [&](const ActionEntry& entry, const Place&) {
    std::optional<Carried> kind;
    std::string written = entry.text.Str();
    switch (entry.kind) {
      case ActionKind::BMP: kind = Carried::Picture; break;
      case ActionKind::WAV: kind = Carried::Sound; break;
      case ActionKind::MID: kind = Carried::Music; break;
      case ActionKind::ANIM: kind = Carried::Video; break;
      case ActionKind::Exec:
        kind = Carried::Document;
        // "LISEZ.TXT /p" gives "LISEZ.TXT"; with no space, find returns npos and the whole text is
        // kept.
        written = written.substr(0, written.find(' '));  // the program or document, as the run splits it
        break;
      case ActionKind::Routine: {
        const ShortString routine = UpperCaseAscii(entry.text);
        if (LeadingWord(routine) == "SHOWMEMO") {
          kind = Carried::Read;
          // Upper case serves only to recognise the routine; the argument is taken from the
          // original text so that the file name keeps its spelling.
          written = ArgumentAt(entry.text, 5).Str();
        }
        break;
      }
      case ActionKind::CD:
        usesCd = true;
        // A number of zero or less still marks the CD as used, but names no track whose captions
        // could be looked up.
        if (entry.number1 > 0) cdTracks.insert(entry.number1);
        break;
      case ActionKind::Text:
        if (entry.font != nullptr) {
          faces.insert({entry.font->faceName.Str(), entry.font->style & (kFontBold | kFontItalic)});
        } else {
          faces.insert({"System", 0});
        }
        break;
      default: break;
    }
    if (kind && !written.empty() && seen.insert({*kind, written}).second) references.push_back({*kind, written});
  });
  return references;
}

// Where the page's lookup finds a file: under arbo/ as it lies in the arbo's
// folder, else as the name is written, the drive and the leading separator
// dropped; none when that would leave the export.
std::optional<fs::path> PageName(const std::string& written, const fs::path& found, const fs::path& arboFolder) {
  std::error_code error;
  // Both paths must be canonical for this comparison, which is why Export prepares arboFolder that
  // way. With the arbo in /jeux/a, a file found at /jeux/a/IMG/X.BMP becomes arbo/IMG/X.BMP; a
  // result starting with ".." lies outside the folder.
  const fs::path inside = fs::weakly_canonical(found, error).lexically_relative(arboFolder);
  if (!error && !inside.empty() && *inside.begin() != "..") return fs::path("arbo") / inside;
  std::string name = written;
  // For a file outside the folder, "C:\JEUX\X.BMP" is reduced to "JEUX/X.BMP" and so becomes
  // arbo/JEUX/X.BMP.
  if (name.size() >= 2 && name[1] == ':') name.erase(0, 2);
  for (char& c : name)
    if (c == '\\') c = '/';
  while (!name.empty() && name.front() == '/') name.erase(0, 1);
  // Normalising resolves the ".." parts before the test: "..\X.BMP" becomes plain X.BMP, no longer
  // starts with arbo, and is refused.
  const fs::path normal = (fs::path("arbo") / Windows1252ToUtf8(name)).lexically_normal();
  if (normal.empty() || *normal.begin() != "arbo" || normal == "arbo") return std::nullopt;
  return normal;
}

struct FaceFiles {
  std::string family;
  // CarryFace indexes this with the style bits themselves, so the order of the four names must
  // follow the values of those bits.
  std::array<std::string, 4> styles;  // by the bold and italic bits: regular, bold, italic, bold italic
};

FaceFiles FourStyles(std::string family, const std::string& stem, const std::array<const char*, 4>& endings) {
  return {std::move(family), {stem + endings[0], stem + endings[1], stem + endings[2], stem + endings[3]}};
}

// The families the desktop maps the Windows faces to, as Debian installs them.
std::optional<FaceFiles> FaceFilesOf(const std::string& face) {
  const std::array<const char*, 4> liberation{"-Regular.ttf", "-Bold.ttf", "-Italic.ttf", "-BoldItalic.ttf"};
  // DejaVu's regular file has no suffix and its slanted ones are called Oblique, so it needs
  // endings of its own.
  const std::array<const char*, 4> dejavu{".ttf", "-Bold.ttf", "-Oblique.ttf", "-BoldOblique.ttf"};
  const std::string folder = "/usr/share/fonts/truetype/";
  if (face == "Arial") return FourStyles("Liberation Sans", folder + "liberation2/LiberationSans", liberation);
  if (face == "Times New Roman")
    return FourStyles("Liberation Serif", folder + "liberation2/LiberationSerif", liberation);
  if (face == "Courier New") return FourStyles("Liberation Mono", folder + "liberation2/LiberationMono", liberation);
  if (face == "MS Sans Serif" || face == "System")
    return FourStyles("DejaVu Sans", folder + "dejavu/DejaVuSans", dejavu);
  return std::nullopt;
}

// Does one export and is then spent: its lists and counters are never reset. It keeps references
// to the request, the report and the progress function, which must outlive it.
class Exporter {
 public:
  Exporter(const WebExportRequest& request, WebExportReport& report, const ExportProgress& progress)
      : request_(request), report_(report), progress_(progress) {}

  void Export(const Arbo& arbo, const std::vector<Reference>& references, const std::set<FaceStyle>& faces, bool usesCd,
              const std::set<int>& cdTracks) {
    // One step for each reference, plus the fonts and the page: three references make 5 steps,
    // told as 0 to 4 while under way and 5 at the end. The CD has no step of its own.
    const int steps = static_cast<int>(references.size()) + 2;
    int step = 0;
    const fs::path arboName = fs::path("arbo") / request_.arbo.filename();
    Put(arboName, ReadWhole(request_.arbo), true);
    std::error_code error;
    // Must be set before the first Carry, since PageName measures every file found against it.
    arboFolder_ = fs::weakly_canonical(fs::absolute(request_.arbo).parent_path(), error);
    DesktopPaths paths;
    paths.SetArboFolder(arboFolder_.string());
    // The same naming rule is applied to the source path and to the name under arbo/, so the names
    // file keeps its relation to the arbo in the export.
    CarryBeside(AccessNamesFileFor(request_.arbo.string()), AccessNamesFileFor(arboName.string()));
    for (const int track : cdTracks) {
      if (const auto captions = paths.Resolve(CdCaptionsName(track)))
        CarryBeside(*captions, fs::path("arbo") / CdCaptionsName(track));
    }
    for (const Reference& reference : references) {
      Tell(step++, steps, Windows1252ToUtf8(reference.written));
      Carry(reference, paths);
    }
    if (usesCd) CarryCd();
    Tell(step++, steps, "polices");
    for (const auto& [face, style] : faces) CarryFace(face, style);
    Tell(step++, steps, "page");
    WritePage(arbo, arboName);
    Tell(step, steps, "");
  }

 private:
  void Tell(int done, int total, const std::string& what) {
    // The progress function is empty by default, and calling an empty std::function throws.
    if (progress_) progress_(done, total, what);
  }

  // A file of the export: written now, or kept for the single page.
  void Put(const fs::path& name, std::string bytes, bool pageFile) {
    report_.totalBytes += bytes.size();
    // Two references can lead to one file and so to one page name; the first bytes stored are
    // kept. Media, fonts and documents are not page files, so they skip this check and stay out of
    // the page's "files" list.
    if (pageFile && std::find(pageFiles_.begin(), pageFiles_.end(), name.generic_string()) != pageFiles_.end()) return;
    if (pageFile) pageFiles_.push_back(name.generic_string());
    if (request_.singleFile) {
      embedded_.emplace_back(name.generic_string(), std::move(bytes));
    } else {
      WriteWhole(request_.outFolder / name, bytes);
    }
  }

  void NotCarried(const Reference& reference, const std::string& why) {
    report_.notConverted.push_back(Windows1252ToUtf8(reference.written) + " : " + why);
  }

  void Carry(const Reference& reference, const Paths& paths) {
    const auto found = paths.Resolve(reference.written);
    std::error_code error;
    if (!found || !fs::is_regular_file(*found, error)) return NotCarried(reference, "fichier introuvable");
    const auto name = PageName(reference.written, *found, arboFolder_);
    if (!name) return NotCarried(reference, "nom hors du dossier de l'arbo");
    const std::string shown = Windows1252ToUtf8(reference.written);
    switch (reference.kind) {
      case Carried::Document:
        // Beside the page for its tab; the run only needs to find its name.
        Put(*name, ReadWhole(*found), false);
        documents_.push_back(name->generic_string());
        return;
      case Carried::Read: Put(*name, ReadWhole(*found), true); return;
      case Carried::Picture: {
        const std::string bytes = ReadWhole(*found);
        // The content decides, not the extension: a JPEG named X.BMP is converted, and a real BMP
        // under another extension is carried unchanged.
        if (LooksLikeBmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {
          Put(*name, bytes, true);
          return;
        }
        const fs::path converted = Scratch(".bmp");
        const Conversion conversion = ConvertMedium(WebMediumKind::Picture, *found, converted);
        if (!conversion.done) return NotCarried(reference, conversion.problem);
        // The BMP data goes under the picture's original name, extension included, because that is
        // the name the arbo leads to.
        Put(*name, ReadWhole(converted), true);
        fs::remove(converted, error);
        report_.converted.push_back(shown + " -> BMP");
        return;
      }
      case Carried::Sound: return CarryMedium(reference, *found, *name, MediaDeviceId::Wav, WebMediumKind::Sound);
      case Carried::Music: return CarryMedium(reference, *found, *name, MediaDeviceId::Mid, WebMediumKind::Music);
      case Carried::Video: return CarryMedium(reference, *found, *name, MediaDeviceId::Avi, WebMediumKind::Video);
    }
  }

  // The converted medium goes under media/ with a number, and a stub giving its address and length
  // takes the original name under arbo/. The length is measured on the source file, before
  // converting, so a medium the desktop cannot play costs no conversion.
  void CarryMedium(const Reference& reference, const fs::path& found, const fs::path& name, MediaDeviceId device,
                   WebMediumKind kind) {
    std::string problem;
    const auto milliseconds = DesktopLength(device, found, problem);
    if (!milliseconds) return NotCarried(reference, problem.empty() ? "illisible" : problem);
    const fs::path converted = Scratch(ConvertedExtension(kind));
    const Conversion conversion = ConvertMedium(kind, found, converted);
    // Nothing needs cleaning up here: ConvertMedium removes its output when it fails.
    if (!conversion.done) return NotCarried(reference, conversion.problem);
    const std::string url = "media/" + std::to_string(++media_) + ConvertedExtension(kind);
    Put(url, ReadWhole(converted), false);
    std::error_code error;
    fs::remove(converted, error);
    // Frames at the web rate whose play the web device times at the same milliseconds.
    Put(name, WriteMediumStub(WebMedium{url, *milliseconds * kWebMediaRate / 1000, {0}, {}}), true);
    report_.converted.push_back(Windows1252ToUtf8(reference.written) + " -> " + url);
    sound_ = true;
    // The captions are named after the medium's page name, not after the file found, since the
    // stub stands under that page name.
    if (const auto captions = CaptionsFileBeside(found))
      CarryBeside(*captions, name.parent_path() / CaptionsNameFor(name.filename().string()));
  }

  // A file that goes with the arbo or a medium (names, captions), where the page's lookup finds it.
  void CarryBeside(const fs::path& file, const fs::path& name) {
    std::error_code error;
    // These companions are optional, so a missing one is passed over without a line in the report.
    if (fs::is_regular_file(file, error)) Put(name, ReadWhole(file), true);
  }

  // The tracks of the disc SELVARUNE_CD names, as the desktop would play them.
  void CarryCd() {
    const char* setting = std::getenv("SELVARUNE_CD");
    std::string problem;
    const fs::path converted = Scratch(".mp3");
    const auto disc = ConvertCd(setting != nullptr ? setting : "", converted, problem);
    if (!disc) {
      // Without a readable disc no stub is written, but the rest of the export goes on.
      report_.notConverted.push_back("CD audio : " + problem);
      return;
    }
    const std::string url = "media/" + std::to_string(++media_) + ".mp3";
    Put(url, ReadWhole(converted), false);
    std::error_code error;
    fs::remove(converted, error);
    Put(kCdStubName,
        WriteMediumStub(WebMedium{url, disc->milliseconds * kWebMediaRate / 1000, disc->trackStarts, disc->shown}),
        true);
    report_.converted.push_back("CD audio (" + disc->shown + ") -> " + url);
    sound_ = true;
  }

  void CarryFace(const std::string& face, int style) {
    const auto files = FaceFilesOf(face);
    if (!files) {
      const std::string warning = "Police " + Windows1252ToUtf8(face) +
                                  " : remplac\xC3\xA9"
                                  "e par celle du navigateur";
      // A face used in several styles comes here once for each, and the same warning is listed
      // only once.
      if (std::find(report_.warnings.begin(), report_.warnings.end(), warning) == report_.warnings.end())
        report_.warnings.push_back(warning);
      return;
    }
    const std::string& file = files->styles[static_cast<std::size_t>(style)];
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
      report_.warnings.push_back("Police " + file + " introuvable");
      return;
    }
    const std::string name = "fonts/" + fs::path(file).filename().string();
    // MS Sans Serif and System share the DejaVu files, so two faces can ask for the same one; it
    // is written and declared once.
    if (!fontFiles_.insert(name).second) return;
    Put(name, ReadWhole(file), false);
    fonts_.push_back("{\"family\":" + JsonString(files->family) + ",\"weight\":\"" +
                     ((style & kFontBold) != 0 ? "bold" : "normal") + "\",\"style\":\"" +
                     ((style & kFontItalic) != 0 ? "italic" : "normal") + "\",\"file\":" + JsonString(name) + "}");
  }

  // Working files lie in the output folder, for a single page too, and the running number keeps
  // their names apart within an export. The extension matters, as ffmpeg chooses the output format
  // from it. The caller removes the file after reading it.
  fs::path Scratch(const std::string& extension) {
    std::error_code error;
    fs::create_directories(request_.outFolder, error);
    return request_.outFolder / (".selvarune-export-" + std::to_string(++scratch_) + extension);
  }

  void WritePage(const Arbo& arbo, const fs::path& arboName) {
    const fs::path& player = request_.playerFolder;
    std::string config = "{\"arbo\":" + JsonString(arboName.generic_string()) +
                         ",\"sound\":" + (sound_ ? "true" : "false") + ",\"files\":[";
    for (std::size_t i = 0; i < pageFiles_.size(); ++i) config += (i ? "," : "") + JsonString(pageFiles_[i]);
    config += "],\"documents\":[";
    for (std::size_t i = 0; i < documents_.size(); ++i) config += (i ? "," : "") + JsonString(documents_[i]);
    config += "],\"fonts\":[";
    for (std::size_t i = 0; i < fonts_.size(); ++i) config += (i ? "," : "") + fonts_[i];
    config += "]";
    std::string scripts;
    if (request_.singleFile) {
      // The player's wasm joins the carried files here, so that the loop below encodes them all in
      // base64 under their names.
      embedded_.emplace_back("selvarune-web.wasm", ReadWhole(player / "selvarune-web.wasm"));
      config += ",\"embedded\":{";
      for (std::size_t i = 0; i < embedded_.size(); ++i)
        config += (i ? "," : "") + JsonString(embedded_[i].first) + ":\"" + Base64(embedded_[i].second) + "\"";
      config += "}";
      for (const char* script : {"selvarune-web.js", "selvarune-page.js"}) {
        std::string code = ReadWhole(player / script);
        // An HTML parser ends the script element at "</script" even inside a JavaScript string.
        // Writing "<\/script" instead means the same within a string and no longer matches, so the
        // search moves on to the next occurrence.
        for (auto at = code.find("</script"); at != std::string::npos; at = code.find("</script", at))
          code.replace(at, 2, "<\\/");
        scripts += "<script>\n" + code + "\n</script>\n";
      }
    } else {
      for (const char* file : kPlayerFiles) {
        std::error_code error;
        // Overwriting lets an export go into the folder of an earlier one.
        fs::copy_file(player / file, request_.outFolder / file, fs::copy_options::overwrite_existing, error);
        if (error)
          throw ArboError(
              "Impossible d'\xE9"
              "crire " +
              Utf8ToWindows1252((request_.outFolder / file).string()));
        report_.totalBytes += fs::file_size(player / file);
      }
      scripts = "<script src=\"selvarune-web.js\"></script>\n<script src=\"selvarune-page.js\"></script>";
    }
    config += "}";
    const std::string page =
        FillTemplate(ReadWhole(player / "index.html"), {{"TITLE", HtmlEscaped(Windows1252ToUtf8(arbo.title.Str()))},
                                                        {"WIDTH", std::to_string(arbo.width)},
                                                        {"HEIGHT", std::to_string(arbo.height)},
                                                        {"CONFIG", config},
                                                        {"PLAYER", scripts}});
    // Written last, so an export that throws earlier has not yet written its index.html.
    WriteWhole(request_.outFolder / "index.html", page);
    // A single page holds every file already counted, in base64.
    if (request_.singleFile) report_.totalBytes = 0;
    report_.totalBytes += page.size();
    if (request_.singleFile && page.size() > kSensibleSingleFileBytes)
      report_.warnings.push_back(
          "La page unique fait plus de 20 Mo : elle mettra longtemps \xC3\xA0 s'ouvrir ; "
          "exportez plut\xC3\xB4t un dossier.");
  }

  const WebExportRequest& request_;
  WebExportReport& report_;
  const ExportProgress& progress_;
  fs::path arboFolder_;
  std::vector<std::string> pageFiles_;
  std::vector<std::string> documents_;
  std::vector<std::pair<std::string, std::string>> embedded_;
  std::vector<std::string> fonts_;
  std::set<std::string> fontFiles_;
  // Numbers the files under media/ for sounds, music, videos and the CD alike, so their names
  // cannot collide.
  int media_ = 0;
  int scratch_ = 0;
  bool sound_ = false;
};

}  // namespace

std::string MegabytesText(std::uint64_t bytes) {
  // Counts tenths of 1048576 bytes, adding half a unit (1 << 19) before the shift to round to the
  // nearest. 2000000 bytes give 20524288 >> 20 = 19, told as "1,9 Mo".
  const std::uint64_t tenths = (bytes * 10 + (1u << 19)) >> 20;
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " Mo";
}

std::optional<fs::path> FindWebPlayerFolder(const fs::path& programPath) {
  std::vector<fs::path> candidates;
  if (const char* setting = std::getenv("SELVARUNE_WEB_PLAYER")) candidates.emplace_back(setting);
  // Two levels up from the program: /usr/bin/selvarune leads to /usr/share/selvarune/web.
  if (!programPath.empty()) candidates.push_back(programPath.parent_path().parent_path() / "share/selvarune/web");
#ifdef SELVARUNE_WEB_BUILD_DIR
  candidates.emplace_back(SELVARUNE_WEB_BUILD_DIR);
#endif
  for (const fs::path& folder : candidates) {
    std::error_code error;
    // A folder counts only with the template and all the player files present; an incomplete one
    // is passed over for the next, even when the environment variable names it.
    bool complete = fs::is_regular_file(folder / "index.html", error);
    for (const char* file : kPlayerFiles) complete = complete && fs::is_regular_file(folder / file, error);
    if (complete) return folder;
  }
  return std::nullopt;
}

WebExportReport ExportForWeb(const WebExportRequest& request, MessageBoxes& boxes, const Application& application,
                             const ExportProgress& progress) {
  const KnownFontCatalog fonts = KnownFontCatalog::WithFontconfig();
  Arbo arbo;
  LoadArbo(arbo, request.arbo, ModelServices{boxes, application, fonts});
  CheckIntegrity(arbo, boxes, application);
  std::error_code error;
  fs::create_directories(request.outFolder, error);
  // The result of creating the folder is not looked at; what counts is that a folder is there now,
  // so one that already existed is accepted.
  if (!fs::is_directory(request.outFolder, error))
    throw ArboError(
        "Impossible de cr\xE9"
        "er le dossier " +
        Utf8ToWindows1252(request.outFolder.string()));
  WebExportReport report;
  // Only a warning: BMP pictures, documents and memo texts need no converter, and each medium that
  // does need one is listed on its own when it fails.
  if (const std::string missing = MissingConverters(); !missing.empty())
    report.warnings.push_back("Programmes de conversion absents : " + missing);
  std::set<FaceStyle> faces;
  bool usesCd = false;
  std::set<int> cdTracks;
  // Besides the list it returns, the walk fills faces, usesCd and cdTracks, which the Exporter
  // needs as well.
  const std::vector<Reference> references = ReferencesOf(arbo, faces, usesCd, cdTracks);
  Exporter(request, report, progress).Export(arbo, references, faces, usesCd, cdTracks);
  return report;
}

}  // namespace selvarune
