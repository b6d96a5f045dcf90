// The graphics part of the layer's test interface: presented frames and texels read back,
// presents and GL driver calls counted, GL errors taken, and the adapter and output made to
// report what a test needs.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <d3d10.h>
#include <dxgi.h>

namespace platform::testing {

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // RGBA8, top row first

  // The pixel at (x, y), y counted from the top.
  std::array<std::uint8_t, 4> pixel(int x, int y) const;
};

// While on, every Present reads its frame back before the swap (tests only: it costs a copy).
void captureFrames(bool on);
// The last frame presented while capturing; false when none was.
bool lastPresentedFrame(Frame& frame);

unsigned long presentCount();
// Presents of a frame equal to the one on screen, which neither ran nor swapped.
unsigned long stillPresentCount();
UINT lastSyncInterval();
// The description the last swap chain was created with, as the caller gave it.
DXGI_SWAP_CHAIN_DESC lastSwapChainDesc();

// GL driver calls the layer has made, and how many fell between the last two presents.
unsigned long glCalls();
unsigned long glCallsLastFrame();
// The oldest GL error the device's context has recorded and not yet given (GL_NO_ERROR, 0, for
// none), clearing every recorded error. The layer itself never asks, and these calls go uncounted.
unsigned int takeGlError(ID3D10Device* device);

// One level of a texture as RGBA8, top row first; false for depth and integer formats.
bool readTexture(ID3D10Texture2D* texture, UINT level, Frame& texels);

// Makes `device` judge the shaders made on it as a driver would that offers `bindings`
// uniform-buffer binding points, `blocksPerStage` uniform blocks in each stage and blocks of
// at most `blockBytes`, none of them more than the real driver offers.
void limitUniformBuffers(ID3D10Device* device, int bindings, int blocksPerStage, int blockBytes);

// What the adapter and its outputs report, until resetAdapter().
void setDisplayModes(const std::vector<DXGI_MODE_DESC>& modes);
// Up to 128 characters; all 128 used means no terminating NUL.
void setAdapterDescription(const std::vector<WCHAR>& description);
void setDedicatedVideoMemory(SIZE_T bytes);
void setOutputCount(UINT outputs);
void resetAdapter();

}  // namespace platform::testing
