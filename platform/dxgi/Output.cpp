#include "dxgi/Output.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "dxgi/Adapter.h"
#include "dxgi/AdapterProperties.h"
#include "win32/Displays.h"

namespace platform {

Output::Output(Adapter& adapter, UINT index) : DxgiObject(&adapter), index_(index) {}

HRESULT Output::GetDesc(DXGI_OUTPUT_DESC* pDesc) {
  PLATFORM_FAULT_POINT("IDXGIOutput::GetDesc");
  if (pDesc == nullptr) return E_INVALIDARG;
  *pDesc = DXGI_OUTPUT_DESC{};
  const std::string name = displayName(index_);
  for (std::size_t at = 0; at < name.size() && at < 31; ++at) {
    pDesc->DeviceName[at] = static_cast<WCHAR>(static_cast<unsigned char>(name[at]));
  }
  pDesc->DesktopCoordinates = displayBounds(index_);
  pDesc->AttachedToDesktop = TRUE;
  pDesc->Rotation = DXGI_MODE_ROTATION_IDENTITY;
  return S_OK;
}

HRESULT Output::GetDisplayModeList(DXGI_FORMAT EnumFormat, UINT Flags, UINT* pNumModes, DXGI_MODE_DESC* pDesc) {
  PLATFORM_FAULT_POINT("IDXGIOutput::GetDisplayModeList");
  if (pNumModes == nullptr) return DXGI_ERROR_INVALID_CALL;
  const UINT knownFlags = DXGI_ENUM_MODES_INTERLACED | DXGI_ENUM_MODES_SCALING;
  if ((Flags & ~knownFlags) != 0) return DXGI_ERROR_INVALID_CALL;
  const std::vector<DXGI_MODE_DESC> modes = displayModes(index_, EnumFormat);
  const UINT available = static_cast<UINT>(modes.size());
  if (pDesc == nullptr) {
    *pNumModes = available;
    return S_OK;
  }
  const UINT filled = std::min(*pNumModes, available);
  std::copy(modes.begin(), modes.begin() + filled, pDesc);
  *pNumModes = filled;
  return filled < available ? DXGI_ERROR_MORE_DATA : S_OK;
}

HRESULT Output::FindClosestMatchingMode(const DXGI_MODE_DESC* pModeToMatch, DXGI_MODE_DESC* pClosestMatch,
                                        IUnknown* pConcernedDevice) {
  PLATFORM_FAULT_POINT("IDXGIOutput::FindClosestMatchingMode");
  if (pModeToMatch == nullptr || pClosestMatch == nullptr) return DXGI_ERROR_INVALID_CALL;
  DXGI_FORMAT format = pModeToMatch->Format;
  if (format == DXGI_FORMAT_UNKNOWN) {
    if (pConcernedDevice == nullptr) return DXGI_ERROR_INVALID_CALL;
    format = DXGI_FORMAT_R8G8B8A8_UNORM;
  }
  const std::vector<DXGI_MODE_DESC> modes = displayModes(index_, format);
  if (modes.empty()) return DXGI_ERROR_NOT_FOUND;
  auto distance = [&](const DXGI_MODE_DESC& mode) {
    long long cost = 0;
    if (pModeToMatch->Width != 0) cost += std::llabs(static_cast<long long>(mode.Width) - pModeToMatch->Width);
    if (pModeToMatch->Height != 0) cost += std::llabs(static_cast<long long>(mode.Height) - pModeToMatch->Height);
    cost *= 1000;
    if (pModeToMatch->RefreshRate.Numerator != 0 && pModeToMatch->RefreshRate.Denominator != 0 &&
        mode.RefreshRate.Denominator != 0) {
      const double wanted = double(pModeToMatch->RefreshRate.Numerator) / pModeToMatch->RefreshRate.Denominator;
      const double rate = double(mode.RefreshRate.Numerator) / mode.RefreshRate.Denominator;
      cost += static_cast<long long>(std::abs(wanted - rate) * 10.0);
    }
    return cost;
  };
  *pClosestMatch = *std::min_element(modes.begin(), modes.end(), [&](const DXGI_MODE_DESC& a, const DXGI_MODE_DESC& b) {
    return distance(a) < distance(b);
  });
  return S_OK;
}

HRESULT Output::WaitForVBlank() {
  PLATFORM_FAULT_POINT("IDXGIOutput::WaitForVBlank");
  // No vertical blank reaches us through SDL; wait to the next boundary of the output's
  // refresh period on the steady clock.
  const auto period = std::chrono::nanoseconds(1000000000LL / refreshRate(index_));
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::this_thread::sleep_for(period - now % period);
  return S_OK;
}

HRESULT Output::TakeOwnership(IUnknown* pDevice, BOOL) {
  PLATFORM_FAULT_POINT("IDXGIOutput::TakeOwnership");
  return pDevice == nullptr ? DXGI_ERROR_INVALID_CALL : S_OK;
}

void Output::ReleaseOwnership() {}

HRESULT Output::GetGammaControlCapabilities(DXGI_GAMMA_CONTROL_CAPABILITIES* pGammaCaps) {
  PLATFORM_FAULT_POINT("IDXGIOutput::GetGammaControlCapabilities");
  if (pGammaCaps == nullptr) return E_INVALIDARG;
  return DXGI_ERROR_NOT_CURRENTLY_AVAILABLE;
}

HRESULT Output::SetGammaControl(const DXGI_GAMMA_CONTROL* pArray) {
  PLATFORM_FAULT_POINT("IDXGIOutput::SetGammaControl");
  return pArray == nullptr ? E_INVALIDARG : DXGI_ERROR_NOT_CURRENTLY_AVAILABLE;
}

HRESULT Output::GetGammaControl(DXGI_GAMMA_CONTROL* pArray) {
  PLATFORM_FAULT_POINT("IDXGIOutput::GetGammaControl");
  return pArray == nullptr ? E_INVALIDARG : DXGI_ERROR_NOT_CURRENTLY_AVAILABLE;
}

HRESULT Output::SetDisplaySurface(IDXGISurface*) {
  PLATFORM_FAULT_POINT("IDXGIOutput::SetDisplaySurface");
  return DXGI_ERROR_NOT_CURRENTLY_AVAILABLE;
}

HRESULT Output::GetDisplaySurfaceData(IDXGISurface*) {
  PLATFORM_FAULT_POINT("IDXGIOutput::GetDisplaySurfaceData");
  return DXGI_ERROR_NOT_CURRENTLY_AVAILABLE;
}

HRESULT Output::GetFrameStatistics(DXGI_FRAME_STATISTICS* pStats) {
  PLATFORM_FAULT_POINT("IDXGIOutput::GetFrameStatistics");
  if (pStats == nullptr) return E_INVALIDARG;
  return DXGI_ERROR_NOT_CURRENTLY_AVAILABLE;
}

}  // namespace platform
