#include "d3d10/backend/DeviceShaderDiagnostics.h"

#include "common/ShaderDiagnostics.h"
#include "d3d10/Device.h"
#include "d3d10/backend/DeviceBackend.h"
#include "d3d10/GeometryShader.h"
#include "d3d10/PixelShader.h"
#include "d3d10/VertexShader.h"

namespace platform {
namespace {

// Holds the device without a reference: the device holds this object and outlives it.
class DeviceShaderDiagnostics final : public DeviceAttachment<ShaderDiagnostics> {
 public:
  explicit DeviceShaderDiagnostics(Device& device) : device_(device) {}

  std::string lastCompileLog() const override { return log_; }
  std::string driver() const override { return device_.backend().context().driver(); }

  bool link(ID3D10VertexShader* vertex, ID3D10GeometryShader* geometry, ID3D10PixelShader* pixel,
            std::string& log) override {
    if (vertex == nullptr || !device_.backend().context().makeCurrent()) return true;
    const Program& program = device_.backend().pipeline().programs().find(
        static_cast<VertexShader*>(vertex), static_cast<GeometryShader*>(geometry), static_cast<PixelShader*>(pixel),
        device_.backend().context().state());
    log = program.log;
    return program.linked;
  }

  void remember(const std::string& log) { log_ = log; }

 private:
  Device& device_;
  std::string log_;
};

}  // namespace

void attachShaderDiagnostics(Device& device) {
  attach<ShaderDiagnostics>(device, new DeviceShaderDiagnostics(device));
}

void rememberShaderCompileLog(Device& device, const std::string& log) {
  ComPtr<ShaderDiagnostics> diagnostics = shaderDiagnosticsOf(&device);
  if (diagnostics) static_cast<DeviceShaderDiagnostics*>(diagnostics.get())->remember(log);
}

}  // namespace platform
