// Which keys are held, by Windows virtual-key code (0 to 255). Codes beyond the table are
// never pressed: pressing or releasing one does nothing.
#pragma once

class KeyboardState {
 public:
  KeyboardState();
  ~KeyboardState();
  KeyboardState(const KeyboardState&) = delete;
  KeyboardState& operator=(const KeyboardState&) = delete;

  void reset();
  void pressKey(unsigned int key);
  void releaseKey(unsigned int key);
  bool isPressed(unsigned int key) const;

 private:
  static const unsigned int keyCount = 256;

  bool keys_[keyCount];
};
