#include "platform/clipboard_watcher.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

// The clipboard is open while this lives, if it could be opened.
class ClipboardSession {
 public:
  explicit ClipboardSession(HWND owner) {
    // Another program may hold it for a moment (the one that just wrote to it): a few
    // brief retries, then nothing.
    constexpr int kAttempts = 4;
    constexpr DWORD kPauseMs = 5;
    for (int attempt = 0; attempt < kAttempts && !open_; ++attempt) {
      if (attempt) Sleep(kPauseMs);
      open_ = OpenClipboard(owner) != FALSE;
    }
  }
  ~ClipboardSession() {
    if (open_) CloseClipboard();
  }
  ClipboardSession(const ClipboardSession&) = delete;
  ClipboardSession& operator=(const ClipboardSession&) = delete;
  bool Open() const { return open_; }

 private:
  bool open_ = false;
};

// The memory of a clipboard handle, locked while this lives. The handle itself belongs
// to the clipboard.
class LockedData {
 public:
  explicit LockedData(HANDLE data)
      : data_(data), bytes_(data ? GlobalSize(data) : 0), memory_(data ? GlobalLock(data) : nullptr) {}
  ~LockedData() {
    if (memory_) GlobalUnlock(data_);
  }
  LockedData(const LockedData&) = delete;
  LockedData& operator=(const LockedData&) = delete;
  const void* Memory() const { return memory_; }
  SIZE_T Bytes() const { return memory_ ? bytes_ : 0; }

 private:
  HANDLE data_;
  SIZE_T bytes_;
  void* memory_;
};

// The DWORD of a format on the open clipboard is 0; one that cannot be read counts as 0.
bool IsZero(UINT format) {
  LockedData flag(GetClipboardData(format));
  if (flag.Bytes() < sizeof(DWORD)) return true;
  return *static_cast<const DWORD*>(flag.Memory()) == 0;
}

}  // namespace

TClipboardWatcher::TClipboardWatcher(HWND owner, std::size_t longestText)
    : owner_(owner),
      longestText_(longestText),
      listening_(AddClipboardFormatListener(owner) != FALSE),
      excludeFormat_(RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing")),
      historyFormat_(RegisterClipboardFormatW(L"CanIncludeInClipboardHistory")),
      cloudFormat_(RegisterClipboardFormatW(L"CanUploadToCloudClipboard")) {}

TClipboardWatcher::~TClipboardWatcher() {
  if (listening_) RemoveClipboardFormatListener(owner_);
}

bool TClipboardWatcher::HandleMessage(UINT message, WPARAM, LPARAM) {
  if (message != WM_CLIPBOARDUPDATE) return false;
  // A burst of changes leaves a queue of these: the clipboard is read once for all of
  // them, as it is now.
  MSG queued;
  while (PeekMessageW(&queued, owner_, WM_CLIPBOARDUPDATE, WM_CLIPBOARDUPDATE, PM_REMOVE)) {
  }
  if (GetClipboardSequenceNumber() == lastSequence_) return true;  // read already
  std::u16string text;
  {
    ClipboardSession clipboard(owner_);
    if (clipboard.Open()) {
      // Taken while the clipboard is open, so it is the number of what is read.
      const DWORD sequence = GetClipboardSequenceNumber();
      if (sequence == lastSequence_) return true;
      lastSequence_ = sequence;
      text = ReadText();
    }
  }
  // Closed before anything else is done, so that no other program waits for it.
  if (onChange) onChange(text);
  return true;
}

std::u16string TClipboardWatcher::ReadText() const {
  if (Withheld()) return {};
  // Only the text's beginning is looked at, however large the text: the units up to
  // its end or one beyond the longest text used.
  LockedData data(GetClipboardData(CF_UNICODETEXT));
  const auto* units = static_cast<const char16_t*>(data.Memory());
  if (!units) return {};
  const std::size_t looked = std::min<std::size_t>(data.Bytes() / sizeof(char16_t), longestText_ + 1);
  const std::size_t length = std::u16string_view(units, looked).find(u'\0');
  if (length == std::u16string_view::npos && looked > longestText_) return {};  // too long
  return std::u16string(units, std::min(length, looked));
}

bool TClipboardWatcher::Withheld() const {
  // One walk through the formats present (each IsClipboardFormatAvailable would be a
  // round trip of its own under Wine).
  for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format)) {
    if (format == excludeFormat_) return true;
    if ((format == historyFormat_ || format == cloudFormat_) && IsZero(format)) return true;
  }
  return false;
}

}  // namespace platform
