// Formats from data files: which texts may take the program's values, and what a text that
// may not prints.
#include "framework/data_format.h"

#include <gtest/gtest.h>

namespace {

TEST(DataFormatTest, OnlyTheOfferedConversionsInOrderMakeAFormat) {
  const DataFormatValue values[] = {{0, "Torch"}, {4, nullptr}, {1, nullptr}};
  struct Case {
    const char* format;
    bool fits;
    const char* printed;
  } cases[] = {
      {"Buy %s for %d gold (%d a lot)? ", true, "Buy Torch for 4 gold (1 a lot)? "},
      {"Buy %s? ", true, "Buy Torch? "},  // fewer values than offered
      {"100%% %s", true, "100% Torch"},
      {"plain", true, "plain"},
      {"%d %s", false, "%d %s"},  // out of order: printed as it stands
      {"%s %d %d %d", false, "%s %d %d %d"},  // more than offered
      {"%s %x", false, "%s %x"},
      {"%5d", false, "%5d"},
      {"%n%s", false, "%n%s"},
      {"ends in %", false, "ends in %"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFormatFits(c.format, "sdd"), c.fits) << c.format;
    EXPECT_EQ(FormatDataText(c.format, "sdd", values), c.printed) << c.format;
  }
  EXPECT_FALSE(DataFormatFits(nullptr, "d"));
  EXPECT_EQ(FormatDataText(nullptr, "d", values), "");
  const DataFormatValue missing[] = {{0, nullptr}};
  EXPECT_EQ(FormatDataText("[%s]", "s", missing), "[]");
}

}  // namespace
