/*
 * Builds the texts of the small files as strings and writes nothing to disk. The names passed in
 * go unchanged into the README and AUTORUN.INF, while the shell script needs its executable name
 * quoted.
 */
#include "gather/distribution_files.h"

namespace selvarune {

std::string ReadmeText(std::string_view executableName, std::string_view arboFileName) {
  std::string text;
  // In UTF-8, as Linux reads text files.
  text += "Ce dossier joue une arbo réalisée avec Selvarune.\n\n";
  text += "Lancez-la par ./" + std::string(executableName) + " (elle joue " + std::string(arboFileName) +
          ", posée à côté).\n";
  text += "Deux paramètres facultatifs sont transmis à l'arbo : FIRSTPARAM et SECONDPARAM.\n\n";
  text += "Le lecteur a besoin de ces bibliothèques (noms des paquets de Debian 12) :\n";
  text += "  libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins\n";
  text += "  libsdl2-2.0-0\n";
  text += "  libavformat59 libavcodec59 libavutil57 libswresample4 libswscale6\n";
  text += "  libfluidsynth3 et une banque de sons General MIDI (timgm6mb-soundfont ou fluid-soundfont-gm)\n";
  text += "  libcdio19 libcdio-cdda2 libcdio-paranoia2\n";
  text += "  fontconfig avec fonts-liberation2 et fonts-dejavu-core\n";
  return text;
}

std::string AutorunInfText(std::string_view executableName) {
  // Lines end in CR LF, the Windows convention, unlike the plain LF of the README and the script.
  return "[autorun]\r\nopen=" + std::string(executableName) + "\r\n";
}

std::string AutorunScriptText(std::string_view executableName) {
  // Single quotes keep any character of the name literal; a quote in it is closed, escaped, reopened.
  std::string quoted = "'./";
  // For example, l'arbo becomes './l'\''arbo', which the shell reads back as ./l'arbo.
  for (const char c : executableName) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  quoted += "'";
  // The cd comes first because the quoted name starts with "./" and so resolves against the
  // current folder; if it fails, the script stops before starting anything. With exec the player
  // takes the place of the shell, and "$@" hands on each argument whole, spaces included.
  return "#!/bin/sh\n"
         "# Started by the desktop when this medium is mounted: plays the arbo beside it.\n"
         "cd \"$(dirname \"$0\")\" || exit 1\n"
         "exec " +
         quoted + " \"$@\"\n";
}

}  // namespace selvarune
