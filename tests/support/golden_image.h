// Golden images: a bottom-up 4-byte image (the engine's array-file form) compared byte for
// byte with its fixture. KELVO_UPDATE_GOLDEN=1 writes the fixture anew first. A mismatch
// leaves name-expected.png, name-actual.png and name-diff.png (differing pixels in red) in
// $KELVO_GOLDEN_OUT, else /tmp/kelvo-golden, and names them in the failure.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

class CBArray;

// skip(x, y) (rows from the top) leaves a pixel out of the comparison.
::testing::AssertionResult MatchesGolden(const CBArray& shown, const std::string& goldenPath, const std::string& name,
                                         const std::function<bool(int, int)>& skip = nullptr);
