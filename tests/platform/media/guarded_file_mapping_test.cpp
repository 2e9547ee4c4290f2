// Reads of a mapped file that end with false where the file no longer holds
// the bytes, while any other bus error still ends the process.

#include "platform/media/guarded_file_mapping.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace selvarune {
namespace {

namespace fs = std::filesystem;

// Adds up the bytes it is given; `context` holds their count, then their sum.
void Sum(const std::uint8_t* bytes, void* context) {
  auto* value = static_cast<std::uint64_t*>(context);
  std::uint64_t sum = 0;
  for (std::uint64_t i = 0; i < *value; ++i) sum += bytes[i];
  *value = sum;
}

TEST(GuardedFileMapping, BytesTheFileNoLongerHoldsEndTheReadNotTheProcess) {
  const fs::path file = fs::path(::testing::TempDir()) / ("guarded_" + std::to_string(::getpid()));
  std::ofstream(file, std::ios::binary) << std::string(64 * 1024, '\x01');
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  auto mapping = GuardedFileMapping::Map(fd, 64 * 1024);
  ASSERT_TRUE(mapping);
  std::uint64_t value = 8192;
  EXPECT_TRUE(mapping->Read(4096, value, Sum, &value));
  EXPECT_EQ(value, 8192u);
  value = 16;
  EXPECT_FALSE(mapping->Read(64 * 1024 - 8, value, Sum, &value)) << "past the mapping";

  fs::resize_file(file, 4096);
  for (int again = 0; again < 2; ++again) {  // the signal is not left blocked after the first
    value = 8192;
    EXPECT_FALSE(mapping->Read(4096, value, Sum, &value));
  }
  value = 4096;
  EXPECT_TRUE(mapping->Read(0, value, Sum, &value));
  EXPECT_EQ(value, 4096u);
  mapping.reset();
  ::close(fd);
  fs::remove(file);
}

TEST(GuardedFileMappingDeathTest, AnyOtherBusErrorStillEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        const int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        auto mapping = GuardedFileMapping::Map(fd, 4096);
        std::raise(SIGBUS);
      },
      "");
}

}  // namespace
}  // namespace selvarune
