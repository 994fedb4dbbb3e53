#pragma once
// A push button.

#include <functional>

#include "platform/control.h"

namespace platform {

class TButton : public TControl {
 public:
  TButton(TForm& parent, const ControlArgs& args);

  std::function<void()> onClick;

  void HandleCommand(WORD code) override {
    if (code == BN_CLICKED && onClick) onClick();
  }
};

}  // namespace platform
