#include "Vertices.h"

#include "Report.h"

std::string createBuffer(ID3D10Device* device, UINT bindFlags, const void* data, UINT size, ID3D10Buffer** buffer) {
  const D3D10_BUFFER_DESC desc = {size, D3D10_USAGE_DEFAULT, bindFlags, 0, 0};
  const D3D10_SUBRESOURCE_DATA initial = {data, 0, 0};
  const HRESULT created = device->CreateBuffer(&desc, data != nullptr ? &initial : nullptr, buffer);
  return FAILED(created) ? failedCall("CreateBuffer", created) : std::string();
}
