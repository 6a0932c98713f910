/*
 * Checks the injected faults: a site armed with n fails its nth pass once, and passes are counted
 * whether the site is armed or not. HitFault does both, counting the pass and telling whether it
 * fails. Arms and counts outlive a test, so the fixture resets them after each one.
 */
#include "platform/faults.h"

#include <gtest/gtest.h>

namespace {

class FaultsTest : public ::testing::Test {
 protected:
  void TearDown() override { plat::ResetFaults(); }
};

TEST_F(FaultsTest, TheArmedPassFailsOnceAndEveryPassIsCounted) {
  using plat::FaultSite;
  plat::ArmFault(FaultSite::kFileRename, 3);
  int failed[5] = {};
  // Armed with 3, so the third pass, index 2, fails and the two after it succeed again.
  for (int& f : failed) f = plat::HitFault(FaultSite::kFileRename);
  EXPECT_EQ(failed[0] + failed[1] + failed[3] + failed[4], 0);
  EXPECT_EQ(failed[2], 1);
  EXPECT_EQ(plat::FaultFired(FaultSite::kFileRename), 1);
  EXPECT_EQ(plat::FaultPasses(FaultSite::kFileRename), 5);
  // Other sites are untouched; a file-system site counts as a step, another does not.
  EXPECT_EQ(plat::FaultFired(FaultSite::kFileCopy), 0);
  EXPECT_EQ(plat::FaultPasses(FaultSite::kFileStep), 5);
  EXPECT_EQ(plat::HitFault(FaultSite::kPartyRemoveSlot), 0);
  EXPECT_EQ(plat::FaultPasses(FaultSite::kFileStep), 5);
}

TEST_F(FaultsTest, AFileStepFaultFailsTheNthStepOfAnyKind) {
  using plat::FaultSite;
  plat::ArmFault(FaultSite::kFileStep, 2);
  EXPECT_EQ(plat::HitFault(FaultSite::kDirCreate), 0);
  // The first write but the second step, as the directory before it counted too.
  EXPECT_EQ(plat::HitFault(FaultSite::kFileWrite), 1);
  EXPECT_EQ(plat::HitFault(FaultSite::kFileWrite), 0);
  EXPECT_EQ(plat::FaultFired(FaultSite::kFileWrite), 0) << "the write site itself was not armed";
  EXPECT_EQ(plat::FaultFired(FaultSite::kFileStep), 1);
}

TEST_F(FaultsTest, ZeroDisarmsAndResetClearsEverything) {
  using plat::FaultSite;
  plat::ArmFault(FaultSite::kFileCopy, 1);
  plat::ArmFault(FaultSite::kFileCopy, 0);
  EXPECT_EQ(plat::HitFault(FaultSite::kFileCopy), 0);
  plat::ArmFault(FaultSite::kFileDelete, 2);
  // Uses up the first of two passes: without the reset the next one would fail.
  plat::HitFault(FaultSite::kFileDelete);
  plat::ResetFaults();
  EXPECT_EQ(plat::HitFault(FaultSite::kFileDelete), 0);
  // 1 and not 2, because the reset also cleared the count.
  EXPECT_EQ(plat::FaultPasses(FaultSite::kFileDelete), 1);
  EXPECT_EQ(plat::FaultPasses(FaultSite::kFileStep), 1);
}

TEST_F(FaultsTest, AStopEndsTheProcessAtItsPass) {
  // The statement runs in a child process, so neither the stop nor the arming reaches this one.
  EXPECT_EXIT(
      {
        plat::ArmFault(plat::FaultSite::kPartyRemovePlace, 2, plat::FaultAction::kStop);
        plat::HitFault(plat::FaultSite::kPartyRemovePlace);
        std::fputs("first pass\n", stderr);
        plat::HitFault(plat::FaultSite::kPartyRemovePlace);
        std::fputs("not reached\n", stderr);
      },
      ::testing::ExitedWithCode(plat::kFaultStopStatus), "^first pass\n$");
}

}  // namespace
