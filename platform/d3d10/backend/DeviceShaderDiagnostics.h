// The device's side of common/ShaderDiagnostics: the object every device keeps as its
// private data, holding the driver's log of the last shader the device refused.
#pragma once

#include <string>

namespace platform {

class Device;

// Gives a new device its diagnostics object.
void attachShaderDiagnostics(Device& device);
// The driver's log of the shader just made (empty) or refused.
void rememberShaderCompileLog(Device& device, const std::string& log);

}  // namespace platform
