#include "ProbeRun.h"

#include <d3d10.h>
#include <dxgi.h>

#include <string>

#include "Checks.h"
#include "Com.h"
#include "DeviceCreation.h"

namespace {

// The checks, with what they share; everything they made is gone when this returns.
void runChecks(HINSTANCE instance, ID3D10Device* device, Report& report) {
  ProbeEffect effect;
  Painter painter;
  Canvas canvas;
  Scenes scenes;
  std::string failure = canvas.create(device);
  if (failure.empty()) failure = scenes.create(device);
  report.record("canvas_and_shared_buffers", failure);
  if (!failure.empty()) return;
  const Probe probe{device, report, effect, painter, canvas, scenes};

  checkFormatSupport(probe);
  checkTextures(probe);
  checkLifetimes(probe);
  checkOutputBindings(probe);
  checkMultisampledSwapChain(probe, instance);

  std::string shaders = effect.create(device);
  if (shaders.empty()) shaders = painter.create(device, effect);
  report.record("shaders_from_effect_and_compiled_bytecode", shaders);
  if (shaders.empty()) {
    checkDraws(probe);
    checkQueries(probe);
    checkPredication(probe);
    checkStreamOutput(probe);
    checkDepthTextures(probe);
    checkClearState(probe);
    checkErrors(probe);
  }
  device->ClearState();
}

std::string presents(ID3D10Device* device, IDXGISwapChain* swapChain) {
  Com<ID3D10Texture2D> backBuffer;
  HRESULT result = swapChain->GetBuffer(0, IID_ID3D10Texture2D, reinterpret_cast<void**>(backBuffer.put()));
  if (FAILED(result)) return failedCall("IDXGISwapChain::GetBuffer", result);
  Com<ID3D10RenderTargetView> view;
  result = device->CreateRenderTargetView(backBuffer.get(), nullptr, view.put());
  if (FAILED(result)) return failedCall("CreateRenderTargetView (back buffer)", result);
  const FLOAT colour[4] = {0.0f, 0.25f, 0.5f, 1.0f};
  device->ClearRenderTargetView(view.get(), colour);
  result = swapChain->Present(0, 0);
  return FAILED(result) ? failedCall("IDXGISwapChain::Present", result) : std::string();
}

}  // namespace

void runProbe(HINSTANCE instance, HWND window, Report& report) {
  Com<IDXGISwapChain> swapChain;
  Com<ID3D10Device> device;
  const std::string created = createDeviceAndSwapChain(window, 1, device, swapChain);
  report.record("device_and_swap_chain", created);
  if (!created.empty()) return;
  runChecks(instance, device.get(), report);
  report.record("swap_chain_present", presents(device.get(), swapChain.get()));

  // The swap chain holds the device; once it goes, the program's reference is the last.
  swapChain.reset();
  const ULONG last = device.release();
  report.record("device_released_last", last == 0 ? std::string() : "its Release returned " + std::to_string(last));
}
