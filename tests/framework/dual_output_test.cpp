/*
 * Checks an output that sends the same lines to a console display and to a text file, where either
 * side may be absent. A test attaches the display, the file or both, prints, and has the file
 * closed before reading it back. Print ends its line by itself.
 */
#include "framework/dual_output.h"

#include <gtest/gtest.h>

#include <string>

#include "support/console_fixture.h"

namespace {

using DualOutputTest = ConsoleTest;

TEST_F(DualOutputTest, WritesToDisplayAndFile) {
  CDualOutput out;
  out.SetDisplay(display);
  ASSERT_EQ(out.OpenFile("help.txt"), 1);
  EXPECT_EQ(out.Print("Key %c: %s", 'M', "map"), 1);
  out.NewLine();
  out.Print("%s", std::string(100, 'w').c_str());  // wraps on the display only
  out.DisplayNewLine();
  out.FileNewLine();
  out.FileNewLine();
  EXPECT_EQ(out.Print(nullptr), 0);
  out.CloseFile();
  // NewLine gives the empty line after the map line; the line end of the w's and the two
  // FileNewLine calls give the last three.
  EXPECT_EQ(ReadTextFile("help.txt"), "Key M: map\n\n" + std::string(100, 'w') + "\n\n\n");
  EXPECT_TRUE(ShowsLine("Key M: map"));
  EXPECT_TRUE(ShowsLine(std::string(80, 'w')));
  EXPECT_TRUE(ShowsLine(std::string(20, 'w')));
}

TEST_F(DualOutputTest, EitherSideAlone) {
  CDualOutput fileOnly;
  ASSERT_EQ(fileOnly.OpenFile("only.txt"), 1);
  EXPECT_EQ(fileOnly.Print("line"), 1);
  ASSERT_EQ(fileOnly.OpenFile("second.txt"), 1);  // closes the first
  fileOnly.Print("other");
  fileOnly.CloseFile();
  EXPECT_EQ(ReadTextFile("only.txt"), "line\n");
  EXPECT_EQ(ReadTextFile("second.txt"), "other\n");
  EXPECT_EQ(AllText(), "");

  CDualOutput displayOnly;
  displayOnly.SetDisplay(display);
  EXPECT_EQ(displayOnly.Print("shown"), 1);
  EXPECT_EQ(displayOnly.OpenFile(""), 0);
  EXPECT_EQ(AllText(), "shown\n");
}

TEST_F(DualOutputTest, FileIsClosedWithTheObject) {
  {
    // The inner scope ends the object without CloseFile, so its destructor has to get the text to
    // disk.
    CDualOutput out;
    ASSERT_EQ(out.OpenFile("Export.txt"), 1);
    out.Print("kept");
  }
  EXPECT_EQ(ReadTextFile("Export.txt"), "kept\n");
}

}  // namespace
