/*
 * Window messages set and clear these flags and the frame loop polls them; each range test
 * precedes the array access, so a large code indexes nothing.
 */
#include "app/KeyboardState.h"

// The table holds no defined values until reset() runs.
KeyboardState::KeyboardState() {}

KeyboardState::~KeyboardState() {}

void KeyboardState::reset() {
  for (unsigned int key = 0; key < keyCount; ++key) keys_[key] = false;
}

void KeyboardState::pressKey(unsigned int key) {
  if (key < keyCount) keys_[key] = true;
}

void KeyboardState::releaseKey(unsigned int key) {
  if (key < keyCount) keys_[key] = false;
}

bool KeyboardState::isPressed(unsigned int key) const { return key < keyCount && keys_[key]; }
