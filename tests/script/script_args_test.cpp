// The argument cursor of the definition commands.
#include "script/script_args.h"

#include <gtest/gtest.h>

#include "data/script_line.h"
#include "support/console_fixture.h"

namespace {

// Moves an argument cursor along a line of three arguments and checks that it advances with each
// read, reports an underrun at the end, and changes nothing when called without a name, an out
// place or a count.
class ScriptArgsTest : public ConsoleTest {};

TEST_F(ScriptArgsTest, ReadsOnUntilTheArgumentsRunOut) {
  CScriptLine line;
  ASSERT_EQ(line.InitArgs(3), 1);
  line.SetArgCopy(0, "-HP");
  line.SetArgCopy(1, "12abc");
  line.SetArgCopy(2, "-NAME");
  std::int32_t index = 0;  // on -HP
  CScriptArgs args;
  // The cursor works on the caller's own index, which is why the test can watch its place there
  // and later set it back to 0.
  ASSERT_EQ(args.Init("CreateCreatureDef", line.GetArgCount(), &line, &index), 1);

  EXPECT_EQ(args.Check("-HP", 1), 1);
  EXPECT_EQ(args.NextIntUnchecked(), 12);
  EXPECT_EQ(index, 1);
  const char* text = nullptr;
  EXPECT_EQ(args.NextText("-HP", &text), 1);
  EXPECT_STREQ(text, "-NAME");
  // The index is now 2, the last of three places, so there is no place 3 to read.
  EXPECT_EQ(args.Check("-NAME", 1), 0);
  std::int32_t value = 5;
  EXPECT_EQ(args.NextInt("-NAME", &value), 0);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(AllText(),
            "SCRIPT ERROR (CreateCreatureDef -NAME): Argument underrun\n"
            "SCRIPT ERROR (CreateCreatureDef -NAME): Argument underrun\n");

  // Without an option name, an out place or a count: 0 and nothing printed.
  index = 0;
  EXPECT_EQ(args.NextText(nullptr, &text), 0);
  EXPECT_EQ(args.NextText("-X", nullptr), 0);
  EXPECT_EQ(args.Check("-X", 0), 0);
  EXPECT_EQ(args.Check(nullptr, 1), 0);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(AllText(),
            "SCRIPT ERROR (CreateCreatureDef -NAME): Argument underrun\n"
            "SCRIPT ERROR (CreateCreatureDef -NAME): Argument underrun\n");
}

}  // namespace
