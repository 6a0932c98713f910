/*
 * Checks file opening, existence and size with names whose case and slashes differ from those on
 * disk, and text reading that turns CR LF into LF. The fixture moves the process into a fresh
 * temporary directory, so the tests can use relative names; they store raw bytes with Write and
 * read through the returned stream with plain stdio calls. Offsets in a text stream count
 * converted bytes, while GetFileSize counts those on disk.
 */
#include "framework/file_utils.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = fs::current_path();
    char pattern[] = "/tmp/kelvo-files-XXXXXX";
    // mkdtemp fills in the X's in place, so the pattern must be a writable array and is used as
    // the path only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
  }
  void TearDown() override {
    // Leave the directory before removing it, so the process is not left without a working
    // directory.
    fs::current_path(oldDir_);
    fs::remove_all(dir_);
  }
  static void Write(const std::string& path, const std::string& bytes) {
    if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadAll(std::FILE* f) {
    std::string out;
    // An int keeps EOF apart from the byte 0xFF, which a char could not.
    int c;
    while ((c = std::fgetc(f)) != EOF) out += static_cast<char>(c);
    return out;
  }
  fs::path oldDir_;
  fs::path dir_;
};

TEST_F(FileUtilsTest, TextReadsSeeCrLfAsLf) {
  Write("Data/Lines.txt", "first line\r\nsecond\r\n\r\nlast");
  std::FILE* f = OpenFileChecked("DATA\\lines.TXT", "r");
  ASSERT_NE(f, nullptr);
  char line[64];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "first line\n");
  // "first line" is 10 characters plus one LF, although the line takes 12 bytes on disk.
  EXPECT_EQ(std::ftell(f), 11);
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "second\n");
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "\n");
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "last");
  EXPECT_EQ(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_TRUE(std::feof(f));
  EXPECT_EQ(std::fclose(f), 0);
}

TEST_F(FileUtilsTest, TextReadsSeekInTheConvertedText) {
  Write("seek.txt", "ab\r\ncd\r\nlast");  // "ab\ncd\nlast": 10 bytes
  std::FILE* f = OpenFileChecked("seek.txt", "rt");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fseek(f, 0, SEEK_END), 0);
  EXPECT_EQ(std::ftell(f), 10);
  ASSERT_EQ(std::fseek(f, -4, SEEK_END), 0);
  EXPECT_EQ(ReadAll(f), "last");
  ASSERT_EQ(std::fseek(f, 3, SEEK_SET), 0);
  EXPECT_EQ(std::fgetc(f), 'c');
  // Reading c moved from 3 to 4, and one more step lands on 5, the LF.
  ASSERT_EQ(std::fseek(f, 1, SEEK_CUR), 0);
  EXPECT_EQ(std::ftell(f), 5);
  EXPECT_EQ(std::fgetc(f), '\n');
  // The position is now 6, so the target of -14 lies before the start and the seek fails.
  EXPECT_NE(std::fseek(f, -20, SEEK_CUR), 0);
  std::rewind(f);
  EXPECT_EQ(std::ftell(f), 0);
  EXPECT_EQ(ReadAll(f), "ab\ncd\nlast");
  std::fclose(f);
}

TEST_F(FileUtilsTest, FormattedReadsAcrossCrLfLines) {
  Write("terrain.dat", "LIST: 2\r\nTG: 1 5 7\r\nTG: 2 9\r\n");
  std::FILE* f = OpenFileChecked("terrain.dat", "r");
  ASSERT_NE(f, nullptr);
  char word[16];
  int n = 0, a = 0, b = 0, c = 0;
  ASSERT_EQ(std::fscanf(f, "%15s %d", word, &n), 2);
  EXPECT_STREQ(word, "LIST:");
  EXPECT_EQ(n, 2);
  ASSERT_EQ(std::fscanf(f, "%15s %d %d %d", word, &a, &b, &c), 4);
  EXPECT_EQ(c, 7);
  ASSERT_EQ(std::fscanf(f, " %15[^\n]", word), 1);
  EXPECT_STREQ(word, "TG: 2 9");  // no CR left at the end of the line
  std::fclose(f);
}

TEST_F(FileUtilsTest, OnlyCrBeforeLfIsDropped) {
  Write("cr.txt", "a\rb\r\r\nend\r");
  std::FILE* text = OpenFileChecked("cr.txt", "r");
  ASSERT_NE(text, nullptr);
  // In CR CR LF just the second CR goes; the CR after a and the one at the end of the file stay.
  EXPECT_EQ(ReadAll(text), "a\rb\r\nend\r");
  std::fclose(text);
  std::FILE* binary = OpenFileChecked("cr.txt", "rb");
  ASSERT_NE(binary, nullptr);
  EXPECT_EQ(ReadAll(binary), "a\rb\r\r\nend\r");
  std::fclose(binary);
}

TEST_F(FileUtilsTest, WritesAndUpdatesOpenNormally) {
  fs::create_directories("Save");
  std::FILE* out = OpenFileChecked("SAVE\\game.dat", "w");
  ASSERT_NE(out, nullptr);
  std::fputs("x\r\n", out);
  std::fclose(out);
  std::FILE* update = OpenFileChecked("save/GAME.DAT", "r+");
  ASSERT_NE(update, nullptr);
  // An update stream is not converted, so the CR written above comes back.
  EXPECT_EQ(ReadAll(update), "x\r\n");
  std::fclose(update);
  EXPECT_TRUE(fs::exists("Save/game.dat"));
}

TEST_F(FileUtilsTest, MissingOrEmptyNamesOpenNothing) {
  EXPECT_EQ(OpenFileChecked(nullptr, "r"), nullptr);
  EXPECT_EQ(OpenFileChecked("", "r"), nullptr);
  EXPECT_EQ(OpenFileChecked("absent.txt", "r"), nullptr);
  EXPECT_EQ(OpenFileChecked("absent.txt", "rb"), nullptr);
  fs::create_directories("adir");
  // On Linux a plain fopen can open a directory for reading, so this refusal needs a check of its
  // own.
  EXPECT_EQ(OpenFileChecked("adir", "r"), nullptr);
}

TEST_F(FileUtilsTest, ExistenceAndSize) {
  Write("Maps/Town.map", "12\r\n45");
  EXPECT_EQ(FileExists("maps\\town.MAP"), 1);
  EXPECT_EQ(FileExists("maps\\other.map"), 0);
  EXPECT_EQ(FileExists(""), 0);
  long size = -1;
  ASSERT_EQ(GetFileSize(&size, "MAPS/town.map"), 1);
  EXPECT_EQ(size, 6);
  size = -1;
  EXPECT_EQ(GetFileSize(&size, "maps/none.map"), 0);
  // A failed call leaves the caller's size untouched.
  EXPECT_EQ(size, -1);
}

}  // namespace
