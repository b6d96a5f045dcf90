#include "dxgi/AdapterProperties.h"

#include <algorithm>
#include <cstdint>

#include "dxgi/DisplayFormats.h"
#include "win32/Displays.h"
#include "win32/RendererIdentity.h"

namespace platform {
namespace {

// UTF-8 as the driver names itself, as WCHARs, cut to 127 characters.
void widen(const char* text, std::array<WCHAR, 128>& wide) {
  wide.fill(L'\0');
  std::size_t out = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  while (*bytes != 0 && out < wide.size() - 1) {
    std::uint32_t code = *bytes++;
    int continuation = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
    if (continuation > 0) code &= 0x3Fu >> continuation;
    for (; continuation > 0 && (*bytes & 0xC0) == 0x80; --continuation) code = (code << 6) | (*bytes++ & 0x3F);
    wide[out++] = static_cast<WCHAR>(code);
  }
}

bool probe(AdapterProperties& properties) {
  RendererIdentity identity;
  if (!probeRenderer(identity)) return false;
  widen(identity.name.c_str(), properties.description);
  properties.dedicatedVideoMemory = identity.dedicatedVideoMemory;
  properties.vendorId = identity.vendorId;
  properties.deviceId = identity.deviceId;
  return true;
}

// A display that does not say its rate (Xvfb) is paced, and so reported, at 60 Hz.
int knownRate(int hertz) { return hertz > 0 ? hertz : 60; }

}  // namespace

AdapterOverrides& adapterOverrides() {
  static AdapterOverrides overrides;
  return overrides;
}

bool adapterProperties(AdapterProperties& properties) {
  if (adapterOverrides().adapter) {
    properties = *adapterOverrides().adapter;
    return true;
  }
  static AdapterProperties probed;
  static bool done = false;
  if (!done) done = probe(probed);
  properties = probed;
  return done;
}

UINT outputCount() {
  if (adapterOverrides().outputCount) return *adapterOverrides().outputCount;
  return displayCount();
}

std::vector<DXGI_MODE_DESC> displayModes(UINT output, DXGI_FORMAT format) {
  std::vector<DXGI_MODE_DESC> modes;
  if (!isDisplayFormat(format)) return modes;
  if (adapterOverrides().displayModes) {
    modes = *adapterOverrides().displayModes;
    for (DXGI_MODE_DESC& mode : modes) mode.Format = format;
    return modes;
  }
  for (const DisplayMode& mode : platform::displayModes(output)) {
    DXGI_MODE_DESC desc{};
    desc.Width = static_cast<UINT>(mode.width);
    desc.Height = static_cast<UINT>(mode.height);
    desc.RefreshRate = {static_cast<UINT>(knownRate(mode.refreshRate)), 1u};
    desc.Format = format;
    desc.ScanlineOrdering = DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE;
    desc.Scaling = DXGI_MODE_SCALING_UNSPECIFIED;
    modes.push_back(desc);
  }
  std::stable_sort(modes.begin(), modes.end(), [](const DXGI_MODE_DESC& a, const DXGI_MODE_DESC& b) {
    if (a.Width != b.Width) return a.Width < b.Width;
    if (a.Height != b.Height) return a.Height < b.Height;
    return a.RefreshRate.Numerator < b.RefreshRate.Numerator;
  });
  modes.erase(std::unique(modes.begin(), modes.end(),
                          [](const DXGI_MODE_DESC& a, const DXGI_MODE_DESC& b) {
                            return a.Width == b.Width && a.Height == b.Height &&
                                   a.RefreshRate.Numerator == b.RefreshRate.Numerator;
                          }),
              modes.end());
  return modes;
}

int refreshRate(UINT output) { return knownRate(currentDisplayMode(output).refreshRate); }

}  // namespace platform
