// The D3DX10 core entry points: devices, sprites, fonts and meshes.
#include <d3dx10core.h>
#include <d3dx10mesh.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/Utf8.h"
#include "d3dx10/font/Font.h"
#include "d3dx10/mesh/Mesh.h"
#include "d3dx10/sprite/Sprite.h"

namespace {

// The A description with its face name widened, read no further than its array.
D3DX10_FONT_DESCW widened(const D3DX10_FONT_DESCA& desc) {
  D3DX10_FONT_DESCW wide{};
  std::memcpy(&wide, &desc, offsetof(D3DX10_FONT_DESCA, FaceName));
  const std::size_t length = std::find(desc.FaceName, desc.FaceName + LF_FACESIZE, '\0') - desc.FaceName;
  const std::wstring name = platform::fromUtf8(std::string(desc.FaceName, length));
  const std::size_t kept = std::min<std::size_t>(name.size(), LF_FACESIZE - 1);
  std::copy_n(name.begin(), kept, wide.FaceName);
  return wide;
}

template <typename Desc, typename Char>
Desc fontDesc(INT Height, UINT Width, UINT Weight, UINT MipLevels, BOOL Italic, UINT CharSet, UINT OutputPrecision,
              UINT Quality, UINT PitchAndFamily, const Char* pFaceName) {
  Desc desc{Height, Width, Weight, MipLevels, Italic, BYTE(CharSet), BYTE(OutputPrecision), BYTE(Quality),
            BYTE(PitchAndFamily), {}};
  for (std::size_t at = 0; pFaceName != nullptr && at + 1 < LF_FACESIZE && pFaceName[at] != 0; ++at)
    desc.FaceName[at] = pFaceName[at];
  return desc;
}

}  // namespace

HRESULT WINAPI D3DX10CreateDevice(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType, HMODULE Software, UINT Flags,
                                  ID3D10Device** ppDevice) {
  return D3D10CreateDevice(pAdapter, DriverType, Software, Flags, D3D10_SDK_VERSION, ppDevice);
}

HRESULT WINAPI D3DX10CreateDeviceAndSwapChain(IDXGIAdapter* pAdapter, D3D10_DRIVER_TYPE DriverType, HMODULE Software,
                                              UINT Flags, DXGI_SWAP_CHAIN_DESC* pSwapChainDesc,
                                              IDXGISwapChain** ppSwapChain, ID3D10Device** ppDevice) {
  return D3D10CreateDeviceAndSwapChain(pAdapter, DriverType, Software, Flags, D3D10_SDK_VERSION, pSwapChainDesc,
                                       ppSwapChain, ppDevice);
}

HRESULT WINAPI D3DX10CreateSprite(ID3D10Device* pDevice, UINT cDeviceBufferSize, LPD3DX10SPRITE* ppSprite) {
  return platform::Sprite::create(pDevice, cDeviceBufferSize, ppSprite);
}

HRESULT WINAPI D3DX10CreateFontIndirectW(ID3D10Device* pDevice, CONST D3DX10_FONT_DESCW* pDesc, LPD3DX10FONT* ppFont) {
  if (pDesc == nullptr) {
    if (ppFont != nullptr) *ppFont = nullptr;
    return D3DERR_INVALIDCALL;
  }
  return platform::Font::create(pDevice, *pDesc, ppFont);
}

HRESULT WINAPI D3DX10CreateFontIndirectA(ID3D10Device* pDevice, CONST D3DX10_FONT_DESCA* pDesc, LPD3DX10FONT* ppFont) {
  if (pDesc == nullptr) return D3DX10CreateFontIndirectW(pDevice, nullptr, ppFont);
  const D3DX10_FONT_DESCW desc = widened(*pDesc);
  return D3DX10CreateFontIndirectW(pDevice, &desc, ppFont);
}

HRESULT WINAPI D3DX10CreateFontW(ID3D10Device* pDevice, INT Height, UINT Width, UINT Weight, UINT MipLevels,
                                 BOOL Italic, UINT CharSet, UINT OutputPrecision, UINT Quality, UINT PitchAndFamily,
                                 LPCWSTR pFaceName, LPD3DX10FONT* ppFont) {
  const auto desc = fontDesc<D3DX10_FONT_DESCW>(Height, Width, Weight, MipLevels, Italic, CharSet, OutputPrecision,
                                                Quality, PitchAndFamily, pFaceName);
  return D3DX10CreateFontIndirectW(pDevice, &desc, ppFont);
}

HRESULT WINAPI D3DX10CreateFontA(ID3D10Device* pDevice, INT Height, UINT Width, UINT Weight, UINT MipLevels,
                                 BOOL Italic, UINT CharSet, UINT OutputPrecision, UINT Quality, UINT PitchAndFamily,
                                 LPCSTR pFaceName, LPD3DX10FONT* ppFont) {
  const auto desc = fontDesc<D3DX10_FONT_DESCA>(Height, Width, Weight, MipLevels, Italic, CharSet, OutputPrecision,
                                                Quality, PitchAndFamily, pFaceName);
  return D3DX10CreateFontIndirectA(pDevice, &desc, ppFont);
}

HRESULT WINAPI D3DX10CreateMesh(ID3D10Device* pDevice, CONST D3D10_INPUT_ELEMENT_DESC* pDeclaration, UINT DeclCount,
                                LPCSTR pPositionSemantic, UINT VertexCount, UINT FaceCount, UINT Options,
                                ID3DX10Mesh** ppMesh) {
  return platform::Mesh::create(pDevice, pDeclaration, DeclCount, pPositionSemantic, VertexCount, FaceCount, Options,
                                ppMesh);
}
