// A loader's out-parameter (T**) that hands what the loader made, success or not, to an
// owner at the end of the call's full expression: LoadTable(Into(owner), ...).
#pragma once
#include <memory>

template <typename T, typename D>
class OutPtr {
 public:
  explicit OutPtr(std::unique_ptr<T, D>& owner) : owner_(owner) {}
  OutPtr(const OutPtr&) = delete;
  OutPtr& operator=(const OutPtr&) = delete;
  ~OutPtr() { owner_.reset(raw_); }
  operator T**() { return &raw_; }

 private:
  std::unique_ptr<T, D>& owner_;
  T* raw_ = nullptr;
};

template <typename T, typename D>
OutPtr<T, D> Into(std::unique_ptr<T, D>& owner) {
  return OutPtr<T, D>(owner);
}
