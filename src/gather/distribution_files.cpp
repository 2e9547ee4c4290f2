/*
 * Builds the texts of the README and of the two auto-start files as strings, writing nothing to
 * disk. The README and the script end lines with LF, the .INF text with CR LF. Only the script
 * needs its name quoted, since a shell reads it.
 */
#include "gather/distribution_files.h"

namespace selvarune {

std::string ReadmeText(std::string_view executableName, std::string_view arboFileName) {
  std::string text;
  text += "This folder plays an arbo made with Selvarune.\n\n";
  text += "Start it with ./" + std::string(executableName) + " (it plays " + std::string(arboFileName) +
          ", which sits beside it).\n";
  text += "Two optional parameters are passed to the arbo as FIRSTPARAM and SECONDPARAM.\n\n";
  text += "The player needs these libraries (Debian 12 package names):\n";
  text += "  libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins\n";
  text += "  libsdl2-2.0-0\n";
  text += "  libavformat59 libavcodec59 libavutil57 libswresample4 libswscale6\n";
  text += "  libfluidsynth3 and a General MIDI soundfont (timgm6mb-soundfont or fluid-soundfont-gm)\n";
  text += "  libcdio19 libcdio-cdda2 libcdio-paranoia2\n";
  text += "  fontconfig with fonts-liberation2 and fonts-dejavu-core\n";
  return text;
}

std::string AutorunInfText(std::string_view executableName) {
  return "[autorun]\r\nopen=" + std::string(executableName) + "\r\n";
}

std::string AutorunScriptText(std::string_view executableName) {
  // Single quotes keep any character of the name literal; a quote in it is closed, escaped, reopened.
  std::string quoted = "'./";
  // The name l'arbo comes out as './l'\''arbo', which the shell joins back into ./l'arbo.
  for (const char c : executableName) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  quoted += "'";
  // The script enters its own folder first because the player's name starts with "./". Then exec
  // replaces the shell with the player, and "$@" passes the parameters on unchanged.
  return "#!/bin/sh\n"
         "# Started by the desktop when this medium is mounted: plays the arbo beside it.\n"
         "cd \"$(dirname \"$0\")\" || exit 1\n"
         "exec " +
         quoted + " \"$@\"\n";
}

}  // namespace selvarune
