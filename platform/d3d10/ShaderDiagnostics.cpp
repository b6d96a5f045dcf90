#include "d3d10/ShaderDiagnostics.h"

#include <atomic>

#include "common/ShaderDiagnostics.h"
#include "d3d10/Device.h"
#include "d3d10/GeometryShader.h"
#include "d3d10/PixelShader.h"
#include "d3d10/VertexShader.h"

namespace platform {
namespace {

// Holds the device without a reference: the device holds this object and outlives it.
// Part of the device rather than an object a program made, it is not counted among the
// live objects.
class DeviceShaderDiagnostics final : public ShaderDiagnostics {
 public:
  explicit DeviceShaderDiagnostics(Device& device) : device_(device) {}
  DeviceShaderDiagnostics(const DeviceShaderDiagnostics&) = delete;
  DeviceShaderDiagnostics& operator=(const DeviceShaderDiagnostics&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = interfaceChainContains<ShaderDiagnostics>(riid) ? this : nullptr;
    if (*object == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG remaining = --references_;
    if (remaining == 0) delete this;
    return remaining;
  }

  std::string lastCompileLog() const override { return log_; }
  std::string driver() const override { return device_.context().driver(); }

  bool link(ID3D10VertexShader* vertex, ID3D10GeometryShader* geometry, ID3D10PixelShader* pixel,
            std::string& log) override {
    if (vertex == nullptr || !device_.context().makeCurrent()) return true;
    const Program& program = device_.pipeline().programs().find(
        static_cast<VertexShader*>(vertex), static_cast<GeometryShader*>(geometry), static_cast<PixelShader*>(pixel),
        device_.context().state());
    log = program.log;
    return program.linked;
  }

  void remember(const std::string& log) { log_ = log; }

 private:
  ~DeviceShaderDiagnostics() = default;

  std::atomic<ULONG> references_{1};
  Device& device_;
  std::string log_;
};

}  // namespace

void attachShaderDiagnostics(Device& device) {
  auto diagnostics = ComPtr<DeviceShaderDiagnostics>::adopt(new DeviceShaderDiagnostics(device));
  device.SetPrivateDataInterface(shaderDiagnosticsGuid, diagnostics.get());
}

void rememberShaderCompileLog(Device& device, const std::string& log) {
  ComPtr<ShaderDiagnostics> diagnostics = shaderDiagnosticsOf(&device);
  if (diagnostics) static_cast<DeviceShaderDiagnostics*>(diagnostics.get())->remember(log);
}

}  // namespace platform
