#include "d3dx10/fx/EffectStates.h"

#include <cfloat>
#include <cstring>
#include <strings.h>

namespace platform {
namespace {

struct Named {
  const char* name;
  unsigned value;
};

enum Field : std::uint16_t {
  AlphaToCoverageEnable = 1, BlendEnable, SrcBlend, DestBlend, BlendOp, SrcBlendAlpha, DestBlendAlpha, BlendOpAlpha,
  RenderTargetWriteMask,
  DepthEnable, DepthWriteMask, DepthFunc, StencilEnable, StencilReadMask, StencilWriteMask, FrontFaceStencilFail,
  FrontFaceStencilDepthFail, FrontFaceStencilPass, FrontFaceStencilFunc, BackFaceStencilFail, BackFaceStencilDepthFail,
  BackFaceStencilPass, BackFaceStencilFunc,
  FillMode, CullMode, FrontCounterClockwise, DepthBias, DepthBiasClamp, SlopeScaledDepthBias, DepthClipEnable,
  ScissorEnable, MultisampleEnable, AntialiasedLineEnable,
  Filter, AddressU, AddressV, AddressW, MipLODBias, MaxAnisotropy, ComparisonFunc, BorderColor, MinLOD, MaxLOD,
  MinFilter, MagFilter, MipFilter
};

constexpr Named blends[] = {
    {"ZERO", D3D10_BLEND_ZERO}, {"ONE", D3D10_BLEND_ONE}, {"SRC_COLOR", D3D10_BLEND_SRC_COLOR},
    {"INV_SRC_COLOR", D3D10_BLEND_INV_SRC_COLOR}, {"SRC_ALPHA", D3D10_BLEND_SRC_ALPHA},
    {"INV_SRC_ALPHA", D3D10_BLEND_INV_SRC_ALPHA}, {"DEST_ALPHA", D3D10_BLEND_DEST_ALPHA},
    {"INV_DEST_ALPHA", D3D10_BLEND_INV_DEST_ALPHA}, {"DEST_COLOR", D3D10_BLEND_DEST_COLOR},
    {"INV_DEST_COLOR", D3D10_BLEND_INV_DEST_COLOR}, {"SRC_ALPHA_SAT", D3D10_BLEND_SRC_ALPHA_SAT},
    {"BLEND_FACTOR", D3D10_BLEND_BLEND_FACTOR}, {"INV_BLEND_FACTOR", D3D10_BLEND_INV_BLEND_FACTOR},
    {"SRC1_COLOR", D3D10_BLEND_SRC1_COLOR}, {"INV_SRC1_COLOR", D3D10_BLEND_INV_SRC1_COLOR},
    {"SRC1_ALPHA", D3D10_BLEND_SRC1_ALPHA}, {"INV_SRC1_ALPHA", D3D10_BLEND_INV_SRC1_ALPHA}, {nullptr, 0}};
constexpr Named blendOps[] = {{"ADD", D3D10_BLEND_OP_ADD}, {"SUBTRACT", D3D10_BLEND_OP_SUBTRACT},
                              {"REV_SUBTRACT", D3D10_BLEND_OP_REV_SUBTRACT}, {"MIN", D3D10_BLEND_OP_MIN},
                              {"MAX", D3D10_BLEND_OP_MAX}, {nullptr, 0}};
constexpr Named writeMasks[] = {{"ZERO", D3D10_DEPTH_WRITE_MASK_ZERO}, {"ALL", D3D10_DEPTH_WRITE_MASK_ALL},
                                {nullptr, 0}};
constexpr Named comparisons[] = {
    {"NEVER", D3D10_COMPARISON_NEVER}, {"LESS", D3D10_COMPARISON_LESS}, {"EQUAL", D3D10_COMPARISON_EQUAL},
    {"LESS_EQUAL", D3D10_COMPARISON_LESS_EQUAL}, {"GREATER", D3D10_COMPARISON_GREATER},
    {"NOT_EQUAL", D3D10_COMPARISON_NOT_EQUAL}, {"GREATER_EQUAL", D3D10_COMPARISON_GREATER_EQUAL},
    {"ALWAYS", D3D10_COMPARISON_ALWAYS}, {nullptr, 0}};
constexpr Named stencilOps[] = {
    {"KEEP", D3D10_STENCIL_OP_KEEP}, {"ZERO", D3D10_STENCIL_OP_ZERO}, {"REPLACE", D3D10_STENCIL_OP_REPLACE},
    {"INCR_SAT", D3D10_STENCIL_OP_INCR_SAT}, {"DECR_SAT", D3D10_STENCIL_OP_DECR_SAT},
    {"INVERT", D3D10_STENCIL_OP_INVERT}, {"INCR", D3D10_STENCIL_OP_INCR}, {"DECR", D3D10_STENCIL_OP_DECR},
    {nullptr, 0}};
constexpr Named fillModes[] = {{"WIREFRAME", D3D10_FILL_WIREFRAME}, {"SOLID", D3D10_FILL_SOLID}, {nullptr, 0}};
constexpr Named cullModes[] = {{"NONE", D3D10_CULL_NONE}, {"FRONT", D3D10_CULL_FRONT}, {"BACK", D3D10_CULL_BACK},
                               {nullptr, 0}};
constexpr Named filters[] = {
    {"MIN_MAG_MIP_POINT", D3D10_FILTER_MIN_MAG_MIP_POINT},
    {"MIN_MAG_POINT_MIP_LINEAR", D3D10_FILTER_MIN_MAG_POINT_MIP_LINEAR},
    {"MIN_POINT_MAG_LINEAR_MIP_POINT", D3D10_FILTER_MIN_POINT_MAG_LINEAR_MIP_POINT},
    {"MIN_POINT_MAG_MIP_LINEAR", D3D10_FILTER_MIN_POINT_MAG_MIP_LINEAR},
    {"MIN_LINEAR_MAG_MIP_POINT", D3D10_FILTER_MIN_LINEAR_MAG_MIP_POINT},
    {"MIN_LINEAR_MAG_POINT_MIP_LINEAR", D3D10_FILTER_MIN_LINEAR_MAG_POINT_MIP_LINEAR},
    {"MIN_MAG_LINEAR_MIP_POINT", D3D10_FILTER_MIN_MAG_LINEAR_MIP_POINT},
    {"MIN_MAG_MIP_LINEAR", D3D10_FILTER_MIN_MAG_MIP_LINEAR},
    {"ANISOTROPIC", D3D10_FILTER_ANISOTROPIC},
    {"COMPARISON_MIN_MAG_MIP_POINT", D3D10_FILTER_COMPARISON_MIN_MAG_MIP_POINT},
    {"COMPARISON_MIN_MAG_POINT_MIP_LINEAR", D3D10_FILTER_COMPARISON_MIN_MAG_POINT_MIP_LINEAR},
    {"COMPARISON_MIN_POINT_MAG_LINEAR_MIP_POINT", D3D10_FILTER_COMPARISON_MIN_POINT_MAG_LINEAR_MIP_POINT},
    {"COMPARISON_MIN_POINT_MAG_MIP_LINEAR", D3D10_FILTER_COMPARISON_MIN_POINT_MAG_MIP_LINEAR},
    {"COMPARISON_MIN_LINEAR_MAG_MIP_POINT", D3D10_FILTER_COMPARISON_MIN_LINEAR_MAG_MIP_POINT},
    {"COMPARISON_MIN_LINEAR_MAG_POINT_MIP_LINEAR", D3D10_FILTER_COMPARISON_MIN_LINEAR_MAG_POINT_MIP_LINEAR},
    {"COMPARISON_MIN_MAG_LINEAR_MIP_POINT", D3D10_FILTER_COMPARISON_MIN_MAG_LINEAR_MIP_POINT},
    {"COMPARISON_MIN_MAG_MIP_LINEAR", D3D10_FILTER_COMPARISON_MIN_MAG_MIP_LINEAR},
    {"COMPARISON_ANISOTROPIC", D3D10_FILTER_COMPARISON_ANISOTROPIC},
    {nullptr, 0}};
constexpr Named addresses[] = {{"WRAP", D3D10_TEXTURE_ADDRESS_WRAP}, {"MIRROR", D3D10_TEXTURE_ADDRESS_MIRROR},
                               {"CLAMP", D3D10_TEXTURE_ADDRESS_CLAMP}, {"BORDER", D3D10_TEXTURE_ADDRESS_BORDER},
                               {"MIRROR_ONCE", D3D10_TEXTURE_ADDRESS_MIRROR_ONCE},
                               {"MIRRORONCE", D3D10_TEXTURE_ADDRESS_MIRROR_ONCE}, {nullptr, 0}};

// Direct3D 9 set the minification, magnification and mip filters one by one; each of them is
// one part of the Direct3D 10 Filter.
enum FilterChoice : unsigned { FilterNone, FilterPoint, FilterLinear, FilterAnisotropic };
constexpr Named filterChoices[] = {{"NONE", FilterNone}, {"POINT", FilterPoint}, {"LINEAR", FilterLinear},
                                   {"ANISOTROPIC", FilterAnisotropic}, {nullptr, 0}};
constexpr unsigned linearMin = 0x10;
constexpr unsigned linearMag = 0x04;
constexpr unsigned linearMip = 0x01;
constexpr unsigned anisotropic = 0x40;
constexpr unsigned comparison = 0x80;

struct StateName {
  StateKind kind;
  const char* name;
  Field field;
  const Named* values;  // value names it takes, or null
  std::uint32_t elements;  // indexed states: how many
};

constexpr StateName stateNames[] = {
    {StateKind::Blend, "AlphaToCoverageEnable", AlphaToCoverageEnable, nullptr, 1},
    {StateKind::Blend, "BlendEnable", BlendEnable, nullptr, 8},
    {StateKind::Blend, "SrcBlend", SrcBlend, blends, 1},
    {StateKind::Blend, "DestBlend", DestBlend, blends, 1},
    {StateKind::Blend, "BlendOp", BlendOp, blendOps, 1},
    {StateKind::Blend, "SrcBlendAlpha", SrcBlendAlpha, blends, 1},
    {StateKind::Blend, "DestBlendAlpha", DestBlendAlpha, blends, 1},
    {StateKind::Blend, "BlendOpAlpha", BlendOpAlpha, blendOps, 1},
    {StateKind::Blend, "RenderTargetWriteMask", RenderTargetWriteMask, nullptr, 8},
    {StateKind::DepthStencil, "DepthEnable", DepthEnable, nullptr, 1},
    {StateKind::DepthStencil, "DepthWriteMask", DepthWriteMask, writeMasks, 1},
    {StateKind::DepthStencil, "DepthFunc", DepthFunc, comparisons, 1},
    {StateKind::DepthStencil, "StencilEnable", StencilEnable, nullptr, 1},
    {StateKind::DepthStencil, "StencilReadMask", StencilReadMask, nullptr, 1},
    {StateKind::DepthStencil, "StencilWriteMask", StencilWriteMask, nullptr, 1},
    {StateKind::DepthStencil, "FrontFaceStencilFail", FrontFaceStencilFail, stencilOps, 1},
    {StateKind::DepthStencil, "FrontFaceStencilDepthFail", FrontFaceStencilDepthFail, stencilOps, 1},
    {StateKind::DepthStencil, "FrontFaceStencilPass", FrontFaceStencilPass, stencilOps, 1},
    {StateKind::DepthStencil, "FrontFaceStencilFunc", FrontFaceStencilFunc, comparisons, 1},
    {StateKind::DepthStencil, "BackFaceStencilFail", BackFaceStencilFail, stencilOps, 1},
    {StateKind::DepthStencil, "BackFaceStencilDepthFail", BackFaceStencilDepthFail, stencilOps, 1},
    {StateKind::DepthStencil, "BackFaceStencilPass", BackFaceStencilPass, stencilOps, 1},
    {StateKind::DepthStencil, "BackFaceStencilFunc", BackFaceStencilFunc, comparisons, 1},
    {StateKind::Rasterizer, "FillMode", FillMode, fillModes, 1},
    {StateKind::Rasterizer, "CullMode", CullMode, cullModes, 1},
    {StateKind::Rasterizer, "FrontCounterClockwise", FrontCounterClockwise, nullptr, 1},
    {StateKind::Rasterizer, "DepthBias", DepthBias, nullptr, 1},
    {StateKind::Rasterizer, "DepthBiasClamp", DepthBiasClamp, nullptr, 1},
    {StateKind::Rasterizer, "SlopeScaledDepthBias", SlopeScaledDepthBias, nullptr, 1},
    {StateKind::Rasterizer, "DepthClipEnable", DepthClipEnable, nullptr, 1},
    {StateKind::Rasterizer, "ScissorEnable", ScissorEnable, nullptr, 1},
    {StateKind::Rasterizer, "MultisampleEnable", MultisampleEnable, nullptr, 1},
    {StateKind::Rasterizer, "AntialiasedLineEnable", AntialiasedLineEnable, nullptr, 1},
    {StateKind::Sampler, "Filter", Filter, filters, 1},
    {StateKind::Sampler, "AddressU", AddressU, addresses, 1},
    {StateKind::Sampler, "AddressV", AddressV, addresses, 1},
    {StateKind::Sampler, "AddressW", AddressW, addresses, 1},
    {StateKind::Sampler, "MipLODBias", MipLODBias, nullptr, 1},
    {StateKind::Sampler, "MipMapLodBias", MipLODBias, nullptr, 1},
    {StateKind::Sampler, "MinFilter", MinFilter, filterChoices, 1},
    {StateKind::Sampler, "MagFilter", MagFilter, filterChoices, 1},
    {StateKind::Sampler, "MipFilter", MipFilter, filterChoices, 1},
    {StateKind::Sampler, "MaxAnisotropy", MaxAnisotropy, nullptr, 1},
    {StateKind::Sampler, "ComparisonFunc", ComparisonFunc, comparisons, 1},
    {StateKind::Sampler, "BorderColor", BorderColor, nullptr, 1},
    {StateKind::Sampler, "MinLOD", MinLOD, nullptr, 1},
    {StateKind::Sampler, "MaxLOD", MaxLOD, nullptr, 1},
};

const StateName* find(StateKind kind, const std::string& name) {
  for (const StateName& state : stateNames) {
    if (state.kind == kind && strcasecmp(state.name, name.c_str()) == 0) return &state;
  }
  return nullptr;
}

const char* kindName(StateKind kind) {
  switch (kind) {
    case StateKind::Blend: return "BlendState";
    case StateKind::DepthStencil: return "DepthStencilState";
    case StateKind::Rasterizer: return "RasterizerState";
    case StateKind::Sampler: return "SamplerState";
  }
  return "state";
}

template <typename E>
E asEnum(const Value& value) {
  return static_cast<E>(static_cast<unsigned>(value.first()));
}
UINT asUInt(const Value& value) { return static_cast<UINT>(static_cast<std::int64_t>(value.first())); }
BOOL asBool(const Value& value) { return value.truth() ? TRUE : FALSE; }
FLOAT asFloat(const Value& value) { return static_cast<FLOAT>(value.first()); }

// Anisotropic filtering covers minification and magnification together, so once either part
// asks for it the filter stays anisotropic; the other choices set or clear their part.
D3D10_FILTER withPart(D3D10_FILTER filter, unsigned part, const Value& choice) {
  const auto bits = static_cast<unsigned>(filter);
  if (asUInt(choice) == FilterAnisotropic) return static_cast<D3D10_FILTER>((bits & comparison) | D3D10_FILTER_ANISOTROPIC);
  if ((bits & anisotropic) != 0) return filter;
  return static_cast<D3D10_FILTER>(asUInt(choice) == FilterLinear ? bits | part : bits & ~part);
}

}  // namespace

bool EffectStates::kindOf(const HlslType& type, StateKind& kind) {
  if (!type.isObject()) return false;
  switch (type.objectType) {
    case D3D10_SVT_BLEND: kind = StateKind::Blend; return true;
    case D3D10_SVT_DEPTHSTENCIL: kind = StateKind::DepthStencil; return true;
    case D3D10_SVT_RASTERIZER: kind = StateKind::Rasterizer; return true;
    case D3D10_SVT_SAMPLER: kind = StateKind::Sampler; return true;
    default: return false;
  }
}

bool EffectStates::resolve(StateKind kind, StateAssignment& assignment,
                           const std::function<bool(Expression&)>& fallback, CompileMessages& messages) {
  const StateName* state = find(kind, assignment.name);
  if (state == nullptr) {
    messages.error(assignment.where, "'" + assignment.name + "' is not a state of " + kindName(kind));
    return false;
  }
  if (assignment.index >= state->elements) {
    messages.error(assignment.where, "index " + std::to_string(assignment.index) + " of '" + assignment.name +
                                         "' is out of range");
    return false;
  }
  assignment.field = state->field;
  const Named* values = state->values;
  return EffectExpression::resolve(
      assignment.value,
      [&](Expression& node) {
        // fx_4_0 reads state values without regard to case, TRUE and False as well as true.
        if (strcasecmp(node.name.c_str(), "true") == 0 || strcasecmp(node.name.c_str(), "false") == 0) {
          node.op = Expression::Op::Constant;
          node.constant = Value::scalar(ValueKind::Bool, strcasecmp(node.name.c_str(), "true") == 0 ? 1 : 0);
          return true;
        }
        for (const Named* value = values; value != nullptr && value->name != nullptr; ++value) {
          if (strcasecmp(value->name, node.name.c_str()) != 0) continue;
          node.op = Expression::Op::Constant;
          node.constant = Value::scalar(ValueKind::UInt, value->value);
          return true;
        }
        return fallback(node);
      },
      messages);
}

void EffectStates::defaults(D3D10_BLEND_DESC& desc) {
  std::memset(&desc, 0, sizeof desc);
  desc.SrcBlend = D3D10_BLEND_ONE;
  desc.DestBlend = D3D10_BLEND_ZERO;
  desc.BlendOp = D3D10_BLEND_OP_ADD;
  desc.SrcBlendAlpha = D3D10_BLEND_ONE;
  desc.DestBlendAlpha = D3D10_BLEND_ZERO;
  desc.BlendOpAlpha = D3D10_BLEND_OP_ADD;
  for (UINT8& mask : desc.RenderTargetWriteMask) mask = D3D10_COLOR_WRITE_ENABLE_ALL;
}

void EffectStates::defaults(D3D10_DEPTH_STENCIL_DESC& desc) {
  std::memset(&desc, 0, sizeof desc);
  desc.DepthEnable = TRUE;
  desc.DepthWriteMask = D3D10_DEPTH_WRITE_MASK_ALL;
  desc.DepthFunc = D3D10_COMPARISON_LESS;
  desc.StencilEnable = FALSE;
  desc.StencilReadMask = 0xFF;
  desc.StencilWriteMask = 0xFF;
  for (D3D10_DEPTH_STENCILOP_DESC* face : {&desc.FrontFace, &desc.BackFace}) {
    face->StencilFailOp = D3D10_STENCIL_OP_KEEP;
    face->StencilDepthFailOp = D3D10_STENCIL_OP_KEEP;
    face->StencilPassOp = D3D10_STENCIL_OP_KEEP;
    face->StencilFunc = D3D10_COMPARISON_ALWAYS;
  }
}

void EffectStates::defaults(D3D10_RASTERIZER_DESC& desc) {
  std::memset(&desc, 0, sizeof desc);
  desc.FillMode = D3D10_FILL_SOLID;
  desc.CullMode = D3D10_CULL_BACK;
  desc.DepthClipEnable = TRUE;
}

void EffectStates::defaults(D3D10_SAMPLER_DESC& desc) {
  std::memset(&desc, 0, sizeof desc);
  desc.Filter = D3D10_FILTER_MIN_MAG_MIP_LINEAR;
  desc.AddressU = D3D10_TEXTURE_ADDRESS_CLAMP;
  desc.AddressV = D3D10_TEXTURE_ADDRESS_CLAMP;
  desc.AddressW = D3D10_TEXTURE_ADDRESS_CLAMP;
  desc.MaxAnisotropy = 16;
  desc.ComparisonFunc = D3D10_COMPARISON_NEVER;
  desc.MinLOD = -FLT_MAX;
  desc.MaxLOD = FLT_MAX;
}

void EffectStates::apply(const StateAssignment& assignment, const Value& value, D3D10_BLEND_DESC& desc) {
  switch (assignment.field) {
    case AlphaToCoverageEnable: desc.AlphaToCoverageEnable = asBool(value); break;
    case BlendEnable: desc.BlendEnable[assignment.index] = asBool(value); break;
    case SrcBlend: desc.SrcBlend = asEnum<D3D10_BLEND>(value); break;
    case DestBlend: desc.DestBlend = asEnum<D3D10_BLEND>(value); break;
    case BlendOp: desc.BlendOp = asEnum<D3D10_BLEND_OP>(value); break;
    case SrcBlendAlpha: desc.SrcBlendAlpha = asEnum<D3D10_BLEND>(value); break;
    case DestBlendAlpha: desc.DestBlendAlpha = asEnum<D3D10_BLEND>(value); break;
    case BlendOpAlpha: desc.BlendOpAlpha = asEnum<D3D10_BLEND_OP>(value); break;
    case RenderTargetWriteMask: desc.RenderTargetWriteMask[assignment.index] = static_cast<UINT8>(asUInt(value)); break;
    default: break;
  }
}

void EffectStates::apply(const StateAssignment& assignment, const Value& value, D3D10_DEPTH_STENCIL_DESC& desc) {
  switch (assignment.field) {
    case DepthEnable: desc.DepthEnable = asBool(value); break;
    case DepthWriteMask: desc.DepthWriteMask = asEnum<D3D10_DEPTH_WRITE_MASK>(value); break;
    case DepthFunc: desc.DepthFunc = asEnum<D3D10_COMPARISON_FUNC>(value); break;
    case StencilEnable: desc.StencilEnable = asBool(value); break;
    case StencilReadMask: desc.StencilReadMask = static_cast<UINT8>(asUInt(value)); break;
    case StencilWriteMask: desc.StencilWriteMask = static_cast<UINT8>(asUInt(value)); break;
    case FrontFaceStencilFail: desc.FrontFace.StencilFailOp = asEnum<D3D10_STENCIL_OP>(value); break;
    case FrontFaceStencilDepthFail: desc.FrontFace.StencilDepthFailOp = asEnum<D3D10_STENCIL_OP>(value); break;
    case FrontFaceStencilPass: desc.FrontFace.StencilPassOp = asEnum<D3D10_STENCIL_OP>(value); break;
    case FrontFaceStencilFunc: desc.FrontFace.StencilFunc = asEnum<D3D10_COMPARISON_FUNC>(value); break;
    case BackFaceStencilFail: desc.BackFace.StencilFailOp = asEnum<D3D10_STENCIL_OP>(value); break;
    case BackFaceStencilDepthFail: desc.BackFace.StencilDepthFailOp = asEnum<D3D10_STENCIL_OP>(value); break;
    case BackFaceStencilPass: desc.BackFace.StencilPassOp = asEnum<D3D10_STENCIL_OP>(value); break;
    case BackFaceStencilFunc: desc.BackFace.StencilFunc = asEnum<D3D10_COMPARISON_FUNC>(value); break;
    default: break;
  }
}

void EffectStates::apply(const StateAssignment& assignment, const Value& value, D3D10_RASTERIZER_DESC& desc) {
  switch (assignment.field) {
    case FillMode: desc.FillMode = asEnum<D3D10_FILL_MODE>(value); break;
    case CullMode: desc.CullMode = asEnum<D3D10_CULL_MODE>(value); break;
    case FrontCounterClockwise: desc.FrontCounterClockwise = asBool(value); break;
    case DepthBias: desc.DepthBias = static_cast<INT>(value.first()); break;
    case DepthBiasClamp: desc.DepthBiasClamp = asFloat(value); break;
    case SlopeScaledDepthBias: desc.SlopeScaledDepthBias = asFloat(value); break;
    case DepthClipEnable: desc.DepthClipEnable = asBool(value); break;
    case ScissorEnable: desc.ScissorEnable = asBool(value); break;
    case MultisampleEnable: desc.MultisampleEnable = asBool(value); break;
    case AntialiasedLineEnable: desc.AntialiasedLineEnable = asBool(value); break;
    default: break;
  }
}

void EffectStates::apply(const StateAssignment& assignment, const Value& value, D3D10_SAMPLER_DESC& desc) {
  switch (assignment.field) {
    case Filter: desc.Filter = asEnum<D3D10_FILTER>(value); break;
    case AddressU: desc.AddressU = asEnum<D3D10_TEXTURE_ADDRESS_MODE>(value); break;
    case AddressV: desc.AddressV = asEnum<D3D10_TEXTURE_ADDRESS_MODE>(value); break;
    case AddressW: desc.AddressW = asEnum<D3D10_TEXTURE_ADDRESS_MODE>(value); break;
    case MipLODBias: desc.MipLODBias = asFloat(value); break;
    case MaxAnisotropy: desc.MaxAnisotropy = asUInt(value); break;
    case ComparisonFunc: desc.ComparisonFunc = asEnum<D3D10_COMPARISON_FUNC>(value); break;
    case BorderColor:
      for (int i = 0; i < 4; ++i) desc.BorderColor[i] = static_cast<FLOAT>(value.components[value.count == 1 ? 0 : i % value.count]);
      break;
    case MinLOD: desc.MinLOD = asFloat(value); break;
    case MaxLOD: desc.MaxLOD = asFloat(value); break;
    case MinFilter: desc.Filter = withPart(desc.Filter, linearMin, value); break;
    case MagFilter: desc.Filter = withPart(desc.Filter, linearMag, value); break;
    case MipFilter:
      desc.Filter = withPart(desc.Filter, linearMip, value);
      if (asUInt(value) == FilterNone) desc.MaxLOD = 0;  // no mip filter: the top level only
      break;
    default: break;
  }
}

}  // namespace platform
