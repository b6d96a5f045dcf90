// What the canvas shows, read back: its pixels, top row first.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Colour.h"

class Pixels {
 public:
  Colour at(UINT x, UINT y) const;
  // How many pixels are not the clear colour, transparent black.
  UINT drawn() const;
  // The first of `expected` pixels that does not match its colour, or empty.
  struct Expected {
    UINT x, y;
    Colour colour;
  };
  std::string firstMismatch(const std::vector<Expected>& expected) const;

 private:
  friend class Canvas;
  std::vector<BYTE> texels_;
};
