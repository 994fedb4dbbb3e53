/*
 * Registers the timer with its owner form on construction, and on destruction stops it and then
 * unregisters it. SetEnabled sets or kills the owner window's timer, whose id is this object's
 * address.
 */
#include "platform/timer.h"

#include "platform/form.h"

namespace platform {

TTimer::TTimer(TForm& owner, UINT intervalMs) : owner_(owner), interval_(intervalMs) { owner_.AddTimer(*this); }

TTimer::~TTimer() {
  SetEnabled(false);
  owner_.RemoveTimer(*this);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  if (enabled) {
    if (!SetTimer(owner_.Handle(), Id(), interval_, nullptr)) throw Error(u"Not enough timers available");
  } else {
    KillTimer(owner_.Handle(), Id());
  }
  enabled_ = enabled;
}

}  // namespace platform
