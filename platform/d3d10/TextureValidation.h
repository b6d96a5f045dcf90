// What Direct3D 10 checks in the description of a texture of any kind, given as the shape it
// makes (its levels resolved), and in its initial data; each kind checks its own sizes, slices
// and miscellaneous flags first. Both answer S_OK or E_INVALIDARG.
#pragma once

#include <d3d10.h>

#include "d3d10/TextureShape.h"

namespace platform {

// The format, which must support `kind` (D3D10_FORMAT_SUPPORT_TEXTURE1D, ...), and the bind
// flags (of `knownBindFlags`), usage and CPU access the shape asks for.
HRESULT validateTextureUse(const TextureShape& shape, UINT knownBindFlags, UINT kind, bool hasData);

// One entry of `data` per subresource (every level of the first slice, then of the next), each
// with texels, rows at least a level's row apart and, where a level is more than one image
// deep, images at least a level's image apart. A row of a 1D texture needs no pitch.
HRESULT validateInitialData(const TextureShape& shape, const D3D10_SUBRESOURCE_DATA* data);

}  // namespace platform
