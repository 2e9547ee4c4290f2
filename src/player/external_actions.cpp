// Exec, Routine and Print: starting programs, the built-in routines and
// printing the picture.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/entry_kinds.h"
#include "model/text_operations.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/interface_texts.h"
#include "platform/media.h"
#include "platform/message_boxes.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/regular_file.h"
#include "platform/run_window.h"
#include "platform/shell.h"
#include "platform/system_facts.h"
#include "platform/windows1252_literal.h"
#include "player/memo_text.h"
#include "player/player.h"

namespace selvarune {
namespace {

// A quoted argument of a Program Manager command holds a quote doubled.
std::string DoubledQuotes(std::string_view text) {
  std::string doubled;
  for (const char c : text) {
    doubled += c;
    // The text a"b becomes a""b, so the quote does not end the argument.
    if (c == '"') doubled += '"';
  }
  return doubled;
}

// Gives the message for a result of 32 or less from the shell. A number without its own case, such
// as 7, is put into the default text so that it still reaches the user.
std::string ShellFailureText(int result) {
  switch (result) {
    case 0: return SELVARUNE_TEXT("Player", "Pas assez de mémoire\nou executable corrompu\nou relocation invalide");
    case 2: return SELVARUNE_TEXT("Player", "Fichier non trouvé");
    case 3: return SELVARUNE_TEXT("Player", "Chemin non trouvé");
    case 5:
      return SELVARUNE_TEXT("Player",
                            "Essai de lien dynamic à une tâche\nou erreur de partage ou de protection réseau");
    case 6: return SELVARUNE_TEXT("Player", "La librairie requiert des segments de données séparés pour chaque tâche");
    case 8: return SELVARUNE_TEXT("Player", "Mémoire insuffisante pour lancer l'application");
    case 10: return SELVARUNE_TEXT("Player", "Mauvaise version de Windows");
    case 11:
      return SELVARUNE_TEXT(
          "Player",
          "Fichier executable invalide\nSoit ce n'était pas une application windows\nou erreur dans l'image .EXE");
    case 12: return SELVARUNE_TEXT("Player", "Application conçue pour un autre système d'exploitation");
    case 13: return SELVARUNE_TEXT("Player", "Application conçue pour MS-DOS 4.0");
    case 14: return SELVARUNE_TEXT("Player", "Type d'executable inconnu");
    case 15:
      return SELVARUNE_TEXT("Player",
                            "Essai de chargement d'1 appli mode réel\ndeveloppée pour une version antécédente de "
                            "Windows)");
    case 16:
      return SELVARUNE_TEXT(
          "Player",
          "Essai de chargement d'une seconde instance d'un executable\ncontainant des segments de données "
          "multiples\nqui ne sont pas en lecture seule");
    case 19:
      return SELVARUNE_TEXT("Player",
                            "Essai de chargement d'un fichier compressé.\nLe décompresser avant de le charger.");
    case 20: return SELVARUNE_TEXT("Player", "Fichier .DLL invalide. Une des DLLs requises est corrompue");
    case 21: return SELVARUNE_TEXT("Player", "L'application requiert les extensions Windows 32-bit");
    case kShellNoProgram: return SELVARUNE_TEXT("Player", "Pas d'association pour ce fichier");
    default: return WithArguments(SELVARUNE_TEXT("Player", "Erreur inconnue :%1"), {std::to_string(result)});
  }
}

// The device a routine names: WAV, MIDI, ANIM or CD.
std::optional<MediaDeviceId> RoutineDevice(std::string_view name) noexcept {
  // The comparison is exact, so names must come in capitals; RunRoutine passes them from its
  // upper-cased text.
  if (name == "WAV") return MediaDeviceId::Wav;
  if (name == "MIDI") return MediaDeviceId::Mid;
  if (name == "ANIM") return MediaDeviceId::Avi;
  if (name == "CD") return MediaDeviceId::Cd;
  return std::nullopt;
}

}  // namespace

// Gives a name that starts with a backslash the drive of the running program: with the program on
// D:, \DATA\A.TXT becomes D:\DATA\A.TXT. Other names come back unchanged.
std::string Player::WithProgramDrive(std::string_view file) const {
  if (file.empty() || file.front() != '\\') return std::string(file);
  const std::string program = platform_.system.ProgramPath();
  // A program path without a drive letter has no drive to give: "\NAME" then
  // stays as written, and the paths service places it.
  const bool hasDrive = program.size() >= 2 && program[1] == ':' &&
                        ((program[0] >= 'A' && program[0] <= 'Z') || (program[0] >= 'a' && program[0] <= 'z'));
  if (!hasDrive) return std::string(file);
  return program.substr(0, 2) + std::string(file);
}

void Player::ExecCommand(std::string_view command, int mode) {
  const std::string line = WithProgramDrive(command);
  // The first space ends the file name and the rest becomes the parameters, so the name itself
  // cannot hold a space.
  const std::size_t space = line.find(' ');
  const std::string file = line.substr(0, space);
  std::string parameters;
  if (space != std::string::npos) {
    // Skips a run of spaces; if nothing follows them, the parameters stay empty.
    const std::size_t first = line.find_first_not_of(' ', space);
    if (first != std::string::npos) parameters = line.substr(first);
  }
  std::string directory = file;
  while (!directory.empty() && directory.back() != '\\' && directory.back() != '/') directory.pop_back();
  // Drops the final separator, so C:\GAMES\RUN.EXE starts in C:\GAMES. It is kept after a colon,
  // since C: alone would mean the drive's current directory and not its root. A name without a
  // separator leaves the directory empty.
  if (directory.size() > 1 && directory[directory.size() - 2] != ':') directory.pop_back();
  const std::optional<ShowMode> known = ExecShowMode(mode);
  // An unknown mode still starts the program, in the normal mode.
  if (!known) ShowInformation(SELVARUNE_TEXT("Player", "Numéro de mode d'exécution non géré"));
  const ShowMode show = known.value_or(ShowMode::Normal);
  const int result = platform_.shell.Execute(file, parameters, directory, show);
  // Results up to 32 are failures, as with the Windows ShellExecute call.
  if (result <= 32) {
    // A browser opens the documents it shows; nothing else can be started there.
    const bool refusedByBrowser = result == kShellNoProgram && platform_.system.InBrowser();
    ShowInformation(file + ":\n" +
                    (refusedByBrowser ? "Impossible dans un navigateur : un programme ne peut pas y être lancé"_cp1252
                                      : ShellFailureText(result)));
  } else if (show == ShowMode::InactiveBehind) {
    // The new program was asked to stay behind, so the player's window is put back in front.
    window_.BringToTop();
  }
}

void Player::RunRoutine(std::string_view routine) {
  // The whole text is put in capitals, arguments included, so routine names match in either case.
  // Routines without arguments are compared with the full text, the others by their first word.
  const ShortString upper = UpperCaseAscii(routine);
  const ShortString word = LeadingWord(upper);
  const auto argument = [&upper](int k) { return ArgumentAt(upper, k); };
  if (upper == "FLUSH") {
    FlushWindow();
  } else if (word == "SHOWMEDIABAR" || word == "HIDEMEDIABAR") {
    const auto id = RoutineDevice(argument(1));
    // An unknown device name is passed over without a message.
    if (!id) return;
    MediaDeviceState& state = MediaStateOf(*id);
    const bool show = word == "SHOWMEDIABAR";
    // Hiding reads no position and hands over the rectangle stored by the last show.
    if (show) {
      const int x = IntegerOr(argument(2), 0) + state_.originX;
      const int y = IntegerOr(argument(3), 0) + state_.originY;
      // Arguments 3 to 5 fall back to 0, 253 and 32. With the origin at (0, 0), a bar at 10, 20
      // without a size becomes {10, 20, 263, 52}.
      state.controlBar = {x, y, x + IntegerOr(argument(4), 253), y + IntegerOr(argument(5), 32)};
    }
    platform_.media.Device(*id).SetControlBar(state.controlBar, show);
  } else if (upper == "HIDEMEMO") {
    window_.HideMemo();
  } else if (word == "AUTOINSTALL") {
    const std::string program = platform_.system.ProgramPath();
    // The installed item starts this same program with /NOINST added, and the program file also
    // serves as the source for the icon.
    AutoInstall(argument(1), program + " /NOINST", arbo_.title, program);
  } else if (word == "SHOWMEMO") {
    const int x = IntegerOr(argument(1), 0) + state_.originX;
    const int y = IntegerOr(argument(2), 0) + state_.originY;
    const Rect bounds{x, y, x + IntegerOr(argument(3), 0), y + IntegerOr(argument(4), 0)};
    const std::string name = WithProgramDrive(argument(5));
    const auto path = platform_.paths.Resolve(name);
    // A name that does not resolve is treated as an unreadable file, so both cases end in the same
    // error.
    const FileBytes memo = path ? ReadRegularFile(*path, kMaxMemoBytes) : FileBytes{{}, FileRefusal::kUnreadable};
    // Tested before the general refusal so that the message can name the size limit.
    if (memo.refusal == FileRefusal::kTooLarge) throw ArboError(TooLargeText(name, kMaxMemoBytes));
    if (memo.refusal != FileRefusal::kNone)
      throw ArboError(WithArguments(SELVARUNE_TEXT("Player", "Impossible de lire le fichier %1"), {name}));
    window_.ShowMemo(bounds, MemoLines(memo.bytes));
  } else {
    // Shows an unknown routine as it was written, not in capitals.
    ShowInformation("Routine\n" + std::string(routine));
  }
}

void Player::AutoInstall(std::string_view group, std::string_view commandLine, std::string_view name,
                         std::string_view iconPath) {
  std::string icon(iconPath);
  // Shorter paths have no three letters to replace, and the subtraction below would wrap around.
  if (icon.size() >= 3) {
    // The last three characters become ICO: C:\APP\PLAY.EXE gives C:\APP\PLAY.ICO. It is taken
    // only if it resolves; otherwise the given path remains the icon.
    const std::string candidate = icon.substr(0, icon.size() - 3) + "ICO";
    if (platform_.paths.Resolve(candidate)) icon = candidate;
  }
  platform_.application.ProcessPendingEvents();
  ProgramManager& manager = platform_.programManager;
  const bool connected = manager.Connect();
  // Shows the error and returns, so a group that could not be created does not stop the attempt to
  // add the item.
  const auto fail = [this](std::string_view text) {
    platform_.messageBoxes.Show(text, SELVARUNE_TEXT("Player", "Erreur"), BoxButtons::Ok, BoxIcon::None);
  };
  const bool inBrowser = platform_.system.InBrowser();
  // The test of `connected` comes first, so no command is sent without a connection; both messages
  // then appear, one for the group and one for the item.
  if (!connected || !manager.Execute("[CreateGroup(\"" + std::string(group) + "\")]\r\n"))
    fail(inBrowser ? "Impossible dans un navigateur : création de groupe"_cp1252
                   : SELVARUNE_TEXT("Player", "Création de groupe impossible"));
  platform_.application.ProcessPendingEvents();
  if (!connected || !manager.Execute("[AddItem(\"" + DoubledQuotes(commandLine) + "\",\"" + DoubledQuotes(name) +
                                     "\"," + icon + ")]\r\n"))
    fail(inBrowser ? "Impossible dans un navigateur : création d'icône"_cp1252
                   : SELVARUNE_TEXT("Player", "Création d'icône impossible"));
  // Only a connection that was made is closed.
  if (connected) manager.Disconnect();
}

void Player::PrintPicture(int number) {
  const PrintFlags flags = PrintFlags::Of(number);
  Printer& printer = platform_.printer;
  // Set before the job begins and before the page size is read below, as both depend on the
  // orientation.
  printer.SetLandscape(flags.landscape);
  printer.BeginJob();
  // The job has begun, so it must be ended on both ways out: a failed drawing ends it and passes
  // the error on. A failure in BeginJob itself does not reach this point.
  try {
    // The scene's part of the picture starts at the origin, not at the picture's corner.
    const Rect from{state_.originX, state_.originY, state_.originX + arbo_.width, state_.originY + arbo_.height};
    const Rect to =
        flags.fullPage ? Rect{0, 0, printer.PageWidth(), printer.PageHeight()} : Rect{0, 0, arbo_.width, arbo_.height};
    printer.Draw(state_.picture, from, to);
  } catch (...) {
    printer.EndJob();
    throw;
  }
  printer.EndJob();
}

}  // namespace selvarune
