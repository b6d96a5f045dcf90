// Effects: made from our compiled effect, their variables found by name, index and semantic,
// set through every kind of interface whatever the variable's type, and their passes applied.
#include <cstring>

#include "Library.h"
#include "Sequence.h"

namespace calls {
namespace {

const char* const names[] = {"world",  "colours", "scale", "mode",    "enabled", "picture", "wrapped",  "additive",
                             "noDepth", "wire",   "streamed", "Frame", "missing", "",       "Draw",     "Plain"};

const char* anyName(CallInput& input) { return names[input.below(sizeof names / sizeof *names)]; }

ID3D10EffectVariable* anyVariable(CallInput& input, ID3D10Effect* effect) {
  switch (input.byte() % 4) {
    case 0: return effect->GetVariableByIndex(input.chance(12) ? input.below(12) : input.count());
    case 1: return effect->GetVariableBySemantic(anyName(input));
    case 2: {
      ID3D10EffectConstantBuffer* buffer = effect->GetConstantBufferByIndex(input.below(3));
      return buffer->GetMemberByIndex(input.below(6));
    }
    default: return effect->GetVariableByName(anyName(input));
  }
}

// Values enough for the largest array a call is told of.
float floats[16 * 16];
int ints[256];
BOOL bools[256];
std::uint8_t raw[1024];

}  // namespace

void Sequence::createEffect(CallInput& input) {
  const std::vector<std::uint8_t>& compiled = library().effects[input.below(static_cast<std::uint32_t>(library().effects.size()))].bytes;
  std::vector<std::uint8_t> bytes = compiled;
  if (input.chance(2)) bytes.resize(input.below(static_cast<std::uint32_t>(bytes.size())));
  ID3D10Effect* effect = nullptr;
  call("D3D10CreateEffectFromMemory", [&] {
    return D3D10CreateEffectFromMemory(bytes.data(), bytes.size(), input.chance(12) ? 0 : input.u32(), device_,
                                       nullptr, &effect);
  });
  effects_.add(effect);
}

void Sequence::useEffect(CallInput& input) {
  ID3D10Effect* effect = effects_.any(input);
  if (effect == nullptr) return;
  ID3D10EffectVariable* variable = anyVariable(input, effect);
  const UINT offset = input.chance(12) ? input.below(4) : input.count();
  const UINT count = input.chance(12) ? input.below(17) : input.below(257);
  switch (input.byte() % 12) {
    case 0:
      call("ID3D10EffectScalarVariable::SetFloat", [&] { return variable->AsScalar()->SetFloat(input.number()); });
      return;
    case 1:
      call("ID3D10EffectScalarVariable::SetIntArray", [&] { return variable->AsScalar()->SetIntArray(ints, offset, count); });
      return;
    case 2:
      call("ID3D10EffectScalarVariable::GetBoolArray", [&] { return variable->AsScalar()->GetBoolArray(bools, offset, count); });
      return;
    case 3:
      call("ID3D10EffectVectorVariable::SetFloatVectorArray",
           [&] { return variable->AsVector()->SetFloatVectorArray(floats, offset, count / 4); });
      return;
    case 4:
      call("ID3D10EffectMatrixVariable::SetMatrixArray",
           [&] { return variable->AsMatrix()->SetMatrixArray(floats, offset, count / 16); });
      return;
    case 5:
      call("ID3D10EffectMatrixVariable::GetMatrixTranspose", [&] { return variable->AsMatrix()->GetMatrixTranspose(floats); });
      return;
    case 6: {
      const UINT bytes = input.chance(12) ? input.below(65) : input.below(1025);
      const UINT at = input.chance(12) ? input.below(16) : input.count();
      call("ID3D10EffectVariable::SetRawValue", [&] { return variable->SetRawValue(raw, at, bytes); });
      call("ID3D10EffectVariable::GetRawValue", [&] { return variable->GetRawValue(raw, at, bytes); });
      return;
    }
    case 7: {
      ID3D10ShaderResourceView* view = objects_.shaderResourceViews.any(input);
      call("ID3D10EffectShaderResourceVariable::SetResource", [&] { return variable->AsShaderResource()->SetResource(view); });
      ID3D10ShaderResourceView* got = nullptr;
      call("ID3D10EffectShaderResourceVariable::GetResource", [&] { return variable->AsShaderResource()->GetResource(&got); });
      if (got != nullptr) got->Release();
      return;
    }
    case 8: {
      ID3D10Buffer* buffer = objects_.buffers.any(input);
      call("ID3D10EffectConstantBuffer::SetConstantBuffer", [&] { return variable->AsConstantBuffer()->SetConstantBuffer(buffer); });
      return;
    }
    case 9: {
      ID3D10SamplerState* sampler = nullptr;
      call("ID3D10EffectSamplerVariable::GetSampler", [&] { return variable->AsSampler()->GetSampler(offset, &sampler); });
      if (sampler != nullptr) sampler->Release();
      ID3D10BlendState* blend = nullptr;
      call("ID3D10EffectBlendVariable::GetBlendState", [&] { return variable->AsBlend()->GetBlendState(offset, &blend); });
      if (blend != nullptr) blend->Release();
      return;
    }
    case 10: {
      D3D10_EFFECT_VARIABLE_DESC desc;
      call("ID3D10EffectVariable::GetDesc", [&] { return variable->GetDesc(&desc); });
      D3D10_EFFECT_TYPE_DESC type;
      call("ID3D10EffectType::GetDesc", [&] { return variable->GetType()->GetDesc(&type); });
      call("ID3D10EffectVariable::GetElement", [&] { return variable->GetElement(offset)->IsValid(); });
      return;
    }
    default: {
      // An unknown technique name gives null, where an index past the end gives an invalid one.
      ID3D10EffectTechnique* technique =
          input.chance(8) ? effect->GetTechniqueByIndex(input.below(3)) : effect->GetTechniqueByName(anyName(input));
      if (technique == nullptr) return;
      ID3D10EffectPass* pass =
          input.chance(8) ? technique->GetPassByIndex(input.below(3)) : technique->GetPassByName(anyName(input));
      D3D10_PASS_DESC desc;
      call("ID3D10EffectPass::GetDesc", [&] { return pass->GetDesc(&desc); });
      call("ID3D10EffectPass::Apply", [&] { return pass->Apply(input.chance(14) ? 0 : input.u32()); });
    }
  }
}

}  // namespace calls
