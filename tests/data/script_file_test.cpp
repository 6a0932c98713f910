/*
 * Feeds small script files to the loader and compares what comes back with literal values. Load
 * writes the text into DATA1 and loads it as script 1, and Describe flattens the resulting CScript
 * into a Loaded value of plain numbers and strings and deletes the script, so cases can compare
 * with == and have nothing to free. Failed loads are judged by a null script together with the
 * text left on the console. The later tests turn to the parts the loader rests on: an already open
 * file, the command word table, the argument slots of CScriptLine, and CopyScript.
 */
#include "data/script_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "data/command_words.h"
#include "data/script_line.h"
#include "framework/vpi_list.h"
#include "support/console_fixture.h"

namespace {

struct Line {
  int id;
  int command;
  std::vector<std::string> args;
  bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line) {
  out << "{" << line.id << " " << line.command;
  for (const std::string& arg : line.args) out << " [" << arg << "]";
  return out << "}";
}

// The default value describes a failed load. An empty script differs from it by ok being true,
// even though its capacity is 0 and it has no lines.
struct Loaded {
  bool ok = false;
  int capacity = 0;
  std::vector<Line> lines;
};

// Takes ownership of script: it is deleted before the return, so the caller must not use the
// pointer again. The texts are copied into std::string first and outlive it.
Loaded Describe(CScript* script) {
  Loaded loaded;
  if (!script) return loaded;
  loaded.ok = true;
  loaded.capacity = script->GetCount();
  // GetCount is the number of slots, not of lines, so unfilled slots come back as null and are
  // skipped.
  for (int slot = 0; slot < script->GetCount(); ++slot) {
    const auto* line = static_cast<const CScriptLine*>(script->GetAt(slot));
    if (!line) continue;
    // The cast makes the ID compare as an unsigned 16-bit number: a line written with ID -1 is
    // expected as 65535.
    Line described{static_cast<std::uint16_t>(script->GetIDAt(slot)), line->GetCommandID(), {}};
    // A std::string cannot be made from null, so this relies on the loader having filled the slots
    // below GetArgCount.
    for (int i = 0; i < line->GetArgCount(); ++i) described.args.push_back(line->GetArg(i));
    loaded.lines.push_back(described);
  }
  DeleteScript(script);
  return loaded;
}

constexpr int kNoop = 1;
constexpr int kMessage = 6;

class ScriptFileTest : public ConsoleTest {
 protected:
  // DATA1/script1.dat and the other files of DATA1, loaded as script 1 of data set 1.
  Loaded Load(const std::string& text,
              const std::vector<std::pair<std::string, std::string>>& others = {}) {
    WriteTextFile("DATA1/script1.dat", text);
    // Nothing here removes files written by an earlier call in the same test, so a case about a
    // missing file needs a name that no case before it has used.
    for (const auto& [name, body] : others) WriteTextFile("DATA1/" + name, body);
    return Describe(LoadScriptByID(1, 1));
  }
  bool ShowsLoaderError() const { return ShowsText("ERROR (SCRIPT LOADER)"); }
  // A message longer than a row is wrapped: compare without the blanks and line breaks.
  bool ShowsMessage(const std::string& message) const {
    // Both sides lose their blanks, so a message with a wrong number of blanks would still match.
    auto squeeze = [](std::string text) {
      std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
      return text;
    };
    return squeeze(AllText()).find(squeeze(message)) != std::string::npos;
  }
};

struct GrammarCase {
  const char* name;
  const char* text;
  std::vector<Line> lines;
};

// In the wrapping case, -1 and 65537 keep their low 16 bits and become 65535 and 1. The third ID
// is 2^64 + 1, which would also give 1 if it simply wrapped; the expected 65535 shows that it is
// first held at 2^64 - 1, whose low 16 bits are all set. In the quoting case, an empty pair of
// quotes gives an argument holding one quote mark, not an empty string.
TEST_F(ScriptFileTest, GrammarOfCommandLines) {
  const GrammarCase cases[] = {
      {"one argument per word, quotes keep blanks",
       "SCRIPT: 2\n10 Message Hello there\n20 Message \"Hello there\"\n",
       {{10, kMessage, {"Hello", "there"}}, {20, kMessage, {"Hello there"}}}},
      {"header line, comments and blocks before and between lines",
       "BRAXOLINDE1997 SCRIPT\n# SCRIPT: 9\n/*\nSCRIPT: 8\n*/\nSCRIPT:\n 3\n#5 NOOP\n# 6 NOOP\n"
       "/* 7 NOOP\n8 NOOP\n*/ 9 NOOP\n*/\n1 NOOP\nstray words\n",
       {{1, kNoop, {}}}},
      {"line ID from leading digits, duplicates kept in order",
       "SCRIPT: 3\n12x NOOP\n5 M a\n5 CM b\n", {{12, kNoop, {}}, {5, kMessage, {"a"}}, {5, 23, {"b"}}}},
      {"line IDs wrap to 16 bits, and past 64 bits are the largest",
       "SCRIPT: 3\n-1 NOOP\n65537 NOOP\n18446744073709551617 NOOP\n",
       {{65535, kNoop, {}}, {1, kNoop, {}}, {65535, kNoop, {}}}},
      {"quoted text across lines, quote then bare without a blank",
       "SCRIPT: 2\n1 Message \"first\nsecond\" tail\n2 Message \"a\"b \"\"\n",
       {{1, kMessage, {"first\nsecond", "tail"}}, {2, kMessage, {"a", "b", "\""}}}},
      {"tabs belong to bare arguments, blanks at the end are nothing",
       "SCRIPT: 1\n1 Message a\tb   \n", {{1, kMessage, {"a\tb"}}}},
      {"CR LF line ends", "SCRIPT: 2\r\n10 Message \"a b\" c\r\n20 NOOP\r\n",
       {{10, kMessage, {"a b", "c"}}, {20, kNoop, {}}}},
      {"lines after END are never read", "SCRIPT: 2\n1 NOOP\nEND\n2 nothing\n", {{1, kNoop, {}}}},
  };
  for (const GrammarCase& c : cases) {
    const Loaded loaded = Load(c.text);
    EXPECT_TRUE(loaded.ok) << c.name;
    EXPECT_EQ(loaded.lines, c.lines) << c.name;
  }
  // One check after the loop is enough, as the loop does not clear the display between cases.
  EXPECT_FALSE(ShowsLoaderError());
}

TEST_F(ScriptFileTest, CapacityIsTheCountOfTheScriptLine) {
  // The count sizes the list up front: one of the five slots is filled here and the other four
  // stay null.
  Loaded loaded = Load("SCRIPT: 5\n1 NOOP\n");
  EXPECT_EQ(loaded.capacity, 5);
  EXPECT_EQ(loaded.lines.size(), 1u);
  // A count of 0 is a valid, empty script and not a fault.
  loaded = Load("SCRIPT: 0\n");
  EXPECT_TRUE(loaded.ok);
  EXPECT_EQ(loaded.capacity, 0);
  EXPECT_FALSE(ShowsLoaderError());

  // The fourth line finds no slot left and the load gives no script at all, not the first three
  // lines. The number in the message is the count that was declared.
  EXPECT_FALSE(Load("SCRIPT: 3\n1 NOOP\n2 NOOP\n3 NOOP\n4 NOOP\n").ok);
  EXPECT_TRUE(ShowsLine("ERROR (SCRIPT LOADER): Too few lines (3)"));
  EXPECT_FALSE(Load("SCRIPT: 0\n1 NOOP\n").ok);
  EXPECT_TRUE(ShowsLine("ERROR (SCRIPT LOADER): Too few lines (0)"));
}

TEST_F(ScriptFileTest, ArgumentsAreCappedAndCut) {
  std::string text = "SCRIPT: 2\n1 Message";
  // Arguments a0 to a299 go in. The first 256, a0 to a255, are kept, and the other 44 are dropped
  // without failing the load.
  for (int i = 0; i < 300; ++i) text += " a" + std::to_string(i);
  text += "\n2 Message \"" + std::string(600, 'q') + "\" " + std::string(600, 'b') + " end\n";
  const Loaded loaded = Load(text);
  ASSERT_TRUE(loaded.ok);
  ASSERT_EQ(loaded.lines.size(), 2u);
  EXPECT_EQ(loaded.lines[0].args.size(), 256u);
  EXPECT_EQ(loaded.lines[0].args.back(), "a255");
  // Both long arguments lose 89 of their 600 characters, quoted or bare. The part cut off is
  // skipped and does not become an argument of its own, which is why "end" is still the third.
  const std::vector<std::string> cut = {std::string(511, 'q'), std::string(511, 'b'), "end"};
  EXPECT_EQ(loaded.lines[1].args, cut);
}

struct SilentCase {
  const char* name;
  const char* text;
};

// For these faults null is the whole report, so a caller that wants the user to know has to print
// something itself. The tab case shows that a blank, not a tab, must separate the line ID from the
// command word.
TEST_F(ScriptFileTest, FaultsThatGiveNoScriptWithoutAMessage) {
  const SilentCase cases[] = {
      {"no SCRIPT line", "1 NOOP\n"},
      {"count missing", "SCRIPT: x\n1 NOOP\n"},
      {"negative count", "SCRIPT: -1\n"},
      {"count above the engine's limit", "SCRIPT: 40000\n"},
      {"tab before the command word", "SCRIPT: 1\n10\tMessage x\n"},
      {"line ID without a word", "SCRIPT: 2\n10 \n20 NOOP\n"},
  };
  for (const SilentCase& c : cases) EXPECT_FALSE(Load(c.text).ok) << c.name;
  // Load cannot test a missing file because it writes the script first, so this goes to the loader
  // by path.
  EXPECT_EQ(Describe(LoadScriptFile("DATA1/missing.dat", 1)).ok, false);
  EXPECT_FALSE(ShowsText("ERROR"));
}

TEST_F(ScriptFileTest, CommandWordsAreExact) {
  // Matching is case-sensitive, and one unknown word discards the whole script, including the good
  // line before it.
  EXPECT_FALSE(Load("SCRIPT: 2\n1 NOOP\n2 message Hello\n").ok);
  EXPECT_TRUE(ShowsLine("ERROR (SCRIPT LOADER): Invalid command \"message\""));
}

TEST_F(ScriptFileTest, IncludeInsertsLinesAtItsPlace) {
  const Loaded loaded = Load("SCRIPT: 3\n1 NOOP\nINCLUDE: part.dat\n3 NOOP\n",
                             {{"part.dat", "# no SCRIPT line here\n2 Message inc\nEND\n9 NOOP\n"}});
  ASSERT_TRUE(loaded.ok);
  const std::vector<Line> expected = {{1, kNoop, {}}, {2, kMessage, {"inc"}}, {3, kNoop, {}}};
  EXPECT_EQ(loaded.lines, expected);
  EXPECT_EQ(loaded.capacity, 3);
}

TEST_F(ScriptFileTest, ScriptIncludeGrowsTheList) {
  // The main count is used up before the include grows the list.
  const Loaded loaded = Load("SCRIPT: 1\n1 NOOP\nINCLUDE: Sub.dat -SCRIPT\n",
                             {{"sub.dat", "5 NOOP\nSCRIPT: 2\n6 NOOP\n7 Message x\n"}});
  ASSERT_TRUE(loaded.ok);
  const std::vector<Line> expected = {{1, kNoop, {}}, {6, kNoop, {}}, {7, kMessage, {"x"}}};
  EXPECT_EQ(loaded.lines, expected);
  EXPECT_EQ(loaded.capacity, 3);
}

struct IncludeFault {
  const char* name;
  const char* main;
  std::vector<std::pair<std::string, std::string>> others;
  const char* message;
};

TEST_F(ScriptFileTest, IncludeFaultsEndTheLoad) {
  // The file really exists beside DATA1, so the case that climbs out of the data set has to fail
  // because of its path and not because nothing is there.
  WriteTextFile("outside.dat", "1 NOOP\n");
  // A count of 0 is a fault in a script include, though a main file may have it. The growth case
  // starts with 30000 slots and asks for 5000 more; the 35000 together are refused.
  const IncludeFault cases[] = {
      {"include of an include", "SCRIPT: 3\nINCLUDE: a.dat\n",
       {{"a.dat", "1 NOOP\nINCLUDE: b.dat\n"}, {"b.dat", "2 NOOP\n"}},
       "ERROR (SCRIPT LOADER): Cannot include from an include"},
      {"climbing out of the data set", "SCRIPT: 3\nINCLUDE: ../outside.dat\n", {},
       "ERROR (SCRIPT LOADER): Could not open include file DATA1/../outside.dat"},
      {"no file name", "SCRIPT: 3\nINCLUDE:   \n", {}, "ERROR (SCRIPT LOADER): Include filename missing"},
      {"missing file", "SCRIPT: 3\nINCLUDE: none.dat\n", {},
       "ERROR (SCRIPT LOADER): Could not open include file DATA1/none.dat"},
      {"script include without SCRIPT", "SCRIPT: 3\nINCLUDE: a.dat -SCRIPT\n", {{"a.dat", "1 NOOP\n"}},
       "ERROR (SCRIPT LOADER): SCRIPT command missing in include file DATA1/a.dat"},
      {"script include with count 0", "SCRIPT: 3\nINCLUDE: a.dat -SCRIPT\n", {{"a.dat", "SCRIPT: 0\n"}},
       "ERROR (SCRIPT LOADER): Missing or invalid buffer size in include file DATA1/a.dat"},
      {"growth beyond the limit", "SCRIPT: 30000\nINCLUDE: a.dat -SCRIPT\n", {{"a.dat", "SCRIPT: 5000\n"}},
       "ERROR (SCRIPT LOADER): Could not increase buffers by 5000 for include file DATA1/a.dat"},
      {"bad word inside an include", "SCRIPT: 3\n1 NOOP\nINCLUDE: a.dat\n", {{"a.dat", "2 Nope\n"}},
       "ERROR (SCRIPT LOADER): Invalid command \"Nope\""},
  };
  for (const IncludeFault& c : cases) {
    EXPECT_FALSE(Load(c.main, c.others).ok) << c.name;
    EXPECT_TRUE(ShowsMessage(c.message)) << c.name;
  }
}

TEST_F(ScriptFileTest, TriggerFilesHandTheLoaderAnOpenFile) {
  std::FILE* file = std::tmpfile();
  std::fputs("T: 1 0 0\nSCRIPT: 1\n4 NOOP\nEND\nT: 2 0 0\n", file);
  std::rewind(file);
  char word[8] = {};
  // Reads past the first T: line and the word SCRIPT:, so the loader starts at the count, as it
  // would when called from a trigger file. The skipped numbers are not counted in the result,
  // hence 2. Both words go to the same buffer, and SCRIPT: with its 7 characters and the closing
  // zero just fills it.
  ASSERT_EQ(std::fscanf(file, "%7s %*d %*d %*d %7s", word, word), 2);
  const Loaded loaded = Describe(LoadScriptOpenFile(file, 1));
  EXPECT_EQ(loaded.lines, (std::vector<Line>{{4, kNoop, {}}}));
  ASSERT_EQ(std::fscanf(file, "%7s", word), 1);  // the trigger file reads on behind END
  EXPECT_STREQ(word, "T:");
  // The loader leaves the file open, so closing it remains the caller's task.
  std::fclose(file);
}

TEST(CommandWordsTest, TableHoldsEveryWordOnce) {
  EXPECT_EQ(kScriptCommandWordCount, 187u);
  // The extra element lets the loop below also look at ID 187, which must stay unused.
  std::vector<int> seen(188, 0);
  for (std::size_t i = 0; i < kScriptCommandWordCount; ++i) {
    const ScriptCommandWord& entry = kScriptCommandWords[i];
    // These two checks have to stop the test, because the ID is used as an index into seen right
    // after them.
    ASSERT_GE(entry.id, 1);
    ASSERT_LE(entry.id, 186);
    ++seen[entry.id];
    EXPECT_EQ(GetScriptCommandID(entry.word), entry.id) << entry.word;  // no word appears twice
  }
  for (int id = 1; id <= 187; ++id) {
    // The counts add up to the table size: of the IDs 1 to 186 one is unused, which leaves 185,
    // and IDs 6 and 23 have two words each, which makes 187.
    const int expected = (id == 99 || id == 187) ? 0 : (id == 6 || id == 23) ? 2 : 1;
    EXPECT_EQ(seen[id], expected) << id;
  }
  // Unknown words, a prefix of a real word, the empty string and null all give 0, which is free
  // for this because the table's IDs start at 1.
  const std::pair<const char*, int> words[] = {
      {"NOOP", 1}, {"PING", 22}, {"CM", 23}, {"ScriptVal", 98}, {"StartCircleIterator", 100},
      {"Party", 185}, {"Test", 186}, {"message", 0}, {"Messag", 0}, {"", 0}, {nullptr, 0}};
  for (const auto& [word, id] : words) EXPECT_EQ(GetScriptCommandID(word), id) << (word ? word : "null");
}

TEST(ScriptLineTest, ArgumentSlotsOwnTheirTexts) {
  CScriptLine line;
  EXPECT_EQ(line.GetArgCount(), 0);
  EXPECT_EQ(line.GetArg(0), nullptr);
  ASSERT_EQ(line.InitArgs(3), 1);
  EXPECT_EQ(line.SetArgCopy(0, "first"), 1);
  EXPECT_EQ(line.SetArgCopy(0, "again"), 1);  // the old text is freed
  // The slot takes over the array, so it must come from new[] and the test does not free it.
  EXPECT_EQ(line.SetArg(1, new char[2]{'x', 0}), 1);
  // Slots run from 0 to count - 1, so 3 is already outside a line of three arguments.
  EXPECT_EQ(line.SetArgCopy(3, "outside"), 0);
  EXPECT_EQ(line.SetArg(-1, nullptr), 0);
  EXPECT_STREQ(line.GetArg(0), "again");
  EXPECT_EQ(line.GetArg(2), nullptr);
  // Detaching passes ownership back: the slot becomes null and the caller must free the text with
  // delete[].
  char* detached = line.DetachArg(1);
  EXPECT_STREQ(detached, "x");
  EXPECT_EQ(line.GetArg(1), nullptr);
  delete[] detached;
  EXPECT_EQ(line.DetachArg(3), nullptr);
  line.SetCommandID(6);
  ASSERT_EQ(line.InitArgs(1), 1);  // earlier arguments are freed
  EXPECT_EQ(line.GetArgCount(), 1);
  line.SetArgCopy(0, "kept until Clear");
  // Clear resets the command ID as well as the arguments.
  line.Clear();
  EXPECT_EQ(line.GetArgCount(), 0);
  EXPECT_EQ(line.GetCommandID(), 0);
  EXPECT_EQ(line.InitArgs(-1), 0);
}

// A copy has every line and argument of its own, in the same slots.
TEST_F(ScriptFileTest, ACopyIsDeep) {
  WriteTextFile("DATA1/script1.dat", "SCRIPT: 4\n10 Message \"one two\"\n30 NOOP\n");
  CScript* script = LoadScriptByID(1, 1);
  ASSERT_NE(script, nullptr);
  CScript* copy = CopyScript(script);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetAt(0), script->GetAt(0));
  EXPECT_NE(static_cast<CScriptLine*>(copy->GetAt(0))->GetArg(0), static_cast<CScriptLine*>(script->GetAt(0))->GetArg(0));
  // The original is deleted here before the copy is read, so a copy that shared a line or a text
  // with it would now be reading freed memory.
  const Loaded original = Describe(script);
  const Loaded copied = Describe(copy);
  EXPECT_EQ(copied.capacity, 4);
  EXPECT_EQ(copied.lines, original.lines);
  EXPECT_EQ(CopyScript(nullptr), nullptr);
}

}  // namespace
