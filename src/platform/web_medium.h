#pragma once
// A medium exported for the web: the export converts it once and leaves in its
// place a small stub naming the converted file and the length the desktop
// plays it for; the web player's devices open the stub.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace selvarune {

constexpr int kWebMediaRate = 44100;  // the frames of the stubs' lengths

struct WebMedium {
  std::string url;           // relative to the page
  std::uint64_t frames = 0;  // at kWebMediaRate
  std::vector<std::uint64_t> trackStarts{0};
  std::string shown;  // CD audio: the disc's name as the desktop tells it
};

// The stub's text.
std::string WriteMediumStub(const WebMedium& medium);
// None when the text is no stub.
std::optional<WebMedium> ReadMediumStub(const std::string& text);
// The first line of every stub.
constexpr const char* kMediumStubSignature = "selvarune-web-medium";
// Where the CD's stub lies among the page's files (CD tracks have no name in the arbo).
constexpr const char* kCdStubName = "selvarune-cd.txt";

}  // namespace selvarune
