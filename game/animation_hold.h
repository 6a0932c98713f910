// CAnimationHold: a map display's animation switched off while an effect shows, and its flag
// given back on every way out of the effect.
#pragma once

template <typename Display>
class CAnimationHold {
 public:
  explicit CAnimationHold(Display* display) : display_(display), saved_(display ? display->GetAnimate() : 0) {
    if (display_) display_->SetAnimate(0);
  }
  ~CAnimationHold() {
    if (display_) display_->SetAnimate(saved_);
  }
  CAnimationHold(const CAnimationHold&) = delete;
  CAnimationHold& operator=(const CAnimationHold&) = delete;

 private:
  Display* display_;
  int saved_;
};
