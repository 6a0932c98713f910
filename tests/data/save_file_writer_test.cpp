#include "data/save_file_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/file_utils.h"
#include "support/headless_fixture.h"

namespace {

using SaveFileWriterTest = HeadlessTest;

void Write(CSaveFileWriter& writer, const char* text) { std::fputs(text, writer.File()); }

// A save goes to the file the path routine finds for its name, whatever its case, and leaves
// nothing beside it; a save not committed leaves the old file as it was.
TEST_F(SaveFileWriterTest, ReplacesTheFileTheNameFindsAndLeavesNoTemporary) {
  WriteTextFile("Save/Current/PC.DAT", "old");
  CSaveFileWriter writer;
  ASSERT_EQ(writer.Open("save\\current\\pc.dat"), 1);
  Write(writer, "new");
  ASSERT_EQ(writer.Commit(), 1);
  EXPECT_EQ(ReadTextFile("Save/Current/PC.DAT"), "new");

  ASSERT_EQ(writer.Open("SAVE/CURRENT/party.dat"), 1);  // a new file in a directory found by its case
  Write(writer, "party");
  ASSERT_EQ(writer.Commit(), 1);
  EXPECT_EQ(ReadTextFile("Save/Current/party.dat"), "party");

  ASSERT_EQ(writer.Open("save/current/pc.dat"), 1);
  Write(writer, "lost");
  writer.Discard();
  EXPECT_EQ(writer.Commit(), 0);
  EXPECT_EQ(ReadTextFile("Save/Current/PC.DAT"), "new");

  // Written by its path, through the path routine, by a writer of its own.
  ASSERT_EQ(writer.Begin("save/current/PARTY.DAT"), 1);
  std::FILE* file = OpenFileChecked(writer.TemporaryPath(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("by path", file);
  std::fclose(file);
  ASSERT_EQ(writer.Commit(), 1);
  EXPECT_EQ(ReadTextFile("Save/Current/party.dat"), "by path");

  int entries = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) entries += entry.is_regular_file();
  EXPECT_EQ(entries, 2) << "no temporary, no file beside the ones saved";
  EXPECT_FALSE(std::filesystem::exists("save"));
}

}  // namespace
