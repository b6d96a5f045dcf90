// Descriptions for every kind of object a device makes, shaped from the bytes (see Shaper).
#pragma once

#include <d3d10.h>

#include "Shaper.h"

namespace calls {

D3D10_BUFFER_DESC bufferDesc(Shaper& shape);
D3D10_TEXTURE1D_DESC texture1DDesc(Shaper& shape);
D3D10_TEXTURE2D_DESC texture2DDesc(Shaper& shape);
D3D10_TEXTURE3D_DESC texture3DDesc(Shaper& shape);

D3D10_SHADER_RESOURCE_VIEW_DESC shaderResourceViewDesc(Shaper& shape);
D3D10_RENDER_TARGET_VIEW_DESC renderTargetViewDesc(Shaper& shape);
D3D10_DEPTH_STENCIL_VIEW_DESC depthStencilViewDesc(Shaper& shape);

D3D10_BLEND_DESC blendDesc(Shaper& shape);
D3D10_DEPTH_STENCIL_DESC depthStencilDesc(Shaper& shape);
D3D10_RASTERIZER_DESC rasterizerDesc(Shaper& shape);
D3D10_SAMPLER_DESC samplerDesc(Shaper& shape);
D3D10_QUERY_DESC queryDesc(Shaper& shape, bool predicate);

// Up to `most` elements into `elements`; returns how many the call is told there are.
UINT inputElements(Shaper& shape, D3D10_INPUT_ELEMENT_DESC* elements, UINT most);

D3D10_VIEWPORT viewport(Shaper& shape);
D3D10_RECT rect(Shaper& shape);
D3D10_BOX box(Shaper& shape);

}  // namespace calls
