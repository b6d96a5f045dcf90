#include "dxgi/SwapChain.h"

#include "dxgi/Adapter.h"
#include "dxgi/AdapterProperties.h"
#include "dxgi/DisplayFormats.h"
#include "dxgi/Factory.h"
#include "dxgi/Output.h"
#include "win32/DesktopFullscreen.h"
#include "win32/Displays.h"
#include "win32/Window.h"

namespace platform {
namespace {

constexpr UINT knownUsage = DXGI_USAGE_SHADER_INPUT | DXGI_USAGE_RENDER_TARGET_OUTPUT | DXGI_USAGE_BACK_BUFFER |
                            DXGI_USAGE_SHARED | DXGI_USAGE_READ_ONLY | DXGI_USAGE_DISCARD_ON_PRESENT |
                            DXGI_USAGE_UNORDERED_ACCESS;
constexpr UINT knownFlags =
    DXGI_SWAP_CHAIN_FLAG_NONPREROTATED | DXGI_SWAP_CHAIN_FLAG_ALLOW_MODE_SWITCH | DXGI_SWAP_CHAIN_FLAG_GDI_COMPATIBLE;
constexpr UINT knownPresentFlags = DXGI_PRESENT_TEST | DXGI_PRESENT_DO_NOT_SEQUENCE | DXGI_PRESENT_RESTART;
// The GL drawable takes a new size at the swap after the window got it, so the first frame
// after a resize is drawn at the old size: damage is redrawn twice.
constexpr int redrawsAfterDamage = 2;

D3D10_TEXTURE2D_DESC backBufferDesc(const DXGI_SWAP_CHAIN_DESC& desc) {
  D3D10_TEXTURE2D_DESC texture{};
  texture.Width = desc.BufferDesc.Width;
  texture.Height = desc.BufferDesc.Height;
  texture.MipLevels = 1;
  texture.ArraySize = 1;
  texture.Format = desc.BufferDesc.Format;
  texture.SampleDesc = desc.SampleDesc;
  texture.Usage = D3D10_USAGE_DEFAULT;
  texture.BindFlags = D3D10_BIND_RENDER_TARGET;
  return texture;
}

}  // namespace

PresentRecord& presentRecord() {
  static PresentRecord record;
  return record;
}

HRESULT SwapChain::validate(const DXGI_SWAP_CHAIN_DESC* desc) {
  if (desc == nullptr) return E_INVALIDARG;
  if (desc->BufferCount == 0 || desc->BufferCount > DXGI_MAX_SWAP_CHAIN_BUFFERS) return E_INVALIDARG;
  Window* window = Window::fromHandle(desc->OutputWindow);
  if (desc->OutputWindow == nullptr || window == nullptr || window->sdlWindow() == nullptr) return E_INVALIDARG;
  const DXGI_MODE_DESC& mode = desc->BufferDesc;
  if (!isDisplayFormat(mode.Format)) return E_INVALIDARG;
  if (mode.Width > D3D10_REQ_TEXTURE2D_U_OR_V_DIMENSION || mode.Height > D3D10_REQ_TEXTURE2D_U_OR_V_DIMENSION) {
    return E_INVALIDARG;
  }
  if (mode.RefreshRate.Denominator == 0 && mode.RefreshRate.Numerator != 0) return E_INVALIDARG;
  if (mode.ScanlineOrdering > DXGI_MODE_SCANLINE_ORDER_LOWER_FIELD_FIRST || mode.Scaling > DXGI_MODE_SCALING_STRETCHED) {
    return E_INVALIDARG;
  }
  // What the device can multisample is checked where the swap chain meets it.
  if (desc->SampleDesc.Count == 0 || desc->SampleDesc.Count > D3D10_MAX_MULTISAMPLE_SAMPLE_COUNT) return E_INVALIDARG;
  if ((desc->BufferUsage & ~knownUsage) != 0) return E_INVALIDARG;
  if ((desc->BufferUsage & (DXGI_USAGE_RENDER_TARGET_OUTPUT | DXGI_USAGE_SHADER_INPUT)) == 0) return E_INVALIDARG;
  if (desc->SwapEffect != DXGI_SWAP_EFFECT_DISCARD && desc->SwapEffect != DXGI_SWAP_EFFECT_SEQUENTIAL) {
    return E_INVALIDARG;
  }
  return (desc->Flags & ~knownFlags) == 0 ? S_OK : E_INVALIDARG;
}

SwapChain::SwapChain(ID3D10Device& device, Presenter& presenter, const DXGI_SWAP_CHAIN_DESC& desc)
    : DxgiObject(nullptr), device_(&device), presenter_(&presenter), desc_(desc) {}

HRESULT SwapChain::create(ID3D10Device& device, Presenter& presenter, const DXGI_SWAP_CHAIN_DESC& desc,
                          SwapChain*& swapChain) {
  swapChain = nullptr;
  presentRecord().lastCreated = desc;
  UINT qualityLevels = 0;
  device.CheckMultisampleQualityLevels(desc.BufferDesc.Format, desc.SampleDesc.Count, &qualityLevels);
  if (desc.SampleDesc.Quality >= qualityLevels) return E_INVALIDARG;
  auto created = ComPtr<SwapChain>::adopt(new SwapChain(device, presenter, desc));
  // A zero size means the window's.
  int width = 0, height = 0;
  presenter.drawableSize(width, height);
  if (created->desc_.BufferDesc.Width == 0) created->desc_.BufferDesc.Width = static_cast<UINT>(width);
  if (created->desc_.BufferDesc.Height == 0) created->desc_.BufferDesc.Height = static_cast<UINT>(height);
  created->backBuffer_ = ComPtr<ID3D10Texture2D>::adopt(presenter.createBackBuffer(backBufferDesc(created->desc_)));
  if (desc.SampleDesc.Count > 1) presenter.setWindowSamples(desc.SampleDesc.Count, width, height);
  created->pacer_.setRefreshRate(refreshRate(displayOfWindow(desc.OutputWindow)));
  if (!desc.Windowed) {
    const HRESULT result = created->switchFullscreen(true);
    if (FAILED(result)) return result;
  }
  created->updateDrawableSize();
  created->glCallsAtLastPresent_ = presenter.driverCalls();
  swapChain = created.detach();
  return S_OK;
}

SwapChain::~SwapChain() {
  // A display left taken after its swap chain is gone is the worst outcome; give it back.
  if (fullscreen_) switchFullscreen(false);
  presenter_->setWindowSamples(1, 0, 0);
}

HRESULT SwapChain::GetParent(REFIID riid, void** ppParent) {
  if (ppParent == nullptr) return E_INVALIDARG;
  nullOutPointers(ppParent);
  auto factory = ComPtr<Factory>::adopt(new Factory());
  return factory->QueryInterface(riid, ppParent);
}

HRESULT SwapChain::GetDevice(REFIID riid, void** ppDevice) {
  if (ppDevice == nullptr) return E_INVALIDARG;
  nullOutPointers(ppDevice);
  return device_->QueryInterface(riid, ppDevice);
}

void SwapChain::capture() {
  PresentRecord& record = presentRecord();
  if (!presenter_->readBackBuffer(backBuffer_.get(), record.lastFrame)) return;
  D3D10_TEXTURE2D_DESC desc{};
  backBuffer_->GetDesc(&desc);
  record.lastFrameWidth = static_cast<int>(desc.Width);
  record.lastFrameHeight = static_cast<int>(desc.Height);
}

void SwapChain::updateDrawableSize() {
  int width = 0, height = 0;
  presenter_->drawableSize(width, height);
  if (width == drawableWidth_ && height == drawableHeight_) return;
  drawableWidth_ = width;
  drawableHeight_ = height;
  presenter_->resize(width, height);
  redrawsOwed_ = redrawsAfterDamage;
}

void SwapChain::noteDamage() {
  const Window* window = Window::fromHandle(desc_.OutputWindow);
  const std::uint64_t damage = window != nullptr ? window->damage() : damageDrawn_ + 1;
  // A frame on screen that was not read back while capturing cannot stand for the next one.
  const bool uncaptured = presentRecord().captureFrames && !shownCaptured_;
  if (damage != damageDrawn_ || uncaptured) redrawsOwed_ = redrawsAfterDamage;
  damageDrawn_ = damage;
  if (redrawsOwed_ == 0) return;
  --redrawsOwed_;
  presenter_->forgetShownFrame();
}

HRESULT SwapChain::Present(UINT SyncInterval, UINT Flags) {
  PLATFORM_FAULT_POINT("IDXGISwapChain::Present");
  if (SyncInterval > 4 || (Flags & ~knownPresentFlags) != 0) return DXGI_ERROR_INVALID_CALL;
  if ((Flags & DXGI_PRESENT_TEST) != 0) return S_OK;
  if (!presenter_->makeCurrent()) return DXGI_ERROR_DEVICE_REMOVED;
  PresentRecord& record = presentRecord();
  noteDamage();
  if (presenter_->runFrame()) {
    if (record.captureFrames) capture();
    shownCaptured_ = record.captureFrames;
    presenter_->swap(SyncInterval > 0);
  } else {
    // The window keeps the picture; the present still takes its turn at the refresh.
    ++record.stillPresents;
  }
  pacer_.afterSwap(SyncInterval);
  updateDrawableSize();
  ++presentCount_;
  ++record.presents;
  record.lastSyncInterval = SyncInterval;
  const unsigned long driverCalls = presenter_->driverCalls();
  record.glCallsLastFrame = driverCalls - glCallsAtLastPresent_;
  glCallsAtLastPresent_ = driverCalls;
  if (record.observer != nullptr) record.observer();
  return S_OK;
}

HRESULT SwapChain::GetBuffer(UINT Buffer, REFIID riid, void** ppSurface) {
  nullOutPointers(ppSurface);
  PLATFORM_FAULT_POINT("IDXGISwapChain::GetBuffer");
  if (ppSurface == nullptr) return DXGI_ERROR_INVALID_CALL;
  // With DISCARD only buffer 0 can be reached.
  if (Buffer >= desc_.BufferCount || (desc_.SwapEffect == DXGI_SWAP_EFFECT_DISCARD && Buffer != 0)) {
    return DXGI_ERROR_INVALID_CALL;
  }
  return backBuffer_->QueryInterface(riid, ppSurface);
}

HRESULT SwapChain::switchFullscreen(bool fullscreen) {
  if (!presenter_->windowAlive()) return DXGI_ERROR_INVALID_CALL;
  if (fullscreen_ == fullscreen) return S_OK;
  const HWND window = desc_.OutputWindow;
  const bool switched = fullscreen ? enterDesktopFullscreen(window, windowed_) : leaveDesktopFullscreen(window, windowed_);
  if (!switched) return DXGI_ERROR_NOT_CURRENTLY_AVAILABLE;
  fullscreen_ = fullscreen;
  updateDrawableSize();
  return S_OK;
}

HRESULT SwapChain::SetFullscreenState(BOOL Fullscreen, IDXGIOutput*) {
  PLATFORM_FAULT_POINT("IDXGISwapChain::SetFullscreenState");
  return switchFullscreen(Fullscreen != FALSE);
}

HRESULT SwapChain::GetFullscreenState(BOOL* pFullscreen, IDXGIOutput** ppTarget) {
  nullOutPointers(ppTarget);
  PLATFORM_FAULT_POINT("IDXGISwapChain::GetFullscreenState");
  if (pFullscreen != nullptr) *pFullscreen = fullscreen_ ? TRUE : FALSE;
  if (ppTarget != nullptr && fullscreen_) return GetContainingOutput(ppTarget);
  return S_OK;
}

HRESULT SwapChain::GetDesc(DXGI_SWAP_CHAIN_DESC* pDesc) {
  PLATFORM_FAULT_POINT("IDXGISwapChain::GetDesc");
  if (pDesc == nullptr) return E_INVALIDARG;
  *pDesc = desc_;
  pDesc->Windowed = fullscreen_ ? FALSE : TRUE;
  return S_OK;
}

HRESULT SwapChain::ResizeBuffers(UINT BufferCount, UINT Width, UINT Height, DXGI_FORMAT NewFormat,
                                 UINT SwapChainFlags) {
  PLATFORM_FAULT_POINT("IDXGISwapChain::ResizeBuffers");
  if (BufferCount > DXGI_MAX_SWAP_CHAIN_BUFFERS || (SwapChainFlags & ~knownFlags) != 0) return DXGI_ERROR_INVALID_CALL;
  if (NewFormat != DXGI_FORMAT_UNKNOWN && !isDisplayFormat(NewFormat)) return DXGI_ERROR_INVALID_CALL;
  // Every reference to the old buffers must be gone first.
  backBuffer_->AddRef();
  if (backBuffer_->Release() != 1) return DXGI_ERROR_INVALID_CALL;
  int width = 0, height = 0;
  presenter_->drawableSize(width, height);
  if (BufferCount != 0) desc_.BufferCount = BufferCount;
  desc_.BufferDesc.Width = Width != 0 ? Width : static_cast<UINT>(width);
  desc_.BufferDesc.Height = Height != 0 ? Height : static_cast<UINT>(height);
  if (NewFormat != DXGI_FORMAT_UNKNOWN) desc_.BufferDesc.Format = NewFormat;
  desc_.Flags = SwapChainFlags;
  backBuffer_.reset();
  backBuffer_ = ComPtr<ID3D10Texture2D>::adopt(presenter_->createBackBuffer(backBufferDesc(desc_)));
  return S_OK;
}

HRESULT SwapChain::ResizeTarget(const DXGI_MODE_DESC* pNewTargetParameters) {
  PLATFORM_FAULT_POINT("IDXGISwapChain::ResizeTarget");
  if (pNewTargetParameters == nullptr) return DXGI_ERROR_INVALID_CALL;
  if (!presenter_->windowAlive()) return DXGI_ERROR_INVALID_CALL;
  if (!fullscreen_ && pNewTargetParameters->Width != 0 && pNewTargetParameters->Height != 0) {
    resizeWindowed(desc_.OutputWindow, static_cast<int>(pNewTargetParameters->Width),
                   static_cast<int>(pNewTargetParameters->Height));
  }
  return S_OK;
}

HRESULT SwapChain::GetContainingOutput(IDXGIOutput** ppOutput) {
  nullOutPointers(ppOutput);
  PLATFORM_FAULT_POINT("IDXGISwapChain::GetContainingOutput");
  if (ppOutput == nullptr) return DXGI_ERROR_INVALID_CALL;
  // The adapter keeps the factory alive and the output the adapter.
  auto adapter = ComPtr<Adapter>::adopt(new Adapter(*ComPtr<Factory>::adopt(new Factory())));
  *ppOutput = new Output(*adapter, displayOfWindow(desc_.OutputWindow));
  return S_OK;
}

HRESULT SwapChain::GetFrameStatistics(DXGI_FRAME_STATISTICS* pStats) {
  PLATFORM_FAULT_POINT("IDXGISwapChain::GetFrameStatistics");
  if (pStats == nullptr) return E_INVALIDARG;
  return DXGI_ERROR_FRAME_STATISTICS_DISJOINT;
}

HRESULT SwapChain::GetLastPresentCount(UINT* pLastPresentCount) {
  PLATFORM_FAULT_POINT("IDXGISwapChain::GetLastPresentCount");
  if (pLastPresentCount == nullptr) return E_INVALIDARG;
  *pLastPresentCount = presentCount_;
  return S_OK;
}

}  // namespace platform
