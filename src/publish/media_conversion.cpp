/*
 * Turns one medium at a time into a format for browsers by running ffmpeg, with fluidsynth before
 * it for MIDI music, as child processes looked up through PATH. A failure travels as a French
 * sentence: an empty string means success from RunConverter up to ConvertMedium, and ConvertCd
 * hands its own back through its problem argument. Lengths come from playing the medium on a
 * virtual clock, apart from any conversion. A CD is first written out as one WAV file, which
 * ffmpeg encodes and which is then removed.
 */
#include "publish/media_conversion.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/desktop/detached_process.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_timeline.h"
#include "platform/media/audio_output.h"
#include "platform/media/cd_audio.h"
#include "platform/media/media_capabilities.h"
#include "platform/media/media_device_set.h"
#include "platform/media/play_engine.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// A conversion of an old file takes seconds; ten minutes means the program is stuck.
constexpr int kConversionLimitMilliseconds = 10 * 60 * 1000;

// The first folder of PATH holding a regular file of that name wins, and empty entries are
// skipped. With PATH unset, /usr/bin and then /bin are tried.
std::optional<fs::path> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (folder.empty()) continue;
    std::error_code error;
    const fs::path candidate = fs::path(folder) / name;
    if (fs::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

// Runs the program and waits for it; the problem, empty when it succeeded.
std::string RunConverter(const std::string& program, std::vector<std::string> arguments) {
  const auto found = FindProgram(program);
  if (!found) return "programme " + program + " introuvable";
  arguments.insert(arguments.begin(), found->string());
  const StartOutcome started = StartProgram(arguments, fs::current_path().string());
  if (started.error != 0) return "impossible de lancer " + program;
  const std::optional<int> status = ExitStatusWithin(started.pid, kConversionLimitMilliseconds);
  if (!status) return program + " ne r\xC3\xA9pond plus";
  if (*status != 0) return program + " n'a pas pu convertir le fichier";
  return {};
}

std::string Ffmpeg(const fs::path& from, const fs::path& to, const std::vector<std::string>& codec) {
  // -nostdin keeps ffmpeg from reading the terminal, and -y lets it overwrite an existing output
  // without asking. The codec options must stand between the input and the output name, because
  // ffmpeg applies options to the next file named.
  std::vector<std::string> arguments{"-nostdin", "-v", "error", "-y", "-i", from.string()};
  arguments.insert(arguments.end(), codec.begin(), codec.end());
  arguments.push_back(to.string());
  return RunConverter("ffmpeg", arguments);
}

}  // namespace

std::string ConvertedExtension(WebMediumKind kind) {
  switch (kind) {
    case WebMediumKind::Sound:
    case WebMediumKind::Music: return ".mp3";
    case WebMediumKind::Video: return ".webm";
    case WebMediumKind::Picture: return ".bmp";
  }
  return {};
}

Conversion ConvertMedium(WebMediumKind kind, const fs::path& from, const fs::path& to) {
  std::string problem;
  const std::vector<std::string> mp3{"-vn", "-c:a", "libmp3lame", "-q:a", "4"};
  switch (kind) {
    case WebMediumKind::Sound: problem = Ffmpeg(from, to, mp3); break;
    case WebMediumKind::Music: {
      const auto soundfont = FindGeneralMidiSoundfont(GeneralMidiSoundfontCandidates());
      if (!soundfont) {
        problem = "aucune banque de sons General MIDI";
        break;
      }
      // The intermediate WAV lies beside the output: a/1.mp3 gives a/1.rendering.wav. It is
      // removed below whether the two programs succeed or not.
      const fs::path rendered = fs::path(to).replace_extension(".rendering.wav");
      problem = RunConverter("fluidsynth", {"-n", "-i", "-q", "-r", "44100", "-T", "wav", "-F", rendered.string(),
                                            *soundfont, from.string()});
      if (problem.empty()) problem = Ffmpeg(rendered, to, mp3);
      std::error_code error;
      fs::remove(rendered, error);
      break;
    }
    case WebMediumKind::Video:
      // The pad filter rounds an odd width or height up to the next even number: 321 x 241 becomes
      // 322 x 242, while even sizes stay as they are.
      problem = Ffmpeg(from, to,
                       {"-c:v", "libvpx", "-b:v", "1M", "-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2", "-c:a", "libvorbis",
                        "-ar", "44100"});
      break;
    case WebMediumKind::Picture:
      problem = Ffmpeg(from, to, {"-frames:v", "1", "-pix_fmt", "bgr24", "-f", "image2"});
      break;
  }
  if (!problem.empty()) {
    // A converter that fails can leave part of a file behind; it is removed so that it cannot be
    // taken for a result.
    std::error_code error;
    fs::remove(to, error);
  }
  return {problem.empty(), problem};
}

std::optional<std::uint64_t> DesktopLength(MediaDeviceId device, const fs::path& file, std::string& problem) {
  VirtualClock clock;
  VirtualTimeline timeline(clock);
  std::ostringstream transcript;
  const auto devices = MakeHeadlessMediaDevices(timeline, clock, transcript);
  // Played through on the virtual clock: the end falls where the medium really
  // ends, also where a sound's header told a length its data does not hold.
  std::optional<std::uint64_t> endedAt;
  devices->SetEndReport([&](MediaDeviceId, MediaOutcome) { endedAt = clock.Milliseconds(); });
  const std::uint64_t start = clock.Milliseconds();
  try {
    devices->Device(device).Open(file.string());
    devices->Device(device).Play(false, true);
  } catch (const MediaError& error) {
    problem = Windows1252ToUtf8(error.Text());
    return std::nullopt;
  }
  // If the run stops with no end reported, the result is none and problem stays as the caller
  // passed it, so the caller needs a wording of its own for that case.
  timeline.RunInOrder(clock, [&] { return endedAt.has_value(); });
  if (!endedAt) return std::nullopt;
  return *endedAt - start;
}

namespace {

// Lowest byte first, whatever the machine's own order: 44100 is 0xAC44, so four bytes come out as
// 44 AC 00 00.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The source's sound as a 16-bit stereo WAV file.
void WriteWav(AudioSource& source, const fs::path& file) {
  std::ofstream out(file, std::ios::binary);
  // A frame takes four bytes, two channels of 16 bits, so one second is 176400 bytes. The header
  // is filled from Length() before any sample is read.
  const std::uint64_t frames = source.Length();
  const auto dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(frames * 4, 0xFFFFFFF0u));
  out.write("RIFF", 4);
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 44100, 4);
  PutLittleEndian(out, 44100 * 4, 4);
  PutLittleEndian(out, 4, 2);
  PutLittleEndian(out, 16, 2);
  out.write("data", 4);
  PutLittleEndian(out, dataBytes, 4);
  std::vector<float> samples(2 * 4096);
  source.Seek(0);
  for (std::size_t read; (read = source.Read(samples.data(), 4096)) > 0;) {
    for (std::size_t i = 0; i < read * 2; ++i) {
      // Clamping comes first because converting a float outside the 16-bit range is undefined. A
      // sample of 1.5 is written as 32767 and one of -1.0 as -32767.
      const float clamped = std::clamp(samples[i], -1.0f, 1.0f);
      PutLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(clamped * 32767.0f)), 2);
    }
  }
}

}  // namespace

std::optional<ConvertedDisc> ConvertCd(const std::string& setting, const fs::path& to, std::string& problem) {
  ConvertedDisc disc;
  const fs::path rendered = fs::path(to).replace_extension(".rendering.wav");
  try {
    const auto source = OpenCdAudio(setting, AudioFormat{44100, 2}, disc.shown);
    disc.milliseconds = PlayMilliseconds(source->Length(), 44100);
    disc.trackStarts = source->TrackStarts();
    WriteWav(*source, rendered);
  } catch (const MediaError& error) {
    problem = Windows1252ToUtf8(error.Text());
    // Removing a file that does not exist is no error here, so this works whether or not the WAV
    // was begun.
    std::error_code ignored;
    fs::remove(rendered, ignored);
    return std::nullopt;
  }
  problem = Ffmpeg(rendered, to, {"-c:a", "libmp3lame", "-q:a", "4"});
  std::error_code error;
  fs::remove(rendered, error);
  if (!problem.empty()) return std::nullopt;
  return disc;
}

// Uses the same lookup as RunConverter, so a program listed here is one whose conversions would
// fail. With both absent the text is "ffmpeg, fluidsynth".
std::string MissingConverters() {
  std::string missing;
  for (const char* program : {"ffmpeg", "fluidsynth"})
    if (!FindProgram(program)) missing += (missing.empty() ? "" : ", ") + std::string(program);
  return missing;
}

}  // namespace selvarune
