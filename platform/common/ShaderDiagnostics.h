// A channel from the device to the effect framework, which makes its shaders through the
// public interface (where a refused shader is a result code alone) yet reports what the GL
// driver said among its compile messages. A device of the layer keeps one object of this
// interface as its private data under shaderDiagnosticsGuid.
#pragma once

#include <d3d10.h>

#include <string>

#include "common/DeviceAttachment.h"

namespace platform {

class ShaderDiagnostics : public IUnknown {
 public:
  // The driver's log of the last shader the device refused; empty after one it made.
  virtual std::string lastCompileLog() const = 0;
  // Links the shaders as a draw links them, keeping the program for the draws; false with
  // the driver's log. The geometry and pixel shaders may be null.
  virtual bool link(ID3D10VertexShader* vertex, ID3D10GeometryShader* geometry, ID3D10PixelShader* pixel,
                    std::string& log) = 0;

 protected:
  ~ShaderDiagnostics() = default;
};

// {8d1c2a6e-5b3f-4e7a-9c41-2f6b7d0e93a5}
inline constexpr GUID shaderDiagnosticsGuid = {
    0x8d1c2a6e, 0x5b3f, 0x4e7a, {0x9c, 0x41, 0x2f, 0x6b, 0x7d, 0x0e, 0x93, 0xa5}};

template <>
struct InterfaceTraits<ShaderDiagnostics> {
  using Base = IUnknown;
  static constexpr const char* name = "ShaderDiagnostics";
  static const IID& iid() { return shaderDiagnosticsGuid; }
};

// The device's diagnostics; null for a device that keeps none.
inline ComPtr<ShaderDiagnostics> shaderDiagnosticsOf(ID3D10Device* device) {
  return attachmentOf<ShaderDiagnostics>(device);
}

}  // namespace platform
