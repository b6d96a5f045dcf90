// A 2D texture's texels read back through a staging copy, level by level, for saving and
// filtering; and levels written back.
#pragma once

#include <d3d10.h>

#include "common/ComPtr.h"
#include "d3dx10/image/DecodedImage.h"

namespace platform {

// D3DERR_INVALIDCALL for anything but a single 2D texture of R8G8B8A8_UNORM (or its sRGB
// form, read as its plain one), B8G8R8A8_UNORM or B8G8R8X8_UNORM.
HRESULT readTexture(ID3D10Resource* resource, ComPtr<ID3D10Texture2D>& texture, DecodedImage& image);

}  // namespace platform
