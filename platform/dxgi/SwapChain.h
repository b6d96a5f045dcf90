// IDXGISwapChain over the window's default framebuffer: the back buffer is the window's own
// back buffer, Present runs the device's recorded frame and swaps (a frame equal to the one on
// screen, with nothing since spoiling it, does neither), full screen is SDL's desktop full screen.
// It reaches the device only through the device's Presenter (common/Presenter.h).
#pragma once

#include <cstdint>
#include <vector>

#include "common/Presenter.h"
#include "dxgi/DxgiObject.h"
#include "dxgi/PresentPacer.h"
#include "win32/DesktopFullscreen.h"

namespace platform {

// What the tests read back of the presented frames.
struct PresentRecord {
  unsigned long presents = 0;
  // Presents whose frame equalled the one on screen: nothing ran, nothing was swapped.
  unsigned long stillPresents = 0;
  UINT lastSyncInterval = 0;
  unsigned long glCallsLastFrame = 0;
  bool captureFrames = false;
  std::vector<std::uint8_t> lastFrame;  // RGBA8, top row first
  int lastFrameWidth = 0;
  int lastFrameHeight = 0;
  DXGI_SWAP_CHAIN_DESC lastCreated{};
  // Called at the end of every Present, after the swap (benchmarks time frames with it).
  void (*observer)() = nullptr;
};
PresentRecord& presentRecord();

class SwapChain final : public DxgiObject<IDXGISwapChain> {
 public:
  static HRESULT validate(const DXGI_SWAP_CHAIN_DESC* desc);
  // `desc` passed validate(); the device presents to desc.OutputWindow through `presenter`.
  static HRESULT create(ID3D10Device& device, Presenter& presenter, const DXGI_SWAP_CHAIN_DESC& desc,
                        SwapChain*& swapChain);

  HRESULT STDMETHODCALLTYPE GetParent(REFIID riid, void** ppParent) override;
  HRESULT STDMETHODCALLTYPE GetDevice(REFIID riid, void** ppDevice) override;
  HRESULT STDMETHODCALLTYPE Present(UINT SyncInterval, UINT Flags) override;
  HRESULT STDMETHODCALLTYPE GetBuffer(UINT Buffer, REFIID riid, void** ppSurface) override;
  HRESULT STDMETHODCALLTYPE SetFullscreenState(BOOL Fullscreen, IDXGIOutput* pTarget) override;
  HRESULT STDMETHODCALLTYPE GetFullscreenState(BOOL* pFullscreen, IDXGIOutput** ppTarget) override;
  HRESULT STDMETHODCALLTYPE GetDesc(DXGI_SWAP_CHAIN_DESC* pDesc) override;
  HRESULT STDMETHODCALLTYPE ResizeBuffers(UINT BufferCount, UINT Width, UINT Height, DXGI_FORMAT NewFormat,
                                          UINT SwapChainFlags) override;
  HRESULT STDMETHODCALLTYPE ResizeTarget(const DXGI_MODE_DESC* pNewTargetParameters) override;
  HRESULT STDMETHODCALLTYPE GetContainingOutput(IDXGIOutput** ppOutput) override;
  HRESULT STDMETHODCALLTYPE GetFrameStatistics(DXGI_FRAME_STATISTICS* pStats) override;
  HRESULT STDMETHODCALLTYPE GetLastPresentCount(UINT* pLastPresentCount) override;

 private:
  SwapChain(ID3D10Device& device, Presenter& presenter, const DXGI_SWAP_CHAIN_DESC& desc);
  ~SwapChain() override;
  HRESULT switchFullscreen(bool fullscreen);
  void updateDrawableSize();
  void capture();
  // Anything that may have spoilt the picture on screen makes the next frame run and swap.
  void noteDamage();

  // The presenter is let go before the device that holds it.
  ComPtr<ID3D10Device> device_;
  ComPtr<Presenter> presenter_;
  ComPtr<ID3D10Texture2D> backBuffer_;
  DXGI_SWAP_CHAIN_DESC desc_;
  bool fullscreen_ = false;
  WindowedPlacement windowed_;
  int drawableWidth_ = -1;
  int drawableHeight_ = -1;
  UINT presentCount_ = 0;
  unsigned long glCallsAtLastPresent_ = 0;
  std::uint64_t damageDrawn_ = 0;
  int redrawsOwed_ = 0;
  bool shownCaptured_ = false;
  PresentPacer pacer_;
};

}  // namespace platform
