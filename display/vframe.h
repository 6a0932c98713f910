// VFrame, one vector frame: an ordered list of typed drawing entities, and the routines that
// free, copy and recolour frames and find their images.
#pragma once
#include <cstdint>

#include "display/vframe_records.h"
#include "framework/vpt_list.h"

class CBArray;

// The (record, entity type) pairs of a frame, from position 1. Entities are only ever
// appended, so they fill the list from position 1 up to the first empty pair. The frame owns
// its records (FreeVFrame frees them); frames are made with new.
class VFrame : public CVPTList {
 public:
  // Appends one entity; nullptr records are refused (record-less types carry VFNoRecord()).
  // 0 when the frame is full.
  int AddEntity(std::int16_t type, void* record);
  int EntityCount() const;
  // The record at pos when its type carries a T; nullptr otherwise, for the marker and outside.
  template <typename T>
  T* Record(int pos) const {
    void* item = GetItem(pos);
    if (!item || item == VFNoRecord() || VFRecordKindOfType(GetType(pos)) != VFRecordKindOf<T>::kind) return nullptr;
    return static_cast<T*>(item);
  }
};

// Every entity's record by its type, then the frame. nullptr does nothing.
void FreeVFrame(VFrame* frame);

struct VFrameFree {
  void operator()(VFrame* frame) const { FreeVFrame(frame); }
};

// A deep copy of source into target, which must have no entities; target gets source's
// capacity. An empty source gives 1 and leaves target as it is. A failed entity leaves the
// entities copied before it in target (its owner frees them). 1/0, with an ERROR line.
int InitByCopyVFrame(const VFrame* source, VFrame* target);

// Every COLOR entity equal to oldColor becomes newColor. 1/0, with an ERROR line.
int ReplaceVFColor(VFrame* frame, const CVFColor* oldColor, const CVFColor* newColor);

// The image of the n-th IMAGE entity (n from 1), or nullptr.
CBArray* GetFrameImage(const VFrame* frame, int n);
