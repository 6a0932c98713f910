/*
 * Packs the files of directories into archives, unpacks them again and verifies archives against
 * their sources. Member and kHeader build archives byte by byte, so the tests can compare the
 * exact output and also craft damaged or hostile input. Failures are checked three ways: the
 * returned 0, the error text on the console, and the absence of files that should not have been
 * written. Paths are mostly relative to the working directory.
 */
#include "framework/combined_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/checksum.h"
#include "framework/file_ops.h"
#include "support/console_fixture.h"

namespace fs = std::filesystem;

namespace {

class CombinedFileTest : public ConsoleTest {};

// One archive entry: the name, a zero byte, the size in four bytes with the lowest first, then the
// data. Member("a", "xyz") is 'a', 0, 3, 0, 0, 0, 'x', 'y', 'z', nine bytes in all.
std::string Member(const std::string& name, const std::string& data) {
  std::string out = name + '\0';
  std::uint32_t n = static_cast<std::uint32_t>(data.size());
  for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
  return out + data;
}

// The length is passed because the header's last byte is a zero, at which a plain C string would
// end: 18 characters and the zero make 19.
const std::string kHeader("BRAXOLINDE1997 CF1\0", 19);

// 7 is odd, so the pattern runs through all 256 byte values before it repeats. Zeros and line ends
// are among them, which would show up any handling of the data as text.
std::string BinaryText(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + 3) & 0xFF);
  return s;
}

TEST_F(CombinedFileTest, WritesHeaderThenEachFileInNameOrder) {
  // b is written before a, so the order in the archive cannot come from the order of creation.
  WriteTextFile("src/b", "");
  WriteTextFile("src/a", "xyz");
  fs::create_directory("src/sub");  // subdirectories are not packed
  WriteTextFile("src/sub/c", "c");
  ASSERT_EQ(CFCombineDirFiles("src", "out.cf"), 1);
  EXPECT_EQ(ReadTextFile("out.cf"), kHeader + Member("a", "xyz") + Member("b", ""));
}

TEST_F(CombinedFileTest, DirectoryWithoutFilesWritesNothing) {
  fs::create_directories("empty/sub");
  // Having nothing to pack counts as success although no archive appears; a missing directory is a
  // failure.
  EXPECT_EQ(CFCombineDirFiles("empty", "out.cf"), 1);
  EXPECT_FALSE(fs::exists("out.cf"));
  EXPECT_EQ(CFCombineDirFiles("missing", "out.cf"), 0);
  EXPECT_TRUE(ShowsText("ERROR (CFCombineDirFiles): Directory does not exist: missing"));
}

TEST_F(CombinedFileTest, AllSubDirsRoundTripAndVerify) {
  WriteTextFile("saves/one/save.dat", "party 1\n");
  WriteTextFile("saves/one/map.bin", BinaryText(9000));  // more than two copy blocks
  WriteTextFile("saves/two/x", "");
  fs::create_directory("cf");
  ASSERT_EQ(CFCombineAllSubDirs("saves", "cf"), 1);
  std::string first = ReadTextFile("cf/one.cf");
  ASSERT_EQ(CFCombineAllSubDirs("saves", "cf"), 1);
  EXPECT_EQ(ReadTextFile("cf/one.cf"), first);  // the same bytes every time

  EXPECT_EQ(CFVerifyAllSubDirs("saves", "cf"), 1);
  // Verifying unpacks the archive into _TMP_ plus its name inside the archive directory, and
  // removes that again when the contents match.
  EXPECT_FALSE(fs::exists("cf/_TMP_one"));

  fs::create_directory("back");
  ASSERT_EQ(CFUncombineAllSubDirs("cf", "back"), 1);
  EXPECT_EQ(CompareDirs("saves/one", "back/one"), 1);
  // An empty file still has to come back, as a member of size 0.
  EXPECT_EQ(CompareDirs("saves/two", "back/two"), 1);
  EXPECT_EQ(ReadTextFile("back/one/map.bin"), BinaryText(9000));
}

TEST_F(CombinedFileTest, VerifyReportsDifferenceAndLeavesTemporaryDirectory) {
  WriteTextFile("saves/one/save.dat", "party 1\n");
  fs::create_directory("cf");
  ASSERT_EQ(CFCombineAllSubDirs("saves", "cf"), 1);
  // The new text has the same length as the old, so only comparing the contents can tell them
  // apart. The result 2 means a difference, as opposed to 0 for a failure.
  WriteTextFile("saves/one/save.dat", "party 2\n");
  EXPECT_EQ(CFVerifyAllSubDirs("saves", "cf"), 2);
  EXPECT_EQ(ReadTextFile("cf/_TMP_one/save.dat"), "party 1\n");
}

// Each member replaces the file of its name (found in any case) and comes back named as it
// stands, with the checksum of its bytes; a name that is the unpack's own temporary is a member
// like any other.
TEST_F(CombinedFileTest, UncombineOverwritesSameNamesAndKeepsOthers) {
  // z follows the member named like the temporary file, so unpacking z must not overwrite or
  // remove the finished .unpack-new.
  WriteTextFile("in.cf", kHeader + Member("a", "new") + Member(".unpack-new", "t") + Member("z", "last"));
  WriteTextFile("dst/A", "old");
  WriteTextFile("dst/keep", "k");
  std::vector<CCombinedMember> unpacked;
  ASSERT_EQ(CFUncombineDirFiles("in.cf", "dst", &unpacked), 1);
  EXPECT_EQ(ReadTextFile("dst/A"), "new");
  EXPECT_EQ(ReadTextFile("dst/.unpack-new"), "t");
  EXPECT_EQ(ReadTextFile("dst/z"), "last");
  EXPECT_EQ(ReadTextFile("dst/keep"), "k");
  EXPECT_FALSE(fs::exists("dst/a"));
  EXPECT_FALSE(fs::exists("dst/.unpack-new-new"));
  ASSERT_EQ(unpacked.size(), 3u);
  EXPECT_EQ(unpacked[0].name, "A");
  EXPECT_EQ(unpacked[0].size, 3u);
  EXPECT_EQ(unpacked[0].crc, Crc32("new", 3));
  EXPECT_EQ(unpacked[2].crc, Crc32("last", 4));
}

TEST_F(CombinedFileTest, HeaderOnlyGivesSuccessAndNoDirectory) {
  // A header without members is a valid archive. The destination is not created for it.
  WriteTextFile("in.cf", kHeader);
  EXPECT_EQ(CFUncombineDirFiles("in.cf", "dst"), 1);
  EXPECT_FALSE(fs::exists("dst"));
}

TEST_F(CombinedFileTest, MemberNamesThatLeaveTheDirectoryAreRefused) {
  // If the file were there beforehand, its absence at the end could not be checked.
  ASSERT_FALSE(fs::exists("/etc/x"));
  // The destination lies one level down, so "../x" would land in area/x, still inside the test's
  // own directory.
  fs::create_directory("area");
  for (const char* fixture : {"dotdot_member.cf", "absolute_member.cf"}) {
    SCOPED_TRACE(fixture);
    EXPECT_EQ(CFUncombineDirFiles(FixturePath(std::string("combined_file/") + fixture).c_str(), "area/dst"), 0);
    EXPECT_TRUE(ShowsText("ERROR (CFUncombineDirFiles): Bad internal file name in"));
  }
  // The parent, the directory itself, both kinds of separator, a drive prefix, and a name one byte
  // over the limit of 255.
  const std::string names[] = {"../x", "..", ".", "a/b", "a\\b", "C:x", std::string(256, 'n')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    WriteTextFile("area/in.cf", kHeader + Member(name, "evil"));
    EXPECT_EQ(CFUncombineDirFiles("area/in.cf", "area/dst"), 0);
  }
  EXPECT_FALSE(fs::exists("/etc/x"));
  EXPECT_FALSE(fs::exists("area/dst"));
  EXPECT_FALSE(fs::exists("x"));
  EXPECT_FALSE(fs::exists("area/x"));
  // A name of 255 bytes is still a name.
  WriteTextFile("area/in.cf", kHeader + Member(std::string(255, 'n'), "ok"));
  EXPECT_EQ(CFUncombineDirFiles("area/in.cf", "area/dst"), 1);
}

// A link under a member's name is replaced by the member, never written through.
TEST_F(CombinedFileTest, MemberIsNotWrittenThroughALink) {
  WriteTextFile("outside", "safe");
  fs::create_directory("dst");
  // A relative target would be resolved from dst, where the link lies, so the path is made
  // absolute.
  fs::create_symlink(fs::absolute("outside"), "dst/a");
  WriteTextFile("in.cf", kHeader + Member("a", "member"));
  EXPECT_EQ(CFUncombineDirFiles("in.cf", "dst"), 1);
  EXPECT_EQ(ReadTextFile("outside"), "safe");
  EXPECT_FALSE(fs::is_symlink("dst/a"));
  EXPECT_EQ(ReadTextFile("dst/a"), "member");
  // The same for the combined file written.
  fs::create_symlink(fs::absolute("outside"), "out.cf");
  EXPECT_EQ(CFCombineDirFiles("dst", "out.cf"), 1);
  EXPECT_EQ(ReadTextFile("outside"), "safe");
  EXPECT_FALSE(fs::is_symlink("out.cf"));
}

// Every member's name and size is read before the first is unpacked: an archive with one bad,
// cut or repeated member unpacks nothing at all.
TEST_F(CombinedFileTest, DamagedFilesFailWithNothingUnpacked) {
  EXPECT_EQ(CFUncombineDirFiles(FixturePath("combined_file/wrong_header.cf").c_str(), "dst"), 0);
  EXPECT_TRUE(ShowsText("ERROR (CFUncombineDirFiles): Missing header in"));
  // The second member says 10 bytes and holds 4.
  EXPECT_EQ(CFUncombineDirFiles(FixturePath("combined_file/truncated.cf").c_str(), "dst"), 0);
  EXPECT_TRUE(ShowsText("ERROR (CFUncombineDirFiles): Unexpected end of dst/b.txt in"));
  EXPECT_FALSE(fs::exists("dst"));

  // A sound member stands first, so unpacking while still reading would leave d2/ok behind.
  const std::string first = kHeader + Member("ok", "1");
  // The cut cases stop inside one field each. "a\0\3\0" has two of the four size bytes;
  // Member("a", "abc") is 9 bytes long, and keeping 8 loses the last data byte. The empty name is
  // its own zero followed by a size of 0. "Ok" repeats "ok" because names are compared without
  // regard to case.
  struct Case {
    const char* label;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"empty file", "", "Missing header in"},
      {"header cut", "BRAXOLINDE", "Missing header in"},
      {"name cut", first + "a.t", "Missing internal file name in"},
      {"empty name", first + std::string("\0\0\0\0\0", 5), "Missing internal file name in"},
      {"bad name", first + Member("../x", "evil"), "Bad internal file name in"},
      {"size cut", first + std::string("a\0\3\0", 4), "Could not read size of file: d2/a (from in.cf)"},
      {"bytes cut", first + Member("a", "abc").substr(0, 8), "Unexpected end of d2/a in in.cf"},
      {"name repeated", first + Member("a", "1") + Member("a", "2"), "Internal file name repeated: d2/a in in.cf"},
      {"in another case", first + Member("Ok", "2"), "Internal file name repeated: d2/Ok in in.cf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteTextFile("in.cf", c.bytes);
    std::vector<CCombinedMember> members;
    // The reading step refuses the same files when called alone.
    EXPECT_EQ(CFReadMembers("in.cf", "d2", &members), 0);
    EXPECT_EQ(CFUncombineDirFiles("in.cf", "d2"), 0);
    EXPECT_TRUE(ShowsText(std::string("ERROR (CFUncombineDirFiles): ") + c.message)) << AllText();
    EXPECT_FALSE(fs::exists("d2"));
  }
  EXPECT_EQ(CFUncombineDirFiles("none.cf", "d2"), 0);
  EXPECT_TRUE(ShowsText("ERROR (CFUncombineDirFiles): Could not open file: none.cf"));
}

TEST_F(CombinedFileTest, UncombineAllTakesOnlyCfFiles) {
  fs::create_directory("cf");
  WriteTextFile("cf/game.cf", kHeader + Member("a", "1"));
  // The extension is matched with its case, so .CF is passed over without making the call fail.
  WriteTextFile("cf/notes.CF", kHeader + Member("a", "2"));
  WriteTextFile("cf/other.txt", "text");
  fs::create_directory("out");
  ASSERT_EQ(CFUncombineAllSubDirs("cf", "out"), 1);
  EXPECT_EQ(ReadTextFile("out/game/a"), "1");
  EXPECT_FALSE(fs::exists("out/notes"));

  // Nothing is left in front of the extension to name the directory. The header is valid, so the
  // name alone causes the failure.
  WriteTextFile("cf/.cf", kHeader);
  EXPECT_EQ(CFUncombineAllSubDirs("cf", "out"), 0);
  EXPECT_TRUE(ShowsText("ERROR (CFUncombineAllSubDirs): Failed to get uncombine dir name from cf/.cf"));
}

// The directory an archive unpacks into is named like a member: "...cf" would name the parent
// of the destination, "..cf" the destination itself, and a "\\" would be a separator.
TEST_F(CombinedFileTest, UncombineAllRefusesArchiveNamesThatLeaveTheDestination) {
  for (const char* name : {"...cf", "..cf", "..\\x.cf", "a\\b.cf"}) {
    SCOPED_TRACE(name);
    // Each round starts without the previous archive, which would otherwise make the call fail for
    // its own name.
    fs::remove_all("cf");
    fs::remove_all("area");
    WriteTextFile(std::string("cf/") + name, kHeader + Member("loot", "evil"));
    fs::create_directories("area/out");
    EXPECT_EQ(CFUncombineAllSubDirs("cf", "area/out"), 0);
    EXPECT_TRUE(ShowsText(std::string("ERROR (CFUncombineAllSubDirs): Failed to get uncombine dir name from cf/") +
                          name));
    EXPECT_FALSE(fs::exists("area/loot"));
    EXPECT_FALSE(fs::exists("area/out/loot"));
    EXPECT_FALSE(fs::exists("loot"));
    EXPECT_FALSE(fs::exists("x/loot"));
  }
}

// A subdirectory whose name holds a "\\" would put its archive outside cfDir.
TEST_F(CombinedFileTest, CombineAndVerifyAllRefuseSubdirectoryNamesThatAreNoMemberNames) {
  // Here the backslashes are ordinary characters, so this creates a single directory directly
  // below saves.
  WriteTextFile("saves/..\\..\\up/save.dat", "party\n");
  fs::create_directories("area/cf");
  EXPECT_EQ(CFCombineAllSubDirs("saves", "area/cf"), 0);
  EXPECT_TRUE(ShowsText("ERROR (CFCombineAllSubDirs): Failed to combine"));
  EXPECT_FALSE(fs::exists("up.cf"));
  EXPECT_EQ(CFVerifyAllSubDirs("saves", "area/cf"), 0);
  EXPECT_TRUE(ShowsText("ERROR (CFVerifyAllSubDirs): Failed to uncombine"));
  EXPECT_FALSE(fs::exists("_TMP_..\\..\\up"));
}

}  // namespace
