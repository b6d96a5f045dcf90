// Clears the device's state when it goes. Declared after the objects a check binds, it goes
// before them: the device does not hold a reference to what is bound, so a program unbinds an
// object before it releases it.
#pragma once

#include <d3d10.h>

class StateReset {
 public:
  explicit StateReset(ID3D10Device* device) : device_(device) {}
  ~StateReset() { device_->ClearState(); }
  StateReset(const StateReset&) = delete;
  StateReset& operator=(const StateReset&) = delete;

 private:
  ID3D10Device* device_;
};
