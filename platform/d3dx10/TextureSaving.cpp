// D3DX10SaveTextureToFile and ToMemory, and D3DX10FilterTexture: a texture read back, written
// as a DDS (every mip level) or a PNG, BMP or JPEG file (the top level), or its mip levels
// filtered again from one of them.
#include <d3dx10.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/Utf8.h"
#include "d3dx10/Blob.h"
#include "d3dx10/TextureReadback.h"
#include "d3dx10/image/DdsWriter.h"
#include "d3dx10/image/MipChain.h"
#include "d3dx10/image/StbImageWriter.h"

namespace {

HRESULT encode(ID3D10Resource* texture, D3DX10_IMAGE_FILE_FORMAT format, std::vector<std::uint8_t>& file) {
  platform::ComPtr<ID3D10Texture2D> texture2D;
  platform::DecodedImage image;
  const HRESULT read = platform::readTexture(texture, texture2D, image);
  if (FAILED(read)) return read;
  const bool written = format == D3DX10_IFF_DDS ? platform::writeDds(image, file)
                                                : platform::writeStbImage(image, format, file);
  return written ? S_OK : D3DERR_INVALIDCALL;
}

HRESULT saveToPath(ID3D10Resource* texture, D3DX10_IMAGE_FILE_FORMAT format, const std::string& path) {
  std::vector<std::uint8_t> file;
  const HRESULT encoded = encode(texture, format, file);
  if (FAILED(encoded)) return encoded;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  return out.good() ? S_OK : E_FAIL;
}

bool knownFilter(UINT filter) {
  const UINT kind = filter & 0xFFFF;
  return filter == D3DX10_DEFAULT || (kind >= D3DX10_FILTER_NONE && kind <= D3DX10_FILTER_BOX);
}

}  // namespace

HRESULT WINAPI D3DX10SaveTextureToMemory(ID3D10Resource* pSrcTexture, D3DX10_IMAGE_FILE_FORMAT DestFormat,
                                         LPD3D10BLOB* ppDestBuf, UINT Flags) {
  if (ppDestBuf == nullptr) return D3DERR_INVALIDCALL;
  *ppDestBuf = nullptr;
  if (Flags != 0) return D3DERR_INVALIDCALL;
  std::vector<std::uint8_t> file;
  const HRESULT encoded = encode(pSrcTexture, DestFormat, file);
  if (FAILED(encoded)) return encoded;
  ID3D10Blob* blob = nullptr;
  const HRESULT created = platform::Blob::create(file.size(), &blob);
  if (FAILED(created)) return created;
  std::copy(file.begin(), file.end(), static_cast<std::uint8_t*>(blob->GetBufferPointer()));
  *ppDestBuf = blob;
  return S_OK;
}

HRESULT WINAPI D3DX10SaveTextureToFileA(ID3D10Resource* pSrcTexture, D3DX10_IMAGE_FILE_FORMAT DestFormat,
                                        LPCSTR pDestFile) {
  if (pDestFile == nullptr || pDestFile[0] == '\0') return D3DERR_INVALIDCALL;
  return saveToPath(pSrcTexture, DestFormat, pDestFile);
}

HRESULT WINAPI D3DX10SaveTextureToFileW(ID3D10Resource* pSrcTexture, D3DX10_IMAGE_FILE_FORMAT DestFormat,
                                        LPCWSTR pDestFile) {
  std::string path;
  if (!platform::pathToUtf8(pDestFile, path) || path.empty()) return D3DERR_INVALIDCALL;
  return saveToPath(pSrcTexture, DestFormat, path);
}

// Levels below SrcLevel are each a box filter of the one above, as the loader makes them.
HRESULT WINAPI D3DX10FilterTexture(ID3D10Resource* pTexture, UINT SrcLevel, UINT MipFilter) {
  if (!knownFilter(MipFilter)) return D3DERR_INVALIDCALL;
  platform::ComPtr<ID3D10Texture2D> texture;
  platform::DecodedImage image;
  const HRESULT read = platform::readTexture(pTexture, texture, image);
  if (FAILED(read)) return read;
  D3D10_TEXTURE2D_DESC desc{};
  texture->GetDesc(&desc);
  if (desc.Usage != D3D10_USAGE_DEFAULT || SrcLevel >= desc.MipLevels) return D3DERR_INVALIDCALL;

  platform::DecodedImage source;
  source.info = image.info;
  source.format = image.format;
  platform::ImageLevel top = image.levels[SrcLevel];
  source.texels.assign(image.texels.begin() + std::ptrdiff_t(top.offset),
                       image.texels.begin() + std::ptrdiff_t(top.offset + top.size));
  top.offset = 0;
  source.levels = {top};
  const HRESULT filtered = platform::resizeMipChain(&source, desc.MipLevels - SrcLevel);
  if (FAILED(filtered)) return filtered;
  platform::ComPtr<ID3D10Device> device;
  texture->GetDevice(device.put());
  for (UINT level = 1; level < source.levels.size(); ++level) {
    const platform::ImageLevel& written = source.levels[level];
    device->UpdateSubresource(texture.get(), SrcLevel + level, nullptr, source.texels.data() + written.offset,
                              written.rowPitch, 0);
  }
  return S_OK;
}
