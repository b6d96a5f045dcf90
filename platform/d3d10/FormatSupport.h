// What the layer accepts of each format, as CheckFormatSupport reports it (D3D10_FORMAT_SUPPORT
// flags): texture creation and views consult the same answers, so the report stays true.
#pragma once

#include <d3d10.h>

namespace platform {

UINT formatSupport(DXGI_FORMAT format);
// What a texture of `format` may be bound as: for a typeless format, what the typed views of its
// family may be.
UINT bindingSupport(DXGI_FORMAT format);

}  // namespace platform
