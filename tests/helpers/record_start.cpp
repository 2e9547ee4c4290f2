// record_start: a program for the tests of starting programs. It writes its
// working folder and its arguments, each followed by a NUL byte, into the file
// named after itself with ".record" added, whole (written aside, then renamed);
// then, into NAME.files, whether it leads its own session, where its standard
// output goes and every other file it was handed above the standard three.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 1) return 1;
  std::string files;
  {
    char target[256] = {};
    const ssize_t size = readlink("/proc/self/fd/1", target, sizeof target - 1);
    // Whether it leads a session of its own (detached from the player's).
    files += std::string(getsid(0) == getpid() ? "own session" : "player's session") + "\n";
    files += "1=" + std::string(target, size > 0 ? static_cast<std::size_t>(size) : 0) + "\n";
    for (int fd = 3; fd < 1024; ++fd)
      if (fcntl(fd, F_GETFD) != -1) files += std::to_string(fd) + "\n";
  }
  std::ofstream(std::string(argv[0]) + ".files", std::ios::trunc) << files;
  std::error_code error;
  const std::string folder = std::filesystem::current_path(error).string();
  const std::string target = std::string(argv[0]) + ".record";
  const std::string aside = target + ".part";
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out << folder << '\0';
    for (int i = 0; i < argc; ++i) out << argv[i] << '\0';
    if (!out) return 1;
  }
  return std::rename(aside.c_str(), target.c_str()) == 0 ? 0 : 1;
}
