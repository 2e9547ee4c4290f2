/*
 * Makes an arbo ready to play and tells how its run came out. LoadPlayableArbo fills the arbo and
 * sets the folder, while TellVariables and ExitCodeOf only read what the run left behind. Problem
 * texts held in windows-1252 are turned into UTF-8 for the error stream.
 */
#include "app/run/playable_arbo.h"

#include <filesystem>
#include <ostream>

#include "app/run/sessions.h"
#include "model/arbo_file.h"
#include "platform/errors.h"
#include "platform/headless/printing_message_boxes.h"
#include "platform/message_boxes.h"
#include "platform/paths.h"
#include "platform/windows1252.h"
#include "player/player.h"
#include "player/run_start.h"

namespace selvarune {

bool LoadPlayableArbo(Arbo& arbo, const std::string& file, const ModelServices& services, Paths& paths,
                      std::ostream& err) {
  try {
    LoadArbo(arbo, std::filesystem::path(file), services);
  } catch (const ArboError& error) {
    services.messageBoxes.ShowError(error.Text());
    return false;
  }
  if (arbo.startScene == nullptr) {
    err << "selvarune-run: " << file << " has no start scene: nothing to play\n";
    return false;
  }
  // Refused before any window opens: one nobody could see would wait forever.
  if (const std::string problem = EmptyAreaProblem(arbo.width, arbo.height); !problem.empty()) {
    err << "selvarune-run: " << Windows1252ToUtf8(problem) << '\n';
    return false;
  }
  // Made absolute first, since a bare name such as "go.arb" has an empty parent path. Set after
  // the checks, so a refused arbo does not change the folder here.
  paths.SetArboFolder(std::filesystem::absolute(file).parent_path().string());
  return true;
}

void TellVariables(const Arbo& arbo, std::ostream& out) {
  for (const auto& variable : arbo.variables)
    out << "VAR: " << PrintingMessageBoxes::Escape(variable->name) << '='
        << PrintingMessageBoxes::Escape(variable->currentValue) << '\n';
  out << std::flush;
}

int ExitCodeOf(const Player& player, std::ostream& err) {
  if (player.StartRefused()) {
    err << "selvarune-run: " << Windows1252ToUtf8(player.StartProblem()) << '\n';
    return kCannotPlay;
  }
  // kModalOk without a return code gives 0 too. The mask keeps the low byte: 256 becomes 0 and -1
  // becomes 255.
  const bool byEnd = player.ModalResult() == kModalOk && player.EndReturnCode().has_value();
  return byEnd ? (*player.EndReturnCode() & 0xFF) : 0;
}

AccessNames AccessNamesFor(const std::string& file, std::ostream& err) {
  std::string problem;
  AccessNames names = ReadAccessNamesBeside(file, problem);
  if (!problem.empty()) err << "selvarune-run: " << problem << '\n';
  return names;
}

}  // namespace selvarune
