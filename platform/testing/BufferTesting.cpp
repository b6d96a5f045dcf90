#include "platform/BufferTesting.h"

#include "d3d10/Buffer.h"
#include "d3d10/Device.h"
#include "d3d10/backend/DeviceBackend.h"
#include "gl/GlCall.h"
#include "d3d10/Resources.h"

namespace platform::testing {

bool readBuffer(ID3D10Buffer* buffer, std::vector<std::uint8_t>& bytes) {
  Buffer* ours = asBuffer(buffer);
  if (ours == nullptr) return false;
  const UINT size = ours->desc().ByteWidth;
  bytes.assign(size, 0);
  if (ours->glBuffer() == 0 || !ours->device().backend().context().makeCurrent()) return false;
  ours->device().backend().context().state().bindCopyBuffer(ours->glBuffer());
  gl(glGetBufferSubData, GL_COPY_WRITE_BUFFER, GLintptr(0), static_cast<GLsizeiptr>(size),
     static_cast<void*>(bytes.data()));
  return true;
}

}  // namespace platform::testing
