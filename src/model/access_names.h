#pragma once
// What an author tells visitors who cannot see the screen: a description of
// each scene and a name for each of its zones. Kept beside the arbo in a UTF-8
// file of its own (NAME.access.ini), one section per scene, so that the .arb
// file and the programs that read it stay as they are:
//
//   [ACCUEIL]
//   description=La page d'accueil : un ciel et un soleil
//   zone1=Menu
//   zone2=Aide

#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "model/arbo.h"

namespace selvarune {

struct AccessNames {
  std::map<std::string, SceneAccess> scenes;  // by scene name in capitals (windows-1252)

  // The scene's names, or none; scene names are matched without regard to ASCII case.
  const SceneAccess* Find(std::string_view sceneName) const;
  SceneAccess& For(std::string_view sceneName);
};

// Whether the keyboard reaches the surface: it answers a left click.
bool ReachableByKeyboard(const Surface& surface);

// Reads the file's text; lines it cannot use (outside a section, without "=",
// unknown keys) are left out, as other programs may add keys of their own.
AccessNames ReadAccessNames(std::string_view utf8);
// The file's text, sections and keys in order; nothing for scenes without names.
std::string WriteAccessNames(const AccessNames& names);
// The names the arbo's scenes hold, and the arbo's scenes given these names
// (a scene without any has none).
AccessNames AccessNamesOf(const Arbo& arbo);
void GiveAccessNames(Arbo& arbo, const AccessNames& names);
// The scene's names, made empty when it had none.
SceneAccess& AccessOf(Scene& scene);
// The scene left without names when none remains set.
void DropEmptyAccess(Scene& scene);

// FOLDER/NAME.access.ini for FOLDER/NAME.arb (any extension or none).
std::string AccessNamesFileFor(const std::string& arboPath);
// The names in the file beside the arbo; none when there is no such file. A
// file that cannot be read (a pipe, a folder, past 1 MB) is left out, and
// `problem` says why (in English, for standard error).
AccessNames ReadAccessNamesBeside(const std::string& arboPath, std::string& problem);
// Writes the names beside the arbo, replacing the file whole (a failure leaves
// the old one); with no name set, removes a file left by earlier names. Empty
// on success, otherwise the cause.
std::error_code WriteAccessNamesBeside(const std::string& arboPath, const AccessNames& names);

}  // namespace selvarune
