#pragma once
// Watches the clipboard for its owner window while it lives (a clipboard format
// listener) and reads the text of each change, and nothing else: only Unicode text,
// only when it changes, never more than it needs, and never a change whose maker asks
// for it not to be watched. Never writes to the clipboard.

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/win.h"

namespace platform {

class TClipboardWatcher {
 public:
  // Texts longer than `longestText` UTF-16 units count as no text.
  TClipboardWatcher(HWND owner, std::size_t longestText);
  ~TClipboardWatcher();
  TClipboardWatcher(const TClipboardWatcher&) = delete;
  TClipboardWatcher& operator=(const TClipboardWatcher&) = delete;

  // A change of the clipboard, with its text, valid during the call. The text is empty
  // when the change brought none to use: no text (an image, files), an empty or too
  // long one, one withheld from watchers, or a clipboard held by another program
  // longer than a few brief retries.
  std::function<void(std::u16string_view text)> onChange;

  // Messages of the owner window the watcher answers; true when it was one of them.
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  // The text on the open clipboard, empty for none to use.
  std::u16string ReadText() const;
  bool Withheld() const;

  HWND owner_;  // not owned
  std::size_t longestText_;
  bool listening_;
  DWORD lastSequence_ = 0;  // the clipboard's change last read
  // The formats with which a program (a password manager) asks not to be watched.
  UINT excludeFormat_;
  UINT historyFormat_;
  UINT cloudFormat_;
};

}  // namespace platform
