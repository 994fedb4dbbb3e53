#pragma once
// A radio button. Buttons on the same form form one group: checking one clears the
// others. onClick runs only when the user selects a button that was not selected.

#include <functional>

#include "platform/control.h"

namespace platform {

class TRadioButton : public TControl {
 public:
  TRadioButton(TForm& parent, const ControlArgs& args, bool firstOfGroup);

  bool Checked() const;
  // Sets the check by code; raises no click.
  void SetChecked(bool checked);
  // What the user's click does, whether the window is shown or not: checks the button
  // (clearing the group's others) and, when it was not checked, raises onClick.
  void Click();

  std::function<void()> onClick;

  void HandleCommand(WORD code) override;

 private:
  bool wasChecked_ = false;
};

}  // namespace platform
