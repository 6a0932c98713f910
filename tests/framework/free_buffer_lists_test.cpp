// The leak checker fails these tests when a record or its data is left behind.
#include "framework/free_buffer_lists.h"

#include <gtest/gtest.h>

#include "framework/data_buffer.h"
#include "framework/vp_list.h"
#include "framework/vpi_list.h"

namespace {

CDataBuffer* MakeBuffer(int count) {
  auto* buffer = new CDataBuffer;
  buffer->Init(count, 4);
  return buffer;
}

TEST(FreeBufferListsTest, FreeEveryRecordAndTheList) {
  auto* list = new CVPList;
  ASSERT_EQ(list->Init(3), 1);
  list->SetAt(1, MakeBuffer(2));
  list->SetAt(3, MakeBuffer(5));
  FreeBufferList(list);

  auto* table = new CVPIList;
  ASSERT_EQ(table->Init(3, 1), 1);
  table->SetAt(0, 4, MakeBuffer(1));
  table->Add(7, MakeBuffer(3));
  FreeBufferIList(table);

  FreeBufferList(nullptr);
  FreeBufferIList(nullptr);
}

}  // namespace
