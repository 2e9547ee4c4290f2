#pragma once
// Whether a name or text the author types can be written whole: every script
// line is at most 255 bytes, keyword and other arguments included, and what
// passes is cut off (a scene loses its header, the settings their line). The
// editor refuses such a name or text when it is typed, with TooLongText.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/arbo.h"

namespace selvarune {

// The length of the run settings' line with these settings.
std::size_t SettingsLineLength(std::int16_t width, std::int16_t height, std::uint16_t flags,
                               std::string_view startSceneName, std::string_view title);
// The scene's header line "[name]", and the settings' line when it is (or
// becomes) the start scene.
bool SceneNameFits(const Arbo& arbo, std::string_view name, bool startScene);
// The settings' line with the arbo's start scene, this title and these numbers.
bool TitleFits(const Arbo& arbo, std::string_view title, std::int16_t width, std::int16_t height);
// "DefVar(name=value)".
bool VariableFits(std::string_view name, std::string_view value);
// The entry's line. Texts are cut to 255 bytes when stored, so a line that
// reaches 255 bytes is taken as cut.
bool EntryFits(const ActionEntry& entry);

// The French refusal: what is too long, and the room its line leaves.
std::string TooLongText(std::string_view what);

}  // namespace selvarune
