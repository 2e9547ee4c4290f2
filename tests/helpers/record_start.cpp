// record_start: a program for the tests of starting programs. It writes its
// working folder and its arguments, each followed by a NUL byte, into the file
// named after itself with ".record" added, whole (written aside, then renamed).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 1) return 1;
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
