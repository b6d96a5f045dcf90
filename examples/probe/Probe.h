// What every check works with: the device, the report it writes to, the shaders made from
// the probe's effect, the render target it draws into and the drawings it shares.
#pragma once

#include <d3d10.h>

#include "Canvas.h"
#include "Painter.h"
#include "ProbeEffect.h"
#include "Report.h"
#include "Scenes.h"

struct Probe {
  ID3D10Device* device;
  Report& report;
  const ProbeEffect& effect;
  const Painter& painter;
  Canvas& canvas;
  const Scenes& scenes;
};
