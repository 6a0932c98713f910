/*
 * Pins down the values of a freshly made CGMapData, the state a map has before its file sets
 * anything: -1 for food, null for the border text and 0 for the rest.
 */
#include "data/map_data.h"

#include <gtest/gtest.h>

#include <iterator>

#include "framework/text_utils.h"

namespace {

TEST(MapDataTest, EverythingIsZeroButTheFoodRate) {
  CGMapData data;
  // Food is checked apart from the array because -1, not 0, is its unset value.
  EXPECT_EQ(data.food, -1);

  // Every other field, in declaration order.
  const int zeros[] = {data.flags,       data.darkness,      data.wind,          data.encTable,
                       data.egTable,     data.triggerList,   data.startScript,   data.exitScript,
                       data.turnScript,  data.aiMoveType,    data.aiAttackType,  data.aiAttackMapVehicle,
                       data.rangedAttack, data.noViewMap,    data.noRepGroup,    data.rangedRetreat,
                       data.security,    data.zmFloor,       data.zmWall,        data.zmValue,
                       data.zmStartScript, data.upEntryType, data.upMap,         data.downEntryType,
                       data.downMap,     data.exitMap,       data.exitX,         data.exitY,
                       data.exitObj,     data.saveAllowed,   data.group,         data.memBuffer,
                       data.fileBuffer,  data.cellBuffering, data.encCount,      data.creatureTurn,
                       data.reputation,  data.hostile,       data.postTrigger};
  // A failure prints only the index, so the array has to stay in declaration order for it to lead
  // to the field: 0 is flags, 3 is encTable.
  for (int i = 0; i < static_cast<int>(std::size(zeros)); ++i) EXPECT_EQ(zeros[i], 0) << "field " << i;
  EXPECT_EQ(data.borderStart, nullptr);

  data.borderStart = AllocString("12 4 N");  // owned: the leak checker fails the test if it stays
}

}  // namespace
