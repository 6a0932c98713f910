/*
 * Checks the keyword reader and the free parsing functions against small texts written for each
 * case. Reader tests write a file, open it by the same relative path and walk it with NextToken,
 * taking values or calling SkipLine before they ask for the next keyword; tests of the free
 * functions work on a FILE from RawFile. Each read starts where the one before it stopped, so the
 * order of calls inside a test is part of what is checked. Error messages are looked up in the
 * console text that the fixture collects.
 */
#include "framework/text_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/vp_list.h"
#include "framework/vpi_list.h"
#include "support/console_fixture.h"
#include "support/temp_file.h"

namespace {

// Turns a null result into a visible word, because building a std::string from a null pointer is
// undefined. A comparison can then expect null by naming "(null)" or by passing a null through
// here on both sides.
std::string Text(const char* text) { return text ? text : "(null)"; }

class TextReaderTest : public ConsoleTest {};

// Every keyword NextToken hands out, each line's values skipped.
std::vector<std::string> Keywords(const std::string& fileText) {
  WriteTextFile("in.dat", fileText);
  CTextReader reader;
  EXPECT_EQ(reader.Open("in.dat"), 1);
  std::vector<std::string> keywords;
  // Only a null pointer ends the walk. An empty string is a token too, and the expected lists
  // below count it.
  while (const char* token = reader.NextToken()) {
    keywords.push_back(token);
    reader.SkipLine();
  }
  return keywords;
}

// The keywords member holds the whole expected sequence, so a surplus token fails a case just as a
// missing one does.
struct GrammarCase {
  const char* name;
  const char* text;
  std::vector<std::string> keywords;
};

TEST_F(TextReaderTest, GrammarSkipsCommentsBlocksAndTheHeaderLine) {
  const GrammarCase cases[] = {
      {"header then blank line", "BRAXOLINDE1997 DATA V1\n\nNAME: x\n", {"NAME:", ""}},
      {"header anywhere", "A: 1\nBRAXOLINDE1997 DATA V1\nB: 2\n", {"A:", "B:", ""}},
      {"comment forms", "#KEY: 1\n# spaced\n   #indented\nA: 1 # not a comment here\n", {"A:", ""}},
      {"block with text after the opener", "/* KEY: 1\nB: 2\n  */ C: 3\nD: 4\n", {"D:", ""}},
      {"closer later in a line means nothing", "/*\nX: 1 */\n*/\nE:\n", {"E:", ""}},
      {"closer outside a block is a keyword", "*/\nA:\n", {"*/", "A:", ""}},
      {"block never closed", "A:\n/*\nB:\n", {"A:"}},
      {"no final line break: no empty token", "A: 1\nB: 2", {"A:", "B:"}},
      {"blank lines and tabs", "\n\n\t A:\t1\n\n", {"A:", ""}},
      {"CR LF line ends", "BRAXOLINDE1997\r\n#c\r\nA: 1\r\nB: 2\r\n", {"A:", "B:", ""}},
  };
  for (const GrammarCase& c : cases) EXPECT_EQ(Keywords(c.text), c.keywords) << c.name;
}

// ReadInt stops right behind the digit, so ReadLine starts with the blank after 5. The # is plain
// text here because it does not begin the line.
TEST_F(TextReaderTest, ListLineGivesItsNumberAndLeavesTheRest) {
  WriteTextFile("in.dat", "LIST: 5 # more words\n");
  CTextReader reader;
  ASSERT_EQ(reader.Open("in.dat"), 1);
  EXPECT_EQ(Text(reader.NextToken()), "LIST:");
  std::int32_t n = 0;
  EXPECT_EQ(reader.ReadInt(&n), 1);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(Text(reader.ReadLine()), " # more words");
}

// One file serves all typed reads, a line for each rule. The SkipLine calls between the groups are
// needed: without them NextToken would start in what the group before left unread.
TEST_F(TextReaderTest, TypedReadsFollowTheScanRules) {
  WriteTextFile("in.dat", "K: 7 -2 300 alpha  beta\nL: 5abc\nM:\n42\nN:   rest  of line\nO: x\n");
  CTextReader reader;
  ASSERT_EQ(reader.Open("in.dat"), 1);
  std::uint16_t u = 0;
  std::int16_t s = 0;
  std::uint8_t b = 0;
  std::int32_t i = 0;
  EXPECT_EQ(Text(reader.NextToken()), "K:");
  EXPECT_EQ(reader.ReadUShort(&u), 1);
  EXPECT_EQ(reader.ReadShort(&s), 1);
  EXPECT_EQ(reader.ReadByte(&b), 1);
  EXPECT_EQ(u, 7);
  EXPECT_EQ(s, -2);
  // 300 is 256 + 44, so the byte holds 44 and the read still reports success.
  EXPECT_EQ(b, 300 & 0xFF);
  EXPECT_EQ(Text(reader.ReadWord()), "alpha");
  EXPECT_EQ(Text(reader.ReadWord()), "beta");
  // Null here leaves the line break in place. The SkipLine that follows therefore ends line K and
  // does not swallow line L.
  EXPECT_EQ(reader.ReadWord(), nullptr);  // the line end
  reader.SkipLine();

  EXPECT_EQ(Text(reader.NextToken()), "L:");
  EXPECT_EQ(reader.ReadInt(&i), 1);
  EXPECT_EQ(i, 5);
  // ReadWord wants a blank in front of the word. Its refusal leaves "abc" unread, so
  // ReadWordSkipBlanks, which accepts a word with no blank before it, still gets all three
  // letters.
  EXPECT_EQ(reader.ReadWord(), nullptr);  // no blank before "abc"
  EXPECT_EQ(Text(reader.ReadWordSkipBlanks()), "abc");
  reader.SkipLine();

  EXPECT_EQ(Text(reader.NextToken()), "M:");
  EXPECT_EQ(reader.ReadInt(&i), 1);  // a value missing at the line end comes from the next line
  EXPECT_EQ(i, 42);
  reader.SkipLine();

  EXPECT_EQ(Text(reader.NextToken()), "N:");
  EXPECT_EQ(Text(reader.ReadLine()), "   rest  of line");
  EXPECT_EQ(reader.ReadLine(), nullptr);  // the line break is not consumed
  reader.SkipLine();

  EXPECT_EQ(Text(reader.NextToken()), "O:");
  // A value the file does not contain, so that a write by the failing read would show.
  i = 99;
  EXPECT_EQ(reader.ReadInt(&i), 0);  // "x" is no number: the out is unchanged
  EXPECT_EQ(i, 99);
  EXPECT_EQ(reader.ReadByte(nullptr), 0);
}

// A count of 40 is accepted by both list kinds, while 70000, -1 and a file with no LIST: line give
// no list at all.
TEST_F(TextReaderTest, ListsTakeTheirSizeFromTheListLine) {
  WriteTextFile("list.dat", "# table\nLIST: 40\n");
  WriteTextFile("huge.dat", "LIST: 70000\n");
  WriteTextFile("negative.dat", "LIST: -1\n");
  WriteTextFile("none.dat", "E: 1\n");
  {
    CTextReader reader;
    ASSERT_EQ(reader.Open("list.dat"), 1);
    std::unique_ptr<CVPIList> list(reader.ReadVPIList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 40);
  }
  {
    CTextReader reader;
    ASSERT_EQ(reader.Open("list.dat"), 1);
    std::unique_ptr<CVPList> list(reader.ReadVPList(0));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 40);
  }
  for (const char* path : {"huge.dat", "negative.dat", "none.dat"}) {
    CTextReader reader;
    ASSERT_EQ(reader.Open(path), 1);
    EXPECT_EQ(reader.ReadVPIList(), nullptr) << path;
    // A second reader is opened because ReadVPIList has already moved the first one through the
    // file.
    CTextReader checked;
    ASSERT_EQ(checked.Open(path), 1);
    CVPList list;
    EXPECT_EQ(checked.InitVPListChecked(&list), 0) << path;
    // A null list counts as nothing to fill and gives 1, even though the same file was refused for
    // a real list one line above.
    EXPECT_EQ(checked.InitVPListChecked(nullptr), 1);
  }
  CTextReader reader;
  ASSERT_EQ(reader.Open("none.dat"), 1);
  CVPList list;
  // The result cannot tell a missing list line from a good one. A caller that must know has to
  // look at the count or use InitVPListChecked.
  EXPECT_EQ(reader.InitVPList(&list), 1);  // always 1, even without a list line
  EXPECT_EQ(list.GetCount(), 0);
}

// After three refused opens the reader has no file, yet IsEOF and NextToken can still be called
// and report the end.
TEST_F(TextReaderTest, OpenRefusesMissingAndEmptyPaths) {
  CTextReader reader;
  EXPECT_EQ(reader.Open(nullptr), 0);
  EXPECT_EQ(reader.Open(""), 0);
  EXPECT_EQ(reader.Open("missing.dat"), 0);
  EXPECT_NE(reader.IsEOF(), 0);
  EXPECT_EQ(reader.NextToken(), nullptr);
}

// The loader's include keyword: "INC:" name, the name inside DATA1.
std::vector<std::string> KeywordsWithIncludes(CTextReader& reader) {
  std::vector<std::string> keywords;
  while (const char* token = reader.NextToken()) {
    keywords.push_back(token);
    if (keywords.back() == "INC:") {
      // The name is copied into a string before Include runs, so it does not depend on what the
      // reader does with its word.
      const std::string name = Text(reader.ReadWord());
      // No SkipLine on this branch: after a successful Include the next token comes from the
      // included file, and SkipLine would drop that file's first line. After a refused one,
      // reading goes on in the current file.
      reader.Include("DATA1", name.c_str());
    } else {
      reader.SkipLine();
    }
  }
  return keywords;
}

// The walk goes A:, INC:, then X: from first.dat. The INC: inside first.dat is refused, so Z: does
// not appear and Y: comes next. The empty token after Y: is the end of first.dat, and B: shows
// that main.dat resumes behind its own INC: line.
TEST_F(TextReaderTest, IncludeReadsOneLevelAndResumesTheOuterFile) {
  WriteTextFile("DATA1/main.dat", "A: 1\nINC: first.dat\nB: 2\n");
  WriteTextFile("DATA1/first.dat", "X: 1\nINC: second.dat\nY: 2\n");
  WriteTextFile("DATA1/second.dat", "Z: 3\n");
  CTextReader reader;
  ASSERT_EQ(reader.Open("DATA1/main.dat"), 1);
  const std::vector<std::string> expected = {"A:", "INC:", "X:", "INC:", "Y:", "", "B:", ""};
  EXPECT_EQ(KeywordsWithIncludes(reader), expected);
  EXPECT_NE(Flat(AllText()).find("ERROR (Include): Cannot include second.dat from the included file DATA1/first.dat"), std::string::npos) << AllText();
}

// Three includes fail for different reasons, and after each one the walk goes on with the next
// line of main.dat. There is no empty token at the end because "B: 2" has no line break after it.
TEST_F(TextReaderTest, IncludeRefusesNamesOutsideTheDataSetAndMissingFiles) {
  WriteTextFile("secret.dat", "S: 1\n");
  WriteTextFile("DATA1/main.dat", "INC: ../secret.dat\nINC: missing.dat\nINC: linked.dat\nB: 2");
  // A relative link target is resolved from the directory of the link, so this one points to the
  // secret.dat beside DATA1.
  std::filesystem::create_symlink("../secret.dat", "DATA1/linked.dat");
  CTextReader reader;
  ASSERT_EQ(reader.Open("DATA1/main.dat"), 1);
  const std::vector<std::string> expected = {"INC:", "INC:", "INC:", "B:"};
  EXPECT_EQ(KeywordsWithIncludes(reader), expected);
  EXPECT_TRUE(ShowsLine("ERROR (Include): Invalid path DATA1/../secret.dat"));
  EXPECT_TRUE(ShowsLine("ERROR (Include): Invalid path DATA1/linked.dat")) << "a link that leads out of DATA1";
  EXPECT_TRUE(ShowsLine("ERROR (Include): Could not open file DATA1/missing.dat"));
  EXPECT_FALSE(ShowsText("Cannot include"));  // a failed include leaves none open
}

// Error lines name the file and line of the last keyword: through comments, blocks, CR LF
// ends and an include, and with the reader at the end of its file (which stays at its end).
TEST_F(TextReaderTest, LineAndPathOfTheLastKeyword) {
  // Counted by hand: header 1, # c 2, blank 3, block 4 to 6, A: 7, INC: 8 and B: 9. Skipped lines
  // must count, or A: would be reported too low.
  WriteTextFile("DATA1/main.dat", "BRAXOLINDE1997\r\n# c\r\n\r\n/*\r\nX:\r\n*/\r\nA: 1\r\n  INC: inc.dat\r\nB: 2");
  WriteTextFile("DATA1/inc.dat", "\n\nI: 1\n");
  CTextReader reader;
  ASSERT_EQ(reader.Open("DATA1/main.dat"), 1);
  EXPECT_EQ(reader.GetLine(), 0) << "no keyword yet";
  std::vector<std::string> seen;
  while (const char* token = reader.NextToken()) {
    const std::string keyword = token;
    // Path and line are taken before Include is called, since the next keyword may already belong
    // to another file.
    seen.push_back(keyword + " " + reader.GetPath() + ":" + std::to_string(reader.GetLine()));
    if (keyword == "INC:") {
      const std::string name = Text(reader.ReadWord());
      reader.Include("DATA1", name.c_str());
    } else {
      reader.SkipLine();
    }
  }
  const std::vector<std::string> expected = {"A: DATA1/main.dat:7", "INC: DATA1/main.dat:8", "I: DATA1/inc.dat:3",
                                             " DATA1/inc.dat:4", "B: DATA1/main.dat:9"};
  EXPECT_EQ(seen, expected);
  // The end of the file is no keyword, so the line stays that of B:.
  EXPECT_EQ(reader.GetLine(), 9);
  EXPECT_NE(reader.IsEOF(), 0);
  EXPECT_EQ(reader.NextToken(), nullptr);
}

// Lines are counted on from the last one asked for; a keyword before it (after a rewind) is
// counted from the start again, and asking twice gives the same line.
TEST_F(TextReaderTest, LineCountsGoOnAndSurviveARewind) {
  WriteTextFile("DATA1/main.dat", "A: 1\n\nB: 2\nC: 3\n\n\nD: 4\n");
  CTextReader reader;
  ASSERT_EQ(reader.Open("DATA1/main.dat"), 1);
  auto lines = [&reader] {
    std::string seen;
    while (const char* token = reader.NextToken()) {
      // The text ends in a line break, so the walk meets an empty token before null. Stopping
      // there keeps it out of the result.
      if (!token[0]) break;
      const int line = reader.GetLine();
      // GetLine is asked a second time here, and an answer that differs from the first would leave
      // a "!" in the compared text.
      seen += std::string(token) + std::to_string(line) + (reader.GetLine() == line ? " " : "! ");
      reader.SkipLine();
    }
    return seen;
  };
  EXPECT_EQ(lines(), "A:1 B:3 C:4 D:7 ");
  // The stream is moved without telling the reader, so A: now lies before the last counted place.
  // std::rewind also clears the end-of-file state.
  std::rewind(reader.GetFile());
  EXPECT_EQ(lines(), "A:1 B:3 C:4 D:7 ");
}

struct LabelCase {
  const char* text;
  const char* label;
  int found;
  int next;  // the number after the label
};

TEST_F(TextReaderTest, FindLabelSkipsBlocksButNotTheHeaderRule) {
  const LabelCase cases[] = {
      {"# x\nA: 1\nLIST: 40\n", "LIST:", 1, 40},
      {"/*\nLIST: 1\n*/\nLIST: 2\n", "LIST:", 1, 2},
      {"/* LIST: 1\nLIST: 2 */\n", "LIST:", 0, 0},
      {"BRAXOLINDE1997 3\n", "BRAXOLINDE1997", 1, 3},
      {"XLIST: 1\n LIST: 7", "LIST:", 1, 7},
      {"", "LIST:", 0, 0},
      {"A\n\n \t\r\nLIST:\t\r\n 5", "LIST:", 1, 5},
  };
  // The expected 6 shows that neither the tail of the overlong word nor the LIST: 1 behind it on
  // the same line is taken for a label.
  const std::string longWord = std::string(5000, 'L') + " LIST: 1\nLIST: 6\n";
  const std::string longLabel(4095, 'L');
  const std::string cutLabel = longLabel + "X 1\n" + longLabel + " 8\n";
  // The table stores bare pointers into longWord, longLabel and cutLabel, so those strings must
  // live as long as it does.
  std::vector<LabelCase> all(std::begin(cases), std::end(cases));
  all.push_back({longWord.c_str(), "LIST:", 1, 6});
  // A word past the scratch size is compared by its first 4095 characters.
  all.push_back({cutLabel.c_str(), longLabel.c_str(), 1, 1});
  for (const LabelCase& c : all) {
    FilePtr file = RawFile(c.text);
    EXPECT_EQ(FindLabel(file.get(), c.label), c.found) << c.text;
    int n = 0;
    // The number is read only after a hit. On a miss n stays 0, which is what the table gives as
    // next.
    if (c.found) {
      EXPECT_EQ(std::fscanf(file.get(), "%d", &n), 1);
    }
    EXPECT_EQ(n, c.next) << c.text;
  }
  // A label that ends the file leaves the reader at its end.
  FilePtr last = RawFile("A 1\nLIST:");
  EXPECT_EQ(FindLabel(last.get(), "LIST:"), 1);
  EXPECT_NE(std::feof(last.get()), 0);
}

struct KeyLineCase {
  const char* text;
  int found;
  const char* out;
};

// The key must start in the first column and be followed by a colon, a blank and some value. Of
// two matching lines the first wins, and blanks before the value and the CR after it are dropped.
TEST_F(TextReaderTest, FindKeyLineNeedsColonAndBlankAndAlwaysRewinds) {
  const KeyLineCase cases[] = {
      {"A: 0\nFS: 16 16 4\n", 1, "16 16 4"},
      {"FS:   9 8\r\nFS: 1\n", 1, "9 8"},
      {" FS: 1\n", 0, ""},
      {"FS:1\n", 0, ""},
      {"FSX: 1\n", 0, ""},
      {"FS: \nFS:\n", 0, ""},
      {"", 0, ""},
  };
  for (const KeyLineCase& c : cases) {
    FilePtr file = RawFile(c.text);
    // Filled beforehand so that a miss proves the buffer is emptied and not just left alone.
    char out[64] = "stale";
    EXPECT_EQ(FindKeyLine(file.get(), "FS", out, sizeof out), c.found) << c.text;
    EXPECT_STREQ(out, c.out) << c.text;
    EXPECT_EQ(std::ftell(file.get()), 0) << c.text;
  }
  FilePtr file = RawFile("TS: 0123456789\n");
  // Room for four characters and the terminator, so "0123456789" is cut to "0123" and still counts
  // as found.
  char small[5];
  EXPECT_EQ(FindKeyLine(file.get(), "TS", small, sizeof small), 1);
  EXPECT_STREQ(small, "0123");
}

struct QuotedCase {
  const char* text;
  const char* value;  // nullptr: no text
};

// A blank must stand before the opening quote. Line breaks inside the quotes are kept, with CR LF
// reduced to LF. Both "" and "<NULL>" come back as a null pointer, not as text.
TEST_F(TextReaderTest, QuotedStringsAndTheNullText) {
  const QuotedCase cases[] = {
      {" \"hello world\" 5", "hello world"},
      {"   \"two\nlines\" 5", "two\nlines"},
      {" \"cr\r\nlf\" 5", "cr\nlf"},
      {" \"\" 5", nullptr},
      {" \"<NULL>\" 5", nullptr},
      {"\"no blank\"", nullptr},
      {" bare", nullptr},
      {"", nullptr},
  };
  for (const QuotedCase& c : cases) {
    FilePtr file = RawFile(c.text);
    std::unique_ptr<char[]> value(ReadQuotedString(file.get()));
    EXPECT_EQ(Text(value.get()), Text(c.value)) << c.text;
    int n = 0;  // what follows the closing quote reads on
    // This picks the cases with a number after the closing quote. The two null texts are among
    // them, so they must be read to their end as well.
    if (std::strstr(c.text, "\" 5")) {
      EXPECT_TRUE(std::fscanf(file.get(), "%d", &n) == 1 && n == 5) << c.text;
    }
  }
  EXPECT_EQ(NullOrAllocString("<NULL>"), nullptr);
  // The null text has to match exactly; with one blank more it is ordinary text and is copied.
  std::unique_ptr<char[]> copy(NullOrAllocString("<NULL> "));
  EXPECT_EQ(Text(copy.get()), "<NULL> ");
}

TEST_F(TextReaderTest, FreeWordReadsTolerateAStrayCR) {
  FilePtr file = RawFile(" word\r\n rest of line\r\n a b;c\n");
  std::unique_ptr<char[]> word(ReadWordAlloc(file.get()));
  EXPECT_EQ(Text(word.get()), "word");
  EXPECT_EQ(ReadWord(file.get()), nullptr);
  // One character is enough to reach the next line, because the CR is already gone and only the
  // line feed is left.
  std::fgetc(file.get());
  EXPECT_EQ(Text(ReadRestOfLine(file.get())), " rest of line");
  std::fgetc(file.get());
  EXPECT_EQ(Text(ReadToSemicolon(file.get())), " a b");
  std::uint8_t b = 0;
  FilePtr numbers = RawFile(" 513");
  EXPECT_EQ(ReadByteValue(numbers.get(), &b), 1);
  // 513 is 2 * 256 + 1, so the low byte is 1.
  EXPECT_EQ(b, 1);
}

// The part that does not fit is read and thrown away. If it stayed in the stream, the second
// ReadWord would return more w characters, and ReadInt would meet a k in place of 7.
TEST_F(TextReaderTest, OverlongWordsAreCutToTheBuffer) {
  const std::string longWord(5000, 'w');
  FilePtr file = RawFile(" " + longWord + " next\n");
  EXPECT_EQ(std::strlen(ReadWord(file.get())), 4095u);
  EXPECT_EQ(Text(ReadWord(file.get())), "next");

  WriteTextFile("long.dat", std::string(600, 'k') + " 7\nB:\n");
  CTextReader reader;
  ASSERT_EQ(reader.Open("long.dat"), 1);
  EXPECT_EQ(std::strlen(reader.NextToken()), 511u);
  std::int32_t n = 0;
  EXPECT_EQ(reader.ReadInt(&n), 1);
  EXPECT_EQ(n, 7);
}

// The size must lie above 0 and below max: with max 10, 9 passes and 10 is refused. Surplus values
// only cause a message and the result stays 1; missing ones are left 0. The 7 on the next line is
// not taken, and 65535 becomes -1 in a signed 16-bit value.
TEST_F(TextReaderTest, SizedWordArrayBoundsAndSurplus) {
  struct Case {
    const char* text;
    int max;
    int result;
    std::vector<std::int16_t> values;
    const char* message;  // nullptr: none
  };
  const Case cases[] = {
      {" 9 1 2 3 4 5 6 7 8 9\n", 10, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, nullptr},
      {" 10 1 2 3 4 5 6 7 8 9 10\n", 10, 0, {}, "ERROR (ReadSizedWordArray): Invalid list size 10"},
      {" 0\n", 10, 0, {}, "ERROR (ReadSizedWordArray): Invalid list size 0"},
      {" 2 1 -2 3\n", 10, 1, {1, -2}, "ERROR (ReadSizedWordArray): Allocation size 2 too small"},
      {" 3 65535\n7", 10, 1, {-1, 0, 0}, nullptr},  // values stop at the line end
  };
  for (const Case& c : cases) {
    FilePtr file = RawFile(c.text);
    std::int16_t* array = nullptr;
    std::int16_t count = -1;
    EXPECT_EQ(ReadSizedWordArray(file.get(), &array, &count, c.max), c.result) << c.text;
    // A refused size leaves the array null, and the range is then empty whatever count holds.
    EXPECT_EQ(std::vector<std::int16_t>(array, array + (array ? count : 0)), c.values) << c.text;
    if (c.message) {
      EXPECT_TRUE(ShowsLine(c.message)) << c.text;
    }
    // The array is released with free, not delete[]; the caller owns it after the call.
    std::free(array);
  }
  std::int16_t count = 0;
  EXPECT_EQ(ReadSizedWordArray(nullptr, nullptr, &count, 10), 0);
  EXPECT_TRUE(ShowsLine("ERROR (ReadSizedWordArray): Missing or invalid parameter(s)"));
}

// 256 keeps 0 and 511 keeps 255, since only the low eight bits are stored. The size has the same
// bound as for words, so 256 with a max of 256 is refused.
TEST_F(TextReaderTest, SizedByteArrayKeepsTheLowByte) {
  FilePtr file = RawFile(" 3 1 256 511\n");
  std::uint8_t* array = nullptr;
  std::int16_t count = 0;
  ASSERT_EQ(ReadSizedByteArray(file.get(), &array, &count, 256), 1);
  EXPECT_EQ(std::vector<std::uint8_t>(array, array + count), (std::vector<std::uint8_t>{1, 0, 255}));
  std::free(array);
  FilePtr big = RawFile(" 256\n");
  EXPECT_EQ(ReadSizedByteArray(big.get(), &array, &count, 256), 0);
  // The pointer still held the freed array before this call, so null shows that a failure resets
  // it.
  EXPECT_EQ(array, nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (ReadSizedByteArray): Invalid list size 256"));
}

TEST_F(TextReaderTest, WrittenWordArrayReadsBack) {
  FilePtr file(std::tmpfile());
  const std::uint16_t values[] = {10, 20, 65535};
  ASSERT_EQ(WriteSizedWordArray(file.get(), values, 3), 1);
  // A stream must be repositioned between writing and reading, and the text has to be read from
  // its start.
  std::rewind(file.get());
  char line[64] = {};
  ASSERT_NE(std::fgets(line, sizeof line, file.get()), nullptr);
  EXPECT_STREQ(line, "3 10 20 65535 \n");

  std::rewind(file.get());
  std::uint16_t* array = nullptr;
  std::uint16_t count = 0, read = 0;
  // A size of 0 tells the reader to take the size from the line, here 3.
  ASSERT_EQ(ReadSizedWordArraySW(file.get(), &array, 0, &count, &read), 1);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(read, 3);
  EXPECT_EQ(std::vector<std::uint16_t>(array, array + 3), (std::vector<std::uint16_t>{10, 20, 65535}));
  std::free(array);

  FilePtr given = RawFile(" 4 5\n");
  // With a size given, the line holds values only: 4 is the first value and no count. Five slots
  // are allocated and two are read.
  ASSERT_EQ(ReadSizedWordArraySW(given.get(), &array, 5, &count, &read), 1);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(read, 2);
  std::free(array);

  FilePtr zero = RawFile(" 0 1\n");
  EXPECT_EQ(ReadSizedWordArraySW(zero.get(), &array, 0, nullptr, nullptr), 0);
  EXPECT_EQ(array, nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (ReadSizedWordArraySW): Invalid list size 0"));
  EXPECT_EQ(WriteSizedWordArray(file.get(), values, 0), 0);
  EXPECT_TRUE(ShowsLine("ERROR (WriteSizedWordArray): Missing or invalid parameter(s)"));
}

}  // namespace
