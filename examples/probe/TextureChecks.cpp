// Texture and buffer contents: initial data read back through a staging texture, copies
// between slices of arrays and faces of cube maps, and updates of a box.
#include <algorithm>
#include <vector>

#include "Checks.h"
#include "Readback.h"

namespace {

constexpr UINT texelBytes = 4;

// D3D10CalcSubresource's rule, spelled out: MinGW-w64's d3d10.h lacks the inline function.
UINT subresourceIndex(UINT level, UINT slice, UINT levels) { return level + slice * levels; }

// A different byte for every subresource, texel and channel.
BYTE pattern(UINT subresource, UINT x, UINT y, UINT channel) {
  return static_cast<BYTE>(subresource * 61 + y * 31 + x * 7 + channel * 3 + 1);
}

// One subresource's texels, `pitch` bytes a row (at least its tight width).
std::vector<BYTE> patternTexels(UINT subresource, UINT width, UINT height, UINT pitch) {
  std::vector<BYTE> texels(static_cast<size_t>(pitch) * height);
  for (UINT y = 0; y < height; ++y) {
    for (UINT x = 0; x < width; ++x) {
      for (UINT channel = 0; channel < texelBytes; ++channel) {
        texels[y * pitch + x * texelBytes + channel] = pattern(subresource, x, y, channel);
      }
    }
  }
  return texels;
}

D3D10_TEXTURE2D_DESC textureDesc(UINT width, UINT height, UINT levels, UINT slices, UINT miscFlags = 0) {
  return {width, height, levels, slices, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
          D3D10_BIND_SHADER_RESOURCE, 0, miscFlags};
}

// A texture whose every subresource (one level each) holds its pattern.
std::string patternTexture(ID3D10Device* device, const D3D10_TEXTURE2D_DESC& desc, ID3D10Texture2D** texture) {
  std::vector<std::vector<BYTE>> texels;
  std::vector<D3D10_SUBRESOURCE_DATA> data;
  for (UINT slice = 0; slice < desc.ArraySize; ++slice) {
    texels.push_back(patternTexels(slice, desc.Width, desc.Height, desc.Width * texelBytes));
    data.push_back({texels.back().data(), desc.Width * texelBytes, 0});
  }
  const HRESULT created = device->CreateTexture2D(&desc, data.data(), texture);
  return FAILED(created) ? failedCall("CreateTexture2D", created) : std::string();
}

// A texture of zeros in every subresource (one level each).
std::string zeroTexture(ID3D10Device* device, const D3D10_TEXTURE2D_DESC& desc, ID3D10Texture2D** texture) {
  const std::vector<BYTE> zeros(static_cast<size_t>(desc.Width) * desc.Height * texelBytes, 0);
  const std::vector<D3D10_SUBRESOURCE_DATA> data(desc.ArraySize, {zeros.data(), desc.Width * texelBytes, 0});
  const HRESULT created = device->CreateTexture2D(&desc, data.data(), texture);
  return FAILED(created) ? failedCall("CreateTexture2D", created) : std::string();
}

// `into` with the texels of `from` in the box copied to (x, y); both tightly packed, `width` wide.
void place(std::vector<BYTE>& into, const std::vector<BYTE>& from, UINT width, const D3D10_BOX& box, UINT x, UINT y) {
  for (UINT row = box.top; row < box.bottom; ++row) {
    for (UINT column = box.left; column < box.right; ++column) {
      for (UINT channel = 0; channel < texelBytes; ++channel) {
        into[((y + row - box.top) * width + x + column - box.left) * texelBytes + channel] =
            from[(row * width + column) * texelBytes + channel];
      }
    }
  }
}

std::string subresourceHolds(ID3D10Device* device, ID3D10Texture2D* texture, UINT subresource,
                             const std::vector<BYTE>& expected) {
  std::vector<BYTE> read;
  const std::string failure = readSubresource(device, texture, subresource, texelBytes, read);
  if (!failure.empty()) return failure;
  const std::string difference = firstDifference(read, expected);
  return difference.empty() ? std::string() : "subresource " + std::to_string(subresource) + ": " + difference;
}

// Two levels, the first given with rows wider than its texels, copied whole to a staging
// texture with CopyResource and each level mapped there.
std::string initialDataMapsBack(ID3D10Device* device) {
  const D3D10_TEXTURE2D_DESC desc = textureDesc(8, 4, 2, 1);
  const UINT widePitch = desc.Width * texelBytes + 16;
  const std::vector<BYTE> levels[] = {patternTexels(0, 8, 4, widePitch), patternTexels(1, 4, 2, 4 * texelBytes)};
  const D3D10_SUBRESOURCE_DATA data[] = {{levels[0].data(), widePitch, 0}, {levels[1].data(), 4 * texelBytes, 0}};
  Com<ID3D10Texture2D> texture, staging;
  HRESULT result = device->CreateTexture2D(&desc, data, texture.put());
  if (FAILED(result)) return failedCall("CreateTexture2D", result);
  D3D10_TEXTURE2D_DESC stagingDesc = desc;
  stagingDesc.Usage = D3D10_USAGE_STAGING;
  stagingDesc.BindFlags = 0;
  stagingDesc.CPUAccessFlags = D3D10_CPU_ACCESS_READ;
  result = device->CreateTexture2D(&stagingDesc, nullptr, staging.put());
  if (FAILED(result)) return failedCall("CreateTexture2D (staging)", result);
  device->CopyResource(staging.get(), texture.get());

  for (UINT level = 0; level < desc.MipLevels; ++level) {
    const UINT subresource = subresourceIndex(level, 0, desc.MipLevels);
    const UINT width = desc.Width >> level, height = desc.Height >> level;
    D3D10_MAPPED_TEXTURE2D mapped = {};
    result = staging->Map(subresource, D3D10_MAP_READ, 0, &mapped);
    if (FAILED(result)) return failedCall("ID3D10Texture2D::Map", result);
    std::string difference;
    for (UINT y = 0; y < height && difference.empty(); ++y) {
      for (UINT byte = 0; byte < width * texelBytes && difference.empty(); ++byte) {
        const BYTE seen = static_cast<const BYTE*>(mapped.pData)[y * mapped.RowPitch + byte];
        const BYTE expected = pattern(level, byte / texelBytes, y, byte % texelBytes);
        if (seen != expected) {
          difference = "level " + std::to_string(level) + " row " + std::to_string(y) + " byte " + std::to_string(byte) +
                       " is " + std::to_string(seen) + ", expected " + std::to_string(expected);
        }
      }
    }
    staging->Unmap(subresource);
    if (!difference.empty()) return difference;
  }
  return {};
}

// A box of one slice of an array copied into another slice of another array, at an offset;
// the array's view shows every slice.
std::string arraySlicesCopy(ID3D10Device* device) {
  constexpr UINT size = 4;
  Com<ID3D10Texture2D> source, destination;
  std::string failure = patternTexture(device, textureDesc(size, size, 1, 3), source.put());
  if (failure.empty()) failure = zeroTexture(device, textureDesc(size, size, 1, 2), destination.put());
  if (!failure.empty()) return failure;

  Com<ID3D10ShaderResourceView> view;
  const HRESULT created = device->CreateShaderResourceView(source.get(), nullptr, view.put());
  if (FAILED(created)) return failedCall("CreateShaderResourceView", created);
  D3D10_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
  view->GetDesc(&viewDesc);
  if (viewDesc.ViewDimension != D3D10_SRV_DIMENSION_TEXTURE2DARRAY || viewDesc.Texture2DArray.ArraySize != 3) {
    return "the array's view has dimension " + std::to_string(viewDesc.ViewDimension) + " and " +
           std::to_string(viewDesc.Texture2DArray.ArraySize) + " slices";
  }

  const D3D10_BOX box = {0, 1, 0, 3, 3, 1};
  device->CopySubresourceRegion(destination.get(), subresourceIndex(0, 1, 1), 1, 2, 0, source.get(),
                                subresourceIndex(0, 2, 1), &box);
  const std::vector<BYTE> zeros(size * size * texelBytes, 0);
  std::vector<BYTE> expected = zeros;
  place(expected, patternTexels(2, size, size, size * texelBytes), size, box, 1, 2);
  failure = subresourceHolds(device, destination.get(), subresourceIndex(0, 1, 1), expected);
  if (failure.empty()) failure = subresourceHolds(device, destination.get(), subresourceIndex(0, 0, 1), zeros);
  return failure;
}

// A box of a plain texture copied into one face of a cube map; the faces read back one by one
// (each copied out of the cube), and the cube's view is a cube.
std::string cubeFacesCopy(ID3D10Device* device) {
  constexpr UINT size = 4;
  Com<ID3D10Texture2D> cube, patch;
  std::string failure = patternTexture(device, textureDesc(size, size, 1, 6, D3D10_RESOURCE_MISC_TEXTURECUBE), cube.put());
  if (failure.empty()) failure = zeroTexture(device, textureDesc(size, size, 1, 1), patch.put());
  if (!failure.empty()) return failure;

  Com<ID3D10ShaderResourceView> view;
  const HRESULT created = device->CreateShaderResourceView(cube.get(), nullptr, view.put());
  if (FAILED(created)) return failedCall("CreateShaderResourceView", created);
  D3D10_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
  view->GetDesc(&viewDesc);
  if (viewDesc.ViewDimension != D3D10_SRV_DIMENSION_TEXTURECUBE || viewDesc.TextureCube.MipLevels != 1) {
    return "the cube's view has dimension " + std::to_string(viewDesc.ViewDimension) + " and " +
           std::to_string(viewDesc.TextureCube.MipLevels) + " levels";
  }

  const D3D10_BOX box = {0, 0, 0, 2, 2, 1};
  const UINT face = D3D10_TEXTURECUBE_FACE_NEGATIVE_Z;
  device->CopySubresourceRegion(cube.get(), subresourceIndex(0, face, 1), 2, 2, 0, patch.get(), 0, &box);
  for (UINT slice = 0; slice < 6 && failure.empty(); ++slice) {
    std::vector<BYTE> expected = patternTexels(slice, size, size, size * texelBytes);
    if (slice == face) place(expected, std::vector<BYTE>(size * size * texelBytes, 0), size, box, 2, 2);
    failure = subresourceHolds(device, cube.get(), subresourceIndex(0, slice, 1), expected);
  }
  return failure;
}

// UpdateSubresource of a box of a texture, from rows wider than the box.
std::string textureBoxUpdates(ID3D10Device* device) {
  constexpr UINT size = 8;
  Com<ID3D10Texture2D> texture;
  const std::string failure = zeroTexture(device, textureDesc(size, size, 1, 1), texture.put());
  if (!failure.empty()) return failure;
  const D3D10_BOX box = {2, 1, 0, 6, 4, 1};
  const UINT width = box.right - box.left, height = box.bottom - box.top;
  const UINT pitch = width * texelBytes + 8;
  const std::vector<BYTE> update = patternTexels(5, width, height, pitch);
  device->UpdateSubresource(texture.get(), 0, &box, update.data(), pitch, 0);

  std::vector<BYTE> expected(size * size * texelBytes, 0);
  const D3D10_BOX whole = {0, 0, 0, width, height, 1};
  place(expected, patternTexels(5, size, size, size * texelBytes), size, whole, box.left, box.top);
  return subresourceHolds(device, texture.get(), 0, expected);
}

// UpdateSubresource of a byte range of a buffer.
std::string bufferBoxUpdates(ID3D10Device* device) {
  std::vector<BYTE> bytes(64);
  for (size_t index = 0; index < bytes.size(); ++index) bytes[index] = static_cast<BYTE>(index);
  const D3D10_BUFFER_DESC desc = {UINT(bytes.size()), D3D10_USAGE_DEFAULT, D3D10_BIND_VERTEX_BUFFER, 0, 0};
  const D3D10_SUBRESOURCE_DATA data = {bytes.data(), 0, 0};
  Com<ID3D10Buffer> buffer;
  const HRESULT created = device->CreateBuffer(&desc, &data, buffer.put());
  if (FAILED(created)) return failedCall("CreateBuffer", created);
  const D3D10_BOX box = {16, 0, 0, 32, 1, 1};
  std::vector<BYTE> update(box.right - box.left);
  for (size_t index = 0; index < update.size(); ++index) update[index] = static_cast<BYTE>(0xA0 + index);
  device->UpdateSubresource(buffer.get(), 0, &box, update.data(), 0, 0);

  std::copy(update.begin(), update.end(), bytes.begin() + box.left);
  std::vector<BYTE> read;
  const std::string failure = readBuffer(device, buffer.get(), read);
  return failure.empty() ? firstDifference(read, bytes) : failure;
}

}  // namespace

void checkTextures(const Probe& probe) {
  probe.report.record("texture_initial_data_maps_back_through_staging", initialDataMapsBack(probe.device));
  probe.report.record("texture_array_copy_subresource_region", arraySlicesCopy(probe.device));
  probe.report.record("texture_cube_copy_subresource_region", cubeFacesCopy(probe.device));
  probe.report.record("texture_update_subresource_box", textureBoxUpdates(probe.device));
  probe.report.record("buffer_update_subresource_box", bufferBoxUpdates(probe.device));
}
