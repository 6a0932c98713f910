// An owning pointer whose deleter is the record's own free routine: an owner's members free
// in the reverse of their declaration order, so the order is written once, where they are
// declared, and no destructor frees by hand.
#pragma once
#include <memory>

template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* record) const {
    Free(record);
  }
};

template <typename T, auto Free>
using OwnedBy = std::unique_ptr<T, FreeWith<Free>>;
