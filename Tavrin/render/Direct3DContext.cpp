/*
 * Brings up Direct3D 10 in a fixed order, then clears and presents each frame. The refresh rate
 * found by readAdapter() goes into the swap chain description, and the device created with that
 * chain makes all later objects. The render target view must exist before createDepthBuffer()
 * binds it together with the depth view. A failing step ends initialize() at once, and shutdown()
 * then releases whichever members were set. After that, callers only copy matrices, switch between
 * the two depth states and bracket their drawing with beginFrame() and presentFrame().
 */
#include "render/Direct3DContext.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The two depth-stencil states differ in DepthEnable alone.
D3D10_DEPTH_STENCIL_DESC depthStencilDescription(BOOL depthEnable) {
  // The stencil function always passes, so StencilFailOp never applies. Only a failed depth test
  // changes the stencil: up by one for front faces, down by one for back faces. With DepthEnable
  // off no depth test can fail, and depth writes stop too, despite the write mask.
  D3D10_DEPTH_STENCIL_DESC desc;
  std::memset(&desc, 0, sizeof(desc));
  desc.DepthEnable = depthEnable;
  desc.DepthWriteMask = D3D10_DEPTH_WRITE_MASK_ALL;
  desc.DepthFunc = D3D10_COMPARISON_LESS;
  desc.StencilEnable = TRUE;
  desc.StencilReadMask = 0xFF;
  desc.StencilWriteMask = 0xFF;
  desc.FrontFace.StencilFailOp = D3D10_STENCIL_OP_KEEP;
  desc.FrontFace.StencilDepthFailOp = D3D10_STENCIL_OP_INCR;
  desc.FrontFace.StencilPassOp = D3D10_STENCIL_OP_KEEP;
  desc.FrontFace.StencilFunc = D3D10_COMPARISON_ALWAYS;
  desc.BackFace.StencilFailOp = D3D10_STENCIL_OP_KEEP;
  desc.BackFace.StencilDepthFailOp = D3D10_STENCIL_OP_DECR;
  desc.BackFace.StencilPassOp = D3D10_STENCIL_OP_KEEP;
  desc.BackFace.StencilFunc = D3D10_COMPARISON_ALWAYS;
  return desc;
}

// Takes the pointer by reference so that the caller's own variable becomes null; this is what
// makes a repeated shutdown() harmless.
template <typename Interface>
void releaseAndClear(Interface*& object) {
  if (object != nullptr) {
    object->Release();
    object = nullptr;
  }
}

}  // namespace

// The null pointers matter: shutdown() uses them to tell what was created if initialize() fails
// early.
Direct3DContext::Direct3DContext()
    : swapChain_(nullptr),
      device_(nullptr),
      renderTargetView_(nullptr),
      depthBuffer_(nullptr),
      depthStencilState_(nullptr),
      depthStencilView_(nullptr),
      rasterState_(nullptr),
      depthDisabledStencilState_(nullptr) {}

// Releases nothing; the owner must call shutdown() first.
Direct3DContext::~Direct3DContext() {}

bool Direct3DContext::initialize(int screenWidth, int screenHeight, bool vsync, HWND window, bool fullScreen,
                                 float screenDepth, float screenNear) {
  // Stored before the steps run, because createDeviceAndSwapChain() reads it to choose the refresh
  // rate.
  vsyncEnabled_ = vsync;
  // Without a mode of the screen size the swap chain leaves the rate to the display.
  unsigned int numerator = 0;
  unsigned int denominator = 1;
  if (!readAdapter(screenWidth, screenHeight, numerator, denominator)) return false;
  if (!createDeviceAndSwapChain(screenWidth, screenHeight, window, fullScreen, numerator, denominator)) return false;
  if (!createDepthBuffer(screenWidth, screenHeight)) return false;
  if (!createRasterizerState(screenWidth, screenHeight)) return false;
  buildMatrices(screenWidth, screenHeight, screenDepth, screenNear);
  return createDepthDisabledState();
}

// Every step runs only if the ones before it succeeded, and there is no early return, so all paths
// reach the releases at the end. The two rate outputs are written only when a mode matches;
// otherwise the caller's 0/1 stands.
bool Direct3DContext::readAdapter(int screenWidth, int screenHeight, unsigned int& numerator,
                                  unsigned int& denominator) {
  IDXGIFactory* factory = nullptr;
  IDXGIAdapter* adapter = nullptr;
  IDXGIOutput* adapterOutput = nullptr;
  DXGI_MODE_DESC* displayModeList = nullptr;
  unsigned int numModes = 0;
  bool succeeded = SUCCEEDED(CreateDXGIFactory(IID_IDXGIFactory, reinterpret_cast<void**>(&factory)));
  if (succeeded) succeeded = SUCCEEDED(factory->EnumAdapters(0, &adapter));
  // An adapter without an attached output fails here, and with it the whole initialization.
  if (succeeded) succeeded = SUCCEEDED(adapter->EnumOutputs(0, &adapterOutput));
  if (succeeded) {
    // The first call passes no array and only obtains the count; the second fills the array
    // allocated from it.
    succeeded = SUCCEEDED(adapterOutput->GetDisplayModeList(DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_ENUM_MODES_INTERLACED,
                                                            &numModes, nullptr));
  }
  if (succeeded) {
    displayModeList = new (std::nothrow) DXGI_MODE_DESC[numModes];
    succeeded = displayModeList != nullptr;
  }
  if (succeeded) {
    succeeded = SUCCEEDED(adapterOutput->GetDisplayModeList(DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_ENUM_MODES_INTERLACED,
                                                            &numModes, displayModeList));
  }
  if (succeeded) {
    // The last mode of the screen size in the list's order decides.
    for (unsigned int i = 0; i < numModes; ++i) {
      if (displayModeList[i].Width == static_cast<unsigned int>(screenWidth) &&
          displayModeList[i].Height == static_cast<unsigned int>(screenHeight)) {
        // The rate stays a fraction, so nothing is rounded: 59940/1000 means 59.94 Hz.
        numerator = displayModeList[i].RefreshRate.Numerator;
        denominator = displayModeList[i].RefreshRate.Denominator;
      }
    }
  }
  DXGI_ADAPTER_DESC adapterDesc;
  if (succeeded) succeeded = SUCCEEDED(adapter->GetDesc(&adapterDesc));
  if (succeeded) {
    // Bytes to mebibytes, divided before the cast so that large sizes fit an int: 1073741824 bytes
    // become 1024.
    videoCardMemory_ = static_cast<int>(adapterDesc.DedicatedVideoMemory / 1024 / 1024);
    size_t stringLength = 0;
    // A name that cannot be converted to the multibyte character set counts as a failure of the
    // whole step.
    succeeded = wcstombs_s(&stringLength, videoCardDescription_, 128, adapterDesc.Description, 128) == 0;
  }
  // Deleting a null array does nothing, so this is valid even if the allocation was never reached.
  delete[] displayModeList;
  releaseAndClear(adapterOutput);
  releaseAndClear(adapter);
  releaseAndClear(factory);
  return succeeded;
}

bool Direct3DContext::createDeviceAndSwapChain(int screenWidth, int screenHeight, HWND window, bool fullScreen,
                                               unsigned int numerator, unsigned int denominator) {
  DXGI_SWAP_CHAIN_DESC swapChainDesc;
  std::memset(&swapChainDesc, 0, sizeof(swapChainDesc));
  swapChainDesc.BufferCount = 1;
  swapChainDesc.BufferDesc.Width = screenWidth;
  swapChainDesc.BufferDesc.Height = screenHeight;
  swapChainDesc.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  if (vsyncEnabled_) {
    swapChainDesc.BufferDesc.RefreshRate.Numerator = numerator;
    swapChainDesc.BufferDesc.RefreshRate.Denominator = denominator;
  } else {
    // 0/1 leaves the refresh rate unspecified, whatever readAdapter() found.
    swapChainDesc.BufferDesc.RefreshRate.Numerator = 0;
    swapChainDesc.BufferDesc.RefreshRate.Denominator = 1;
  }
  swapChainDesc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
  swapChainDesc.OutputWindow = window;
  // Must equal the sample count of the depth buffer, since both are bound together as render
  // target and depth view.
  swapChainDesc.SampleDesc.Count = 1;
  swapChainDesc.SampleDesc.Quality = 0;
  swapChainDesc.Windowed = fullScreen ? FALSE : TRUE;
  swapChainDesc.BufferDesc.ScanlineOrdering = DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED;
  swapChainDesc.BufferDesc.Scaling = DXGI_MODE_SCALING_UNSPECIFIED;
  swapChainDesc.SwapEffect = DXGI_SWAP_EFFECT_DISCARD;
  swapChainDesc.Flags = 0;
  // The null adapter selects the default one.
  HRESULT result = D3D10CreateDeviceAndSwapChain(nullptr, D3D10_DRIVER_TYPE_HARDWARE, nullptr, 0, D3D10_SDK_VERSION,
                                                 &swapChainDesc, &swapChain_, &device_);
  if (FAILED(result)) return false;
  ID3D10Texture2D* backBufferPtr = nullptr;
  result = swapChain_->GetBuffer(0, IID_ID3D10Texture2D, reinterpret_cast<void**>(&backBufferPtr));
  if (FAILED(result)) return false;
  result = device_->CreateRenderTargetView(backBufferPtr, nullptr, &renderTargetView_);
  // The view keeps its own reference to the back buffer, so the local one is released before the
  // result is examined, on success and failure alike.
  backBufferPtr->Release();
  backBufferPtr = nullptr;
  return SUCCEEDED(result);
}

bool Direct3DContext::createDepthBuffer(int screenWidth, int screenHeight) {
  D3D10_TEXTURE2D_DESC depthBufferDesc;
  std::memset(&depthBufferDesc, 0, sizeof(depthBufferDesc));
  // The depth buffer has to match the back buffer's size to be bound with it.
  depthBufferDesc.Width = screenWidth;
  depthBufferDesc.Height = screenHeight;
  depthBufferDesc.MipLevels = 1;
  depthBufferDesc.ArraySize = 1;
  depthBufferDesc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
  depthBufferDesc.SampleDesc.Count = 1;
  depthBufferDesc.SampleDesc.Quality = 0;
  depthBufferDesc.Usage = D3D10_USAGE_DEFAULT;
  depthBufferDesc.BindFlags = D3D10_BIND_DEPTH_STENCIL;
  depthBufferDesc.CPUAccessFlags = 0;
  depthBufferDesc.MiscFlags = 0;
  if (FAILED(device_->CreateTexture2D(&depthBufferDesc, nullptr, &depthBuffer_))) return false;

  const D3D10_DEPTH_STENCIL_DESC depthStencilDesc = depthStencilDescription(TRUE);
  if (FAILED(device_->CreateDepthStencilState(&depthStencilDesc, &depthStencilState_))) return false;
  // The reference value 1 has no effect on the outcome, as the stencil function always passes and
  // no operation is a replace.
  device_->OMSetDepthStencilState(depthStencilState_, 1);

  D3D10_DEPTH_STENCIL_VIEW_DESC depthStencilViewDesc;
  std::memset(&depthStencilViewDesc, 0, sizeof(depthStencilViewDesc));
  depthStencilViewDesc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
  depthStencilViewDesc.ViewDimension = D3D10_DSV_DIMENSION_TEXTURE2D;
  depthStencilViewDesc.Texture2D.MipSlice = 0;
  if (FAILED(device_->CreateDepthStencilView(depthBuffer_, &depthStencilViewDesc, &depthStencilView_))) return false;
  // Bound once here; beginFrame() clears these views but does not bind them again.
  device_->OMSetRenderTargets(1, &renderTargetView_, depthStencilView_);
  return true;
}

bool Direct3DContext::createRasterizerState(int screenWidth, int screenHeight) {
  // The description is not zeroed first, so each field has to be assigned below.
  D3D10_RASTERIZER_DESC rasterDesc;
  rasterDesc.FillMode = D3D10_FILL_SOLID;
  rasterDesc.CullMode = D3D10_CULL_BACK;
  // Clockwise triangles are front faces. Bitmap lists its corners clockwise for this reason;
  // reversed, they would be culled.
  rasterDesc.FrontCounterClockwise = FALSE;
  rasterDesc.DepthBias = 0;
  rasterDesc.DepthBiasClamp = 0.0f;
  rasterDesc.SlopeScaledDepthBias = 0.0f;
  rasterDesc.DepthClipEnable = TRUE;
  rasterDesc.ScissorEnable = FALSE;
  rasterDesc.MultisampleEnable = FALSE;
  rasterDesc.AntialiasedLineEnable = FALSE;
  if (FAILED(device_->CreateRasterizerState(&rasterDesc, &rasterState_))) return false;
  device_->RSSetState(rasterState_);

  D3D10_VIEWPORT viewport;
  viewport.TopLeftX = 0;
  viewport.TopLeftY = 0;
  viewport.Width = screenWidth;
  viewport.Height = screenHeight;
  viewport.MinDepth = 0.0f;
  // The range 0 to 1 agrees with the clear value 1.0 in beginFrame(), which is the farthest depth.
  viewport.MaxDepth = 1.0f;
  device_->RSSetViewports(1, &viewport);
  return true;
}

void Direct3DContext::buildMatrices(int screenWidth, int screenHeight, float screenDepth, float screenNear) {
  // Pi / 4 is a vertical field of view of 45 degrees.
  const float fieldOfView = static_cast<float>(D3DX_PI) / 4.0f;
  // Both casts come before the division: 800 / 600 gives 1.333, where integer division would give
  // 1. The height must not be zero.
  const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // The library takes near before far, the reverse of this method's parameters.
  D3DXMatrixPerspectiveFovLH(&projectionMatrix_, fieldOfView, screenAspect, screenNear, screenDepth);
  D3DXMatrixIdentity(&worldMatrix_);
  // One unit is one pixel with the origin in the centre, as Bitmap's vertices expect: at width
  // 800, x = -400 lands on the left edge and 400 on the right.
  D3DXMatrixOrthoLH(&orthoMatrix_, static_cast<float>(screenWidth), static_cast<float>(screenHeight), screenNear,
                    screenDepth);
}

// Only creates the state; the depth-on state bound in createDepthBuffer() stays active until
// disableDepthTest().
bool Direct3DContext::createDepthDisabledState() {
  const D3D10_DEPTH_STENCIL_DESC depthDisabledStencilDesc = depthStencilDescription(FALSE);
  return SUCCEEDED(device_->CreateDepthStencilState(&depthDisabledStencilDesc, &depthDisabledStencilState_));
}

void Direct3DContext::shutdown() {
  // A swap chain must not be released while in full screen, so it is switched to windowed mode
  // first. The pointer is null if creation never got that far.
  if (swapChain_ != nullptr) swapChain_->SetFullscreenState(FALSE, nullptr);
  releaseAndClear(depthDisabledStencilState_);
  releaseAndClear(rasterState_);
  releaseAndClear(depthStencilView_);
  releaseAndClear(depthStencilState_);
  releaseAndClear(depthBuffer_);
  releaseAndClear(renderTargetView_);
  releaseAndClear(swapChain_);
  // The device goes last, after the objects made from it.
  releaseAndClear(device_);
}

void Direct3DContext::beginFrame(float red, float green, float blue, float alpha) {
  const float color[4] = {red, green, blue, alpha};
  device_->ClearRenderTargetView(renderTargetView_, color);
  // Only the depth flag is given, so the stencil argument 0 is ignored. Since the comparison is
  // LESS, anything nearer than 1.0 passes on a freshly cleared buffer.
  device_->ClearDepthStencilView(depthStencilView_, D3D10_CLEAR_DEPTH, 1.0f, 0);
}

void Direct3DContext::presentFrame() {
  if (vsyncEnabled_) {
    // A sync interval of 1 waits for the next vertical blank; 0 below presents at once.
    swapChain_->Present(1, 0);
  } else {
    swapChain_->Present(0, 0);
  }
}

ID3D10Device* Direct3DContext::device() { return device_; }

void Direct3DContext::copyProjectionMatrix(Matrix4x4& projectionMatrix) { projectionMatrix = projectionMatrix_; }

void Direct3DContext::copyWorldMatrix(Matrix4x4& worldMatrix) { worldMatrix = worldMatrix_; }

void Direct3DContext::copyOrthoMatrix(Matrix4x4& orthoMatrix) { orthoMatrix = orthoMatrix_; }

void Direct3DContext::videoCardInfo(char* nameOut, int& memoryOut) {
  // 128 is taken as the size of the caller's array, which is not measured here.
  strcpy_s(nameOut, 128, videoCardDescription_);
  memoryOut = videoCardMemory_;
}

void Direct3DContext::enableDepthTest() { device_->OMSetDepthStencilState(depthStencilState_, 1); }

// The state stays bound across frames, so a caller that turns the test off must call
// enableDepthTest() before drawing that relies on depth.
void Direct3DContext::disableDepthTest() { device_->OMSetDepthStencilState(depthDisabledStencilState_, 1); }
