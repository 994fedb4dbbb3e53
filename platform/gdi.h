/*
 * Each class takes a GDI resource in its constructor and gives it back in its destructor, so an
 * early return or an exception cannot leak it. Only ScopedGdiObject can be moved; the rest are
 * tied to one scope.
 */
#pragma once
// Scoped owners of GDI objects and device contexts.

#include <utility>

#include "platform/win.h"

namespace platform {

template <class Handle>
class ScopedGdiObject {
 public:
  ScopedGdiObject() = default;
  explicit ScopedGdiObject(Handle h) : handle_(h) {}
  // The source is left null, so only one owner ever deletes the handle.
  ScopedGdiObject(ScopedGdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ScopedGdiObject& operator=(ScopedGdiObject&& other) noexcept {
    // Swapping hands the old handle to `other`, which deletes it when it is destroyed.
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~ScopedGdiObject() {
    if (handle_) DeleteObject(handle_);
  }
  Handle Get() const { return handle_; }

 private:
  Handle handle_ = nullptr;
};

using ScopedFont = ScopedGdiObject<HFONT>;
using ScopedBrush = ScopedGdiObject<HBRUSH>;
using ScopedBitmap = ScopedGdiObject<HBITMAP>;

class ScopedGetDC {
 public:
  explicit ScopedGetDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  // The DC goes back to the same window it was taken from.
  ~ScopedGetDC() { ReleaseDC(window_, dc_); }
  ScopedGetDC(const ScopedGetDC&) = delete;
  ScopedGetDC& operator=(const ScopedGetDC&) = delete;
  operator HDC() const { return dc_; }

 private:
  HWND window_;  // not owned
  HDC dc_;
};

class ScopedMemoryDC {
 public:
  explicit ScopedMemoryDC(HDC like) : dc_(CreateCompatibleDC(like)) {}
  ~ScopedMemoryDC() { DeleteDC(dc_); }
  ScopedMemoryDC(const ScopedMemoryDC&) = delete;
  ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};

class ScopedSelectObject {
 public:
  // Declare this after the owner of `object`, so the old object is selected back before the new
  // one is deleted.
  ScopedSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelectObject() { SelectObject(dc_, previous_); }
  ScopedSelectObject(const ScopedSelectObject&) = delete;
  ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

 private:
  HDC dc_;             // not owned
  HGDIOBJ previous_;   // not owned
};

// Sets a device context's text alignment for a scope.
class ScopedTextAlign {
 public:
  ScopedTextAlign(HDC dc, UINT align) : dc_(dc), previous_(SetTextAlign(dc, align)) {}
  ~ScopedTextAlign() { SetTextAlign(dc_, previous_); }
  ScopedTextAlign(const ScopedTextAlign&) = delete;
  ScopedTextAlign& operator=(const ScopedTextAlign&) = delete;

 private:
  HDC dc_;  // not owned
  UINT previous_;
};

}  // namespace platform
