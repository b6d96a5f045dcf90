#include "Descriptions.h"

#include <cstring>

namespace calls {
namespace {

const std::initializer_list<DXGI_FORMAT> colourFormats = {
    DXGI_FORMAT_R8G8B8A8_UNORM,     DXGI_FORMAT_B8G8R8A8_UNORM,  DXGI_FORMAT_R32G32B32A32_FLOAT,
    DXGI_FORMAT_R16G16B16A16_FLOAT, DXGI_FORMAT_R32_FLOAT,       DXGI_FORMAT_R8_UNORM,
    DXGI_FORMAT_R32_UINT,           DXGI_FORMAT_R8G8B8A8_TYPELESS, DXGI_FORMAT_BC1_UNORM,
    DXGI_FORMAT_BC3_UNORM,          DXGI_FORMAT_R24G8_TYPELESS,  DXGI_FORMAT_D24_UNORM_S8_UINT,
    DXGI_FORMAT_D32_FLOAT,          DXGI_FORMAT_R16_UINT,        DXGI_FORMAT_R10G10B10A2_UNORM};

const std::initializer_list<DXGI_FORMAT> viewFormats = {
    DXGI_FORMAT_UNKNOWN,         DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB,
    DXGI_FORMAT_R32_FLOAT,       DXGI_FORMAT_R32G32B32A32_FLOAT, DXGI_FORMAT_R24_UNORM_X8_TYPELESS,
    DXGI_FORMAT_D24_UNORM_S8_UINT, DXGI_FORMAT_D32_FLOAT,    DXGI_FORMAT_R32_UINT,
    DXGI_FORMAT_BC1_UNORM,       DXGI_FORMAT_R16_UINT};

D3D10_USAGE usage(Shaper& shape) {
  return shape.choice({D3D10_USAGE_DEFAULT, D3D10_USAGE_DEFAULT, D3D10_USAGE_IMMUTABLE, D3D10_USAGE_DYNAMIC,
                       D3D10_USAGE_STAGING});
}

UINT cpuAccess(Shaper& shape) { return shape.flags(D3D10_CPU_ACCESS_READ | D3D10_CPU_ACCESS_WRITE); }

// Bind flags that go together more often than not.
UINT textureBinding(Shaper& shape) {
  return shape.flags(D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_RENDER_TARGET | D3D10_BIND_DEPTH_STENCIL);
}

// The union of a view description: every member is up to four UINTs.
template <typename Union>
void viewMembers(Shaper& shape, Union& members) {
  UINT values[4];
  for (UINT& value : values) value = shape.index(3);
  static_assert(sizeof(Union) <= sizeof values);
  std::memcpy(&members, values, sizeof(Union));
}

D3D10_BLEND blend(Shaper& shape) {
  return shape.choice({D3D10_BLEND_ONE, D3D10_BLEND_ZERO, D3D10_BLEND_SRC_ALPHA, D3D10_BLEND_INV_SRC_ALPHA,
                       D3D10_BLEND_DEST_COLOR, D3D10_BLEND_SRC1_ALPHA, D3D10_BLEND_BLEND_FACTOR});
}

D3D10_BLEND_OP blendOp(Shaper& shape) {
  return shape.choice({D3D10_BLEND_OP_ADD, D3D10_BLEND_OP_SUBTRACT, D3D10_BLEND_OP_REV_SUBTRACT,
                       D3D10_BLEND_OP_MIN, D3D10_BLEND_OP_MAX});
}

D3D10_COMPARISON_FUNC comparison(Shaper& shape) {
  return shape.choice({D3D10_COMPARISON_NEVER, D3D10_COMPARISON_LESS, D3D10_COMPARISON_EQUAL,
                       D3D10_COMPARISON_LESS_EQUAL, D3D10_COMPARISON_GREATER, D3D10_COMPARISON_ALWAYS});
}

D3D10_DEPTH_STENCILOP_DESC stencilFace(Shaper& shape) {
  D3D10_DEPTH_STENCILOP_DESC face;
  const std::initializer_list<D3D10_STENCIL_OP> ops = {D3D10_STENCIL_OP_KEEP, D3D10_STENCIL_OP_ZERO,
                                                       D3D10_STENCIL_OP_REPLACE, D3D10_STENCIL_OP_INCR,
                                                       D3D10_STENCIL_OP_INVERT};
  face.StencilFailOp = shape.choice(ops);
  face.StencilDepthFailOp = shape.choice(ops);
  face.StencilPassOp = shape.choice(ops);
  face.StencilFunc = comparison(shape);
  return face;
}

D3D10_TEXTURE_ADDRESS_MODE address(Shaper& shape) {
  return shape.choice({D3D10_TEXTURE_ADDRESS_WRAP, D3D10_TEXTURE_ADDRESS_CLAMP, D3D10_TEXTURE_ADDRESS_MIRROR,
                       D3D10_TEXTURE_ADDRESS_BORDER, D3D10_TEXTURE_ADDRESS_MIRROR_ONCE});
}

}  // namespace

D3D10_BUFFER_DESC bufferDesc(Shaper& shape) {
  D3D10_BUFFER_DESC desc;
  desc.ByteWidth = shape.size(4096);
  desc.Usage = usage(shape);
  desc.BindFlags = shape.flags(D3D10_BIND_VERTEX_BUFFER | D3D10_BIND_INDEX_BUFFER | D3D10_BIND_CONSTANT_BUFFER |
                               D3D10_BIND_SHADER_RESOURCE | D3D10_BIND_STREAM_OUTPUT);
  desc.CPUAccessFlags = cpuAccess(shape);
  desc.MiscFlags = shape.flags(0);
  return desc;
}

D3D10_TEXTURE1D_DESC texture1DDesc(Shaper& shape) {
  D3D10_TEXTURE1D_DESC desc;
  desc.Width = shape.size(256);
  desc.MipLevels = shape.index(4);
  desc.ArraySize = shape.size(4);
  desc.Format = shape.format(colourFormats);
  desc.Usage = usage(shape);
  desc.BindFlags = textureBinding(shape);
  desc.CPUAccessFlags = cpuAccess(shape);
  desc.MiscFlags = shape.flags(D3D10_RESOURCE_MISC_GENERATE_MIPS);
  return desc;
}

D3D10_TEXTURE2D_DESC texture2DDesc(Shaper& shape) {
  D3D10_TEXTURE2D_DESC desc;
  desc.Width = shape.size(256);
  desc.Height = shape.size(256);
  desc.MipLevels = shape.index(4);
  desc.ArraySize = shape.size(6);
  desc.Format = shape.format(colourFormats);
  desc.SampleDesc.Count = shape.wild() ? shape.input().count() : shape.input().pick<UINT>({1, 1, 1, 2, 4});
  desc.SampleDesc.Quality = shape.index(0);
  desc.Usage = usage(shape);
  desc.BindFlags = textureBinding(shape);
  desc.CPUAccessFlags = cpuAccess(shape);
  desc.MiscFlags = shape.flags(D3D10_RESOURCE_MISC_GENERATE_MIPS | D3D10_RESOURCE_MISC_TEXTURECUBE);
  return desc;
}

D3D10_TEXTURE3D_DESC texture3DDesc(Shaper& shape) {
  D3D10_TEXTURE3D_DESC desc;
  desc.Width = shape.size(32);
  desc.Height = shape.size(32);
  desc.Depth = shape.size(16);
  desc.MipLevels = shape.index(4);
  desc.Format = shape.format(colourFormats);
  desc.Usage = usage(shape);
  desc.BindFlags = textureBinding(shape);
  desc.CPUAccessFlags = cpuAccess(shape);
  desc.MiscFlags = shape.flags(D3D10_RESOURCE_MISC_GENERATE_MIPS);
  return desc;
}

D3D10_SHADER_RESOURCE_VIEW_DESC shaderResourceViewDesc(Shaper& shape) {
  D3D10_SHADER_RESOURCE_VIEW_DESC desc;
  desc.Format = shape.format(viewFormats);
  desc.ViewDimension = static_cast<D3D10_SRV_DIMENSION>(shape.index(9));
  viewMembers(shape, desc.Texture1DArray);
  return desc;
}

D3D10_RENDER_TARGET_VIEW_DESC renderTargetViewDesc(Shaper& shape) {
  D3D10_RENDER_TARGET_VIEW_DESC desc;
  desc.Format = shape.format(viewFormats);
  desc.ViewDimension = static_cast<D3D10_RTV_DIMENSION>(shape.index(8));
  viewMembers(shape, desc.Texture1DArray);
  return desc;
}

D3D10_DEPTH_STENCIL_VIEW_DESC depthStencilViewDesc(Shaper& shape) {
  D3D10_DEPTH_STENCIL_VIEW_DESC desc;
  desc.Format = shape.format(viewFormats);
  desc.ViewDimension = static_cast<D3D10_DSV_DIMENSION>(shape.index(6));
  viewMembers(shape, desc.Texture1DArray);
  return desc;
}

D3D10_BLEND_DESC blendDesc(Shaper& shape) {
  D3D10_BLEND_DESC desc;
  desc.AlphaToCoverageEnable = shape.index(1);
  for (BOOL& enable : desc.BlendEnable) enable = shape.index(1);
  desc.SrcBlend = blend(shape);
  desc.DestBlend = blend(shape);
  desc.BlendOp = blendOp(shape);
  desc.SrcBlendAlpha = blend(shape);
  desc.DestBlendAlpha = blend(shape);
  desc.BlendOpAlpha = blendOp(shape);
  for (UINT8& mask : desc.RenderTargetWriteMask) mask = static_cast<UINT8>(shape.flags(D3D10_COLOR_WRITE_ENABLE_ALL));
  return desc;
}

D3D10_DEPTH_STENCIL_DESC depthStencilDesc(Shaper& shape) {
  D3D10_DEPTH_STENCIL_DESC desc;
  desc.DepthEnable = shape.index(1);
  desc.DepthWriteMask = shape.choice({D3D10_DEPTH_WRITE_MASK_ZERO, D3D10_DEPTH_WRITE_MASK_ALL});
  desc.DepthFunc = comparison(shape);
  desc.StencilEnable = shape.index(1);
  desc.StencilReadMask = static_cast<UINT8>(shape.flags(0xFF));
  desc.StencilWriteMask = static_cast<UINT8>(shape.flags(0xFF));
  desc.FrontFace = stencilFace(shape);
  desc.BackFace = stencilFace(shape);
  return desc;
}

D3D10_RASTERIZER_DESC rasterizerDesc(Shaper& shape) {
  D3D10_RASTERIZER_DESC desc;
  desc.FillMode = shape.choice({D3D10_FILL_SOLID, D3D10_FILL_WIREFRAME});
  desc.CullMode = shape.choice({D3D10_CULL_NONE, D3D10_CULL_FRONT, D3D10_CULL_BACK});
  desc.FrontCounterClockwise = shape.index(1);
  desc.DepthBias = static_cast<INT>(shape.index(4));
  desc.DepthBiasClamp = shape.number(0.0f, 1.0f);
  desc.SlopeScaledDepthBias = shape.number(0.0f, 2.0f);
  desc.DepthClipEnable = shape.index(1);
  desc.ScissorEnable = shape.index(1);
  desc.MultisampleEnable = shape.index(1);
  desc.AntialiasedLineEnable = shape.index(1);
  return desc;
}

D3D10_SAMPLER_DESC samplerDesc(Shaper& shape) {
  D3D10_SAMPLER_DESC desc;
  desc.Filter = shape.choice({D3D10_FILTER_MIN_MAG_MIP_POINT, D3D10_FILTER_MIN_MAG_MIP_LINEAR,
                              D3D10_FILTER_ANISOTROPIC, D3D10_FILTER_COMPARISON_MIN_MAG_MIP_LINEAR,
                              D3D10_FILTER_MIN_LINEAR_MAG_MIP_POINT});
  desc.AddressU = address(shape);
  desc.AddressV = address(shape);
  desc.AddressW = address(shape);
  desc.MipLODBias = shape.number(-2.0f, 2.0f);
  desc.MaxAnisotropy = shape.size(16);
  desc.ComparisonFunc = comparison(shape);
  for (FLOAT& channel : desc.BorderColor) channel = shape.number(0.0f, 1.0f);
  desc.MinLOD = shape.number(0.0f, 4.0f);
  desc.MaxLOD = shape.number(0.0f, 1e30f);
  return desc;
}

D3D10_QUERY_DESC queryDesc(Shaper& shape, bool predicate) {
  D3D10_QUERY_DESC desc;
  desc.Query = predicate ? shape.choice({D3D10_QUERY_OCCLUSION_PREDICATE, D3D10_QUERY_SO_OVERFLOW_PREDICATE})
                         : shape.choice({D3D10_QUERY_EVENT, D3D10_QUERY_OCCLUSION, D3D10_QUERY_TIMESTAMP,
                                         D3D10_QUERY_TIMESTAMP_DISJOINT, D3D10_QUERY_PIPELINE_STATISTICS,
                                         D3D10_QUERY_SO_STATISTICS, D3D10_QUERY_OCCLUSION_PREDICATE});
  desc.MiscFlags = shape.flags(D3D10_QUERY_MISC_PREDICATEHINT);
  return desc;
}

UINT inputElements(Shaper& shape, D3D10_INPUT_ELEMENT_DESC* elements, UINT most) {
  static const char* const semantics[] = {"POSITION", "TEXCOORD", "COLOR", "position", "NORMAL", "", "SV_Position"};
  const UINT made = 1 + shape.input().below(most);
  for (UINT i = 0; i < made; ++i) {
    D3D10_INPUT_ELEMENT_DESC& element = elements[i];
    element.SemanticName = semantics[shape.input().below(sizeof semantics / sizeof *semantics)];
    element.SemanticIndex = shape.index(1);
    element.Format = shape.format({DXGI_FORMAT_R32G32B32_FLOAT, DXGI_FORMAT_R32G32_FLOAT,
                                   DXGI_FORMAT_R32G32B32A32_FLOAT, DXGI_FORMAT_R8G8B8A8_UNORM,
                                   DXGI_FORMAT_R32_UINT});
    element.InputSlot = shape.index(2);
    element.AlignedByteOffset = shape.input().chance(8) ? D3D10_APPEND_ALIGNED_ELEMENT : shape.index(3) * 4;
    element.InputSlotClass = shape.choice({D3D10_INPUT_PER_VERTEX_DATA, D3D10_INPUT_PER_INSTANCE_DATA});
    element.InstanceDataStepRate = element.InputSlotClass == D3D10_INPUT_PER_INSTANCE_DATA ? shape.size(2)
                                                                                          : shape.index(0);
  }
  // Now and then the call claims more elements than were filled: it reads only `made`, so
  // claim at most that.
  return shape.wild() && shape.input().chance(4) ? 0 : made;
}

D3D10_VIEWPORT viewport(Shaper& shape) {
  D3D10_VIEWPORT view;
  view.TopLeftX = static_cast<INT>(shape.index(64) - (shape.wild() ? 100000u : 0u));
  view.TopLeftY = static_cast<INT>(shape.index(64));
  view.Width = shape.size(256);
  view.Height = shape.size(256);
  view.MinDepth = shape.number(0.0f, 1.0f);
  view.MaxDepth = shape.number(0.0f, 1.0f);
  return view;
}

D3D10_RECT rect(Shaper& shape) {
  // Unsigned sums wrap where wild values would overflow a signed one.
  const UINT left = shape.index(64) - 8u;
  const UINT top = shape.index(64) - 8u;
  D3D10_RECT area;
  area.left = static_cast<LONG>(left);
  area.top = static_cast<LONG>(top);
  area.right = static_cast<LONG>(left + shape.index(256));
  area.bottom = static_cast<LONG>(top + shape.index(256));
  return area;
}

D3D10_BOX box(Shaper& shape) {
  D3D10_BOX area;
  area.left = shape.index(16);
  area.top = shape.index(16);
  area.front = shape.index(2);
  area.right = area.left + shape.size(64);
  area.bottom = area.top + shape.size(64);
  area.back = area.front + shape.size(2);
  return area;
}

}  // namespace calls
