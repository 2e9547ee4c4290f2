#pragma once
// The media devices' own error numbers and French texts (windows-1252), as the
// player shows them after "Code erreur: ".

#include <cstdint>
#include <string>

#include "platform/interface_texts.h"
#include "platform/media.h"
#include "platform/regular_file.h"
#include "platform/windows1252.h"

namespace selvarune {

constexpr std::uint32_t kErrorFileNotFound = 301;
constexpr std::uint32_t kErrorUnreadableFormat = 302;
constexpr std::uint32_t kErrorNoSound = 303;
constexpr std::uint32_t kErrorNoAudioOutput = 304;
constexpr std::uint32_t kErrorNoSoundfont = 305;
constexpr std::uint32_t kErrorNoCdDrive = 306;
constexpr std::uint32_t kErrorNoDisc = 307;
constexpr std::uint32_t kErrorTrackOutOfRange = 308;
constexpr std::uint32_t kErrorDeviceBusy = 309;
constexpr std::uint32_t kErrorNotOpen = 310;

// A detail of ours for the errors below, which take them in UTF-8:
// MediaDetail(SELVARUNE_TEXT("Media", "…")).
inline std::string MediaDetail(const std::string& windows1252) { return Windows1252ToUtf8(windows1252); }

// `file` is a name on disk (UTF-8); `detail` what the library said (ASCII or UTF-8).
MediaError FileNotFound(const std::string& file);
MediaError UnreadableFormat(const std::string& file, const std::string& detail);
MediaError NoSound(const std::string& file);
// A file larger than its reader reads (as 302, with the limit).
MediaError FileTooLarge(const std::string& file, std::uint64_t budget);
MediaError NoAudioOutput(const std::string& detail);
MediaError NoSoundfont();
MediaError NoCdDrive(const std::string& detail);
MediaError NoDisc(const std::string& source);
MediaError TrackOutOfRange(int track, int tracks);
// A cue sheet's track that starts past the end of its file.
MediaError TrackPastTheEnd(int track, const std::string& file);
// Two files of a folder of tracks with one number.
MediaError TwoTracksOneNumber(int track, const std::string& file, const std::string& other);
MediaError DeviceBusy(const std::string& detail);
MediaError NotOpen();
// Throws FileNotFound unless `file` is a plain file (a device or a pipe could
// hold the player up); returns it opened (its size: `Size()`).
RegularFile RequirePlainFile(const std::string& file);

// For an error number the devices do not know.
extern const char* const kUnknownErrorText;

}  // namespace selvarune
