#pragma once
// COM on the thread that owns the windows: accessibility tools ask our windows for
// objects (WM_GETOBJECT), and a thread that serves COM objects initialises COM as a
// single-threaded apartment first. Held for the life of the holder.

#include "platform/win.h"  // first: the program's settings for <windows.h>

#include <objbase.h>

namespace platform {

class ScopedComApartment {
 public:
  ScopedComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  // Every successful initialisation, S_FALSE (already initialised) included, is undone
  // once; a thread already in another kind of apartment (RPC_E_CHANGED_MODE) is left so.
  ~ScopedComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ScopedComApartment(const ScopedComApartment&) = delete;
  ScopedComApartment& operator=(const ScopedComApartment&) = delete;

 private:
  HRESULT result_;
};

}  // namespace platform
