#pragma once
// A repeating window timer owned by a form. Enabling a running timer changes nothing
// (its period is not restarted).

#include <functional>

#include "platform/win.h"

namespace platform {

class TForm;

class TTimer {
 public:
  TTimer(TForm& owner, UINT intervalMs);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  // Raises "Not enough timers available" when the system has no timer left.
  void SetEnabled(bool enabled);
  UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(this); }

  std::function<void()> onTimer;

 private:
  TForm& owner_;
  UINT interval_;
  bool enabled_ = false;
};

}  // namespace platform
