#include "Readback.h"

#include <algorithm>
#include <cstring>

#include "Com.h"
#include "Report.h"

std::string readSubresource(ID3D10Device* device, ID3D10Texture2D* source, UINT subresource, UINT texelBytes,
                            std::vector<BYTE>& texels) {
  D3D10_TEXTURE2D_DESC desc = {};
  source->GetDesc(&desc);
  const UINT level = subresource % desc.MipLevels;
  desc.Width = std::max(desc.Width >> level, 1u);
  desc.Height = std::max(desc.Height >> level, 1u);
  desc.MipLevels = 1;
  desc.ArraySize = 1;
  desc.Usage = D3D10_USAGE_STAGING;
  desc.BindFlags = 0;
  desc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
  desc.MiscFlags = 0;
  Com<ID3D10Texture2D> staging;
  const HRESULT created = device->CreateTexture2D(&desc, nullptr, staging.put());
  if (FAILED(created)) return failedCall("CreateTexture2D (staging)", created);
  device->CopySubresourceRegion(staging.get(), 0, 0, 0, 0, source, subresource, nullptr);

  D3D10_MAPPED_TEXTURE2D mapped = {};
  const HRESULT mappedResult = staging->Map(0, D3D10_MAP_READ, 0, &mapped);
  if (FAILED(mappedResult)) return failedCall("ID3D10Texture2D::Map", mappedResult);
  const UINT rowBytes = desc.Width * texelBytes;
  texels.resize(static_cast<size_t>(rowBytes) * desc.Height);
  for (UINT row = 0; row < desc.Height; ++row) {
    std::memcpy(texels.data() + static_cast<size_t>(row) * rowBytes,
                static_cast<const BYTE*>(mapped.pData) + static_cast<size_t>(row) * mapped.RowPitch, rowBytes);
  }
  staging->Unmap(0);
  return {};
}

std::string readBuffer(ID3D10Device* device, ID3D10Buffer* source, std::vector<BYTE>& bytes) {
  D3D10_BUFFER_DESC desc = {};
  source->GetDesc(&desc);
  const D3D10_BUFFER_DESC stagingDesc = {desc.ByteWidth, D3D10_USAGE_STAGING, 0, D3D10_CPU_ACCESS_READ, 0};
  Com<ID3D10Buffer> staging;
  const HRESULT created = device->CreateBuffer(&stagingDesc, nullptr, staging.put());
  if (FAILED(created)) return failedCall("CreateBuffer (staging)", created);
  device->CopyResource(staging.get(), source);

  void* data = nullptr;
  const HRESULT mapped = staging->Map(D3D10_MAP_READ, 0, &data);
  if (FAILED(mapped)) return failedCall("ID3D10Buffer::Map", mapped);
  bytes.assign(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + desc.ByteWidth);
  staging->Unmap();
  return {};
}

std::string firstDifference(const std::vector<BYTE>& read, const std::vector<BYTE>& expected) {
  if (read.size() != expected.size()) {
    return "read " + std::to_string(read.size()) + " bytes, expected " + std::to_string(expected.size());
  }
  for (size_t index = 0; index < read.size(); ++index) {
    if (read[index] != expected[index]) {
      return "byte " + std::to_string(index) + " is " + std::to_string(read[index]) + ", expected " +
             std::to_string(expected[index]);
    }
  }
  return {};
}
