// The typeless groups with a depth member, as the depth texture tests go through them: the
// member a depth-stencil view takes and the one a shader-resource view samples the depth
// through.
#pragma once

#include <dxgiformat.h>
#include <windows.h>

namespace graphics_test {

struct DepthFamily {
  DXGI_FORMAT typeless;
  DXGI_FORMAT depth;
  DXGI_FORMAT sampled;
  UINT texelBytes;
};

inline constexpr DepthFamily depthFamilies[] = {
    {DXGI_FORMAT_R24G8_TYPELESS, DXGI_FORMAT_D24_UNORM_S8_UINT, DXGI_FORMAT_R24_UNORM_X8_TYPELESS, 4},
    {DXGI_FORMAT_R32_TYPELESS, DXGI_FORMAT_D32_FLOAT, DXGI_FORMAT_R32_FLOAT, 4},
    {DXGI_FORMAT_R16_TYPELESS, DXGI_FORMAT_D16_UNORM, DXGI_FORMAT_R16_UNORM, 2},
    {DXGI_FORMAT_R32G8X24_TYPELESS, DXGI_FORMAT_D32_FLOAT_S8X24_UINT, DXGI_FORMAT_R32_FLOAT_X8X24_TYPELESS, 8},
};

}  // namespace graphics_test
