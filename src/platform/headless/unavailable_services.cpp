/*
 * Refuses requests in two ways: the shell notes the command and returns a fixed code, while the
 * printer throws as soon as a job begins.
 */
#include "platform/headless/unavailable_services.h"

#include "platform/errors.h"
#include "platform/windows1252.h"

namespace selvarune {

int UnavailableShell::Execute(const std::string& file, const std::string& parameters, const std::string& directory,
                              ShowMode mode) {
  (void)directory;
  (void)mode;
  notes_ << "selvarune-run: this build starts no programs: " << Windows1252ToUtf8(file);
  // Without parameters the line ends right after the file name.
  if (!parameters.empty()) notes_ << ' ' << Windows1252ToUtf8(parameters);
  notes_ << '\n';
  return kResult;
}

void UnavailablePrinter::BeginJob() { throw ArboError("Aucune imprimante disponible"); }

}  // namespace selvarune
