// What the GL driver says of itself, asked on a hidden window and context of its own, as
// DXGI's adapter description reports it.
#pragma once

#include <string>

#include <windows.h>

namespace platform {

struct RendererIdentity {
  std::string name;                 // GL_RENDERER, UTF-8
  SIZE_T dedicatedVideoMemory = 0;  // 0 where it shares system memory or says nothing
  UINT vendorId = 0;                // 0 where the driver does not say
  UINT deviceId = 0;
};

// False when no GL context can be made to ask. The context current
// before stays current.
bool probeRenderer(RendererIdentity& identity);

}  // namespace platform
