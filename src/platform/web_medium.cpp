/*
 * Writes a web medium as a signature line followed by key=value lines, and reads it back. The
 * reader takes the keys in any order and passes over lines it does not know.
 */
#include "platform/web_medium.h"

#include <cstdlib>
#include <sstream>

namespace selvarune {

std::string WriteMediumStub(const WebMedium& medium) {
  // Two tracks starting at 0 and 44100 give "tracks=0,44100".
  std::string text = std::string(kMediumStubSignature) + "\nurl=" + medium.url +
                     "\nframes=" + std::to_string(medium.frames) + "\ntracks=";
  for (std::size_t i = 0; i < medium.trackStarts.size(); ++i)
    text += (i == 0 ? "" : ",") + std::to_string(medium.trackStarts[i]);
  if (!medium.shown.empty()) text += "\nshown=" + medium.shown;
  return text + "\n";
}

std::optional<WebMedium> ReadMediumStub(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kMediumStubSignature) return std::nullopt;
  WebMedium medium;
  // A new medium already holds a start at 0; without this, the starts read would be added after
  // it.
  medium.trackStarts.clear();
  while (std::getline(in, line)) {
    // Splits at the first equals sign only, so a url may contain more of them.
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    if (key == "url") medium.url = value;
    if (key == "shown") medium.shown = value;
    if (key == "frames") medium.frames = std::strtoull(value.c_str(), nullptr, 10);
    if (key == "tracks") {
      std::istringstream starts(value);
      for (std::string start; std::getline(starts, start, ',');)
        medium.trackStarts.push_back(std::strtoull(start.c_str(), nullptr, 10));
    }
  }
  // The url is the one key a stub must have; without tracks, the medium gets a single one from
  // frame 0.
  if (medium.url.empty()) return std::nullopt;
  if (medium.trackStarts.empty()) medium.trackStarts.push_back(0);
  return medium;
}

}  // namespace selvarune
