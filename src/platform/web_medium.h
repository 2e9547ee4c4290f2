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
  std::string url;                       // relative to the page
  std::uint64_t frames = 0;              // at kWebMediaRate
  std::vector<std::uint64_t> trackStarts{0};
};

// The stub's text; none when it is no stub.
std::string WriteMediumStub(const WebMedium& medium);
std::optional<WebMedium> ReadMediumStub(const std::string& text);
// The first line of every stub.
constexpr const char* kMediumStubSignature = "selvarune-web-medium";
// Where the CD's stub lies in the page's files (CD tracks have no name in the arbo).
constexpr const char* kCdStubPath = "/selvarune-cd.txt";

}  // namespace selvarune
