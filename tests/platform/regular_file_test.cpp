/*
 * Checks, on real files, that reading accepts only regular files within a byte budget, and that
 * copying or rewriting a file treats a link at the target as the caller asks. Each test works in a
 * fresh folder that is removed afterwards, and Spit() fills it. Refusals come back as values next
 * to the bytes, while the copying calls return something that tests false on success.
 */
#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/atomic_file.h"
#include "support/test_folder.h"

namespace selvarune {
namespace {

namespace fs = std::filesystem;

class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing::FreshTestFolder("regular_file"); }
  void TearDown() override { fs::remove_all(folder); }
  // The stream is a temporary, closed at the end of its statement, so the bytes are written out
  // before the path is returned.
  fs::path Spit(const char* name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
  }
  fs::path folder;
};

TEST_F(RegularFileTest, OnlyRegularFilesWithinTheBudgetAreRead) {
  // Nothing ever writes to this pipe: a plain blocking open for reading would wait for ever
  // instead of being refused.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // Spit() also creates "ten" here, which the cases below read directly.
  fs::create_symlink(Spit("ten", "0123456789"), folder / "link");
  struct Case {
    fs::path file;
    std::uint64_t budget;
    FileRefusal refusal;
    std::string bytes;
  };
  // The budget is inclusive: ten bytes pass with 10 and are refused with 9, and an empty file
  // passes with 0.
  const Case cases[] = {
      {folder / "ten", 10, FileRefusal::kNone, "0123456789"},
      {folder / "link", 10, FileRefusal::kNone, "0123456789"},  // a link to a file is that file
      {folder / "ten", 9, FileRefusal::kTooLarge, ""},
      {Spit("empty", ""), 0, FileRefusal::kNone, ""},
      {folder / "pipe", 10, FileRefusal::kUnreadable, ""},
      {"/dev/zero", 10, FileRefusal::kUnreadable, ""},
      {folder, 10, FileRefusal::kUnreadable, ""},
      {folder / "absent", 10, FileRefusal::kUnreadable, ""},
  };
  for (const Case& c : cases) {
    const FileBytes read = ReadRegularFile(c.file, c.budget);
    EXPECT_EQ(read.refusal, c.refusal) << c.file << " " << c.budget;
    EXPECT_EQ(read.bytes, c.bytes) << c.file;
  }
  EXPECT_EQ(TooLargeText("X.TXT", std::uint64_t{1} << 20), "Fichier trop volumineux : X.TXT (plus de 1 Mo)");
  // 4096 is 4 times 1024 and gets the larger unit; 1000 is no whole multiple and stays in bytes.
  EXPECT_EQ(BudgetText(4096), "4 Ko");
  EXPECT_EQ(BudgetText(1000), "1000 octets");
}

// A copy replaces a link with the file itself when asked, and follows it otherwise.
TEST_F(RegularFileTest, CopiesReplaceLinksOnlyWhenAsked) {
  auto source = RegularFile::Open(Spit("source", std::string(300000, 's')));
  ASSERT_TRUE(source.has_value());
  const fs::path victim = Spit("victim", "the user's");
  fs::create_symlink(victim, folder / "target");
  ASSERT_FALSE(ReplaceFileWithCopy(folder / "target", *source, {.followLinks = false, .syncEachFile = false}));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "target")));
  EXPECT_EQ(fs::file_size(folder / "target"), 300000u);
  // The old link pointed to this file, so its content shows whether the copy went through the
  // link.
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's");

  fs::create_symlink(victim, folder / "followed");
  ASSERT_FALSE(ReplaceFileContent(folder / "followed", "new"));
  EXPECT_TRUE(fs::is_symlink(folder / "followed"));
  // Three bytes is the length of "new": this time the write reached the file behind the link.
  EXPECT_EQ(fs::file_size(victim), 3u);
}

}  // namespace
}  // namespace selvarune
