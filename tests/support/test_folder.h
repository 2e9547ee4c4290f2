#pragma once
// A scratch folder for the running test: named after the test and the process,
// so tests run side by side (ctest -j) never share one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace selvarune::testing {

// The running test's name as one folder name: a parameterised test's name
// holds "/" ("Name/0"), which would make the folder a subfolder of another.
inline std::string TestFolderName() {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

// A file of the temporary folder that goes when it does, whatever the test's outcome.
class ScratchFile {
 public:
  explicit ScratchFile(std::string name) : path_(::testing::TempDir() + name) {}
  ~ScratchFile() {
    std::error_code error;
    std::filesystem::remove(path_, error);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Empty and created on return; the test removes it in TearDown.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                       (prefix + "_" + std::to_string(::getpid()) + "_" + TestFolderName());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace selvarune::testing
