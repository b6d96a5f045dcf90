#include "platform/BufferTesting.h"

#include "d3d10/Buffer.h"
#include "d3d10/Resources.h"
#include "d3d10/backend/BufferStorage.h"

namespace platform::testing {

bool readBuffer(ID3D10Buffer* buffer, std::vector<std::uint8_t>& bytes) {
  Buffer* ours = asBuffer(buffer);
  if (ours == nullptr) return false;
  const UINT size = ours->desc().ByteWidth;
  bytes.assign(size, 0);
  return ours->storage().read(0, size, bytes.data());
}

}  // namespace platform::testing
