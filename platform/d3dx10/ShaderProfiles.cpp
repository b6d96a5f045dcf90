// The shader profiles a device runs: every device of the layer is a Direct3D 10.0 device.
#include <d3d10.h>

extern "C" LPCSTR WINAPI D3D10GetVertexShaderProfile(ID3D10Device* pDevice) {
  return pDevice != nullptr ? "vs_4_0" : nullptr;
}

extern "C" LPCSTR WINAPI D3D10GetPixelShaderProfile(ID3D10Device* pDevice) {
  return pDevice != nullptr ? "ps_4_0" : nullptr;
}

extern "C" LPCSTR WINAPI D3D10GetGeometryShaderProfile(ID3D10Device* pDevice) {
  return pDevice != nullptr ? "gs_4_0" : nullptr;
}
