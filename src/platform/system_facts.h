#pragma once
// Facts about this installation and the running program.

#include <cstdint>
#include <string>
#include <vector>

namespace selvarune {

enum class MediaFileType { Wav, Mid, Avi, Mov };

struct MemoryFigures {
  std::uint64_t freeBytes = 0;     // total free memory
  std::uint64_t largestBlock = 0;  // the largest block that can be allocated
};

class SystemFacts {
 public:
  virtual ~SystemFacts() = default;
  // Whether this installation can play files of that type.
  virtual bool CanPlay(MediaFileType type) const = 0;
  // The Windows version arbos are told they run on (a setting; 4.0 by default).
  virtual int VersionMajor() const = 0;
  virtual int VersionMinor() const = 0;
  // The running program's parameters (the first two are FIRSTPARAM, SECONDPARAM).
  virtual std::vector<std::string> ProgramParameters() const = 0;
  // The running program's own file, as a full path.
  virtual std::string ProgramPath() const = 0;
  virtual MemoryFigures Memory() const = 0;
  // In a web browser, where no program can be started and there is no Program
  // Manager: the failures say so.
  virtual bool InBrowser() const { return false; }
};

}  // namespace selvarune
