#include "ProbeEffect.h"

#include "Report.h"

namespace {

// Positions arrive in clip space. A point's copy moves a quarter of clip space (two pixels of
// the probe's 16x16 target) to the right and swaps its colour's red and blue. A shadow map is
// read at its middle, plainly or against Reference, and shown in red.
const char hlsl[] = R"hlsl(
cbuffer Instancing : register(b0)
{
    float Green;
};

cbuffer Shadow : register(b1)
{
    float Reference;
};

Texture2D ShadowMap : register(t0);
SamplerState Nearest : register(s0);
SamplerComparisonState Compare : register(s1);

struct ColouredVertex
{
    float2 position : POSITION;
    float4 colour : COLOR0;
};

struct InstancedVertex
{
    float2 corner : POSITION;
    float2 offset : TEXCOORD0;
};

struct CapturedVertex
{
    float4 position : POSITION;
    float4 colour : COLOR0;
};

struct Fragment
{
    float4 position : SV_Position;
    float4 colour : COLOR0;
};

Fragment Place(ColouredVertex input)
{
    Fragment output;
    output.position = float4(input.position, 0.5f, 1.0f);
    output.colour = input.colour;
    return output;
}

Fragment PlaceInstance(InstancedVertex input, uint instance : SV_InstanceID)
{
    Fragment output;
    output.position = float4(input.corner + input.offset, 0.5f, 1.0f);
    output.colour = float4(instance / 3.0f, Green, 0.0f, 1.0f);
    return output;
}

Fragment Replay(CapturedVertex input)
{
    Fragment output;
    output.position = input.position;
    output.colour = input.colour;
    return output;
}

[maxvertexcount(2)]
void Split(point Fragment input[1], inout PointStream<Fragment> stream)
{
    stream.Append(input[0]);
    Fragment copy = input[0];
    copy.position.x += 0.25f;
    copy.colour = input[0].colour.bgra;
    stream.Append(copy);
}

float4 Paint(Fragment input) : SV_Target
{
    return input.colour;
}

float4 PaintDepth(Fragment input) : SV_Target
{
    return float4(ShadowMap.Sample(Nearest, float2(0.5f, 0.5f)).r, 0.0f, 0.0f, 1.0f);
}

float4 PaintLit(Fragment input) : SV_Target
{
    return float4(ShadowMap.SampleCmpLevelZero(Compare, float2(0.5f, 0.5f), Reference), 0.0f, 0.0f, 1.0f);
}

technique10 Coloured
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}

technique10 Instanced
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, PlaceInstance()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}

technique10 Replayed
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Replay()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}

technique10 Streamed
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetGeometryShader(CompileShader(gs_4_0, Split()));
        SetPixelShader(NULL);
    }
}

technique10 SampledDepth
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, PaintDepth()));
    }
}

technique10 ComparedDepth
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, PaintLit()));
    }
}
)hlsl";

std::string blobText(ID3D10Blob* blob) {
  if (blob == nullptr) return "no messages";
  return std::string(static_cast<const char*>(blob->GetBufferPointer()), blob->GetBufferSize());
}

}  // namespace

const char* ProbeEffect::source() { return hlsl; }

std::string ProbeEffect::create(ID3D10Device* device) {
  std::string text = hlsl;
  Com<ID3D10Blob> compiled, errors;
  const HRESULT compiledResult = D3D10CompileEffectFromMemory(text.data(), text.size(), "probe.fx", nullptr, nullptr, 0,
                                                              0, compiled.put(), errors.put());
  if (FAILED(compiledResult)) return failedCall("D3D10CompileEffectFromMemory", compiledResult) + ": " + blobText(errors.get());
  const HRESULT created = D3D10CreateEffectFromMemory(compiled->GetBufferPointer(), compiled->GetBufferSize(), 0,
                                                      device, nullptr, effect_.put());
  if (FAILED(created)) return failedCall("D3D10CreateEffectFromMemory", created);
  return {};
}

ID3D10EffectPass* ProbeEffect::pass(const char* technique) const {
  if (!effect_) return nullptr;
  ID3D10EffectPass* found = effect_->GetTechniqueByName(technique)->GetPassByIndex(0);
  return found->IsValid() ? found : nullptr;
}

Bytecode ProbeEffect::bytecode(const D3D10_PASS_SHADER_DESC& shader) {
  D3D10_EFFECT_SHADER_DESC desc = {};
  if (shader.pShaderVariable == nullptr || FAILED(shader.pShaderVariable->GetShaderDesc(shader.ShaderIndex, &desc))) {
    return {};
  }
  return {desc.pBytecode, desc.BytecodeLength};
}

Bytecode ProbeEffect::vertexShader(const char* technique) const {
  D3D10_PASS_SHADER_DESC shader = {};
  ID3D10EffectPass* found = pass(technique);
  if (found == nullptr || FAILED(found->GetVertexShaderDesc(&shader))) return {};
  return bytecode(shader);
}

Bytecode ProbeEffect::geometryShader(const char* technique) const {
  D3D10_PASS_SHADER_DESC shader = {};
  ID3D10EffectPass* found = pass(technique);
  if (found == nullptr || FAILED(found->GetGeometryShaderDesc(&shader))) return {};
  return bytecode(shader);
}

Bytecode ProbeEffect::pixelShader(const char* technique) const {
  D3D10_PASS_SHADER_DESC shader = {};
  ID3D10EffectPass* found = pass(technique);
  if (found == nullptr || FAILED(found->GetPixelShaderDesc(&shader))) return {};
  return bytecode(shader);
}

Bytecode ProbeEffect::inputSignature(const char* technique) const {
  D3D10_PASS_DESC desc = {};
  ID3D10EffectPass* found = pass(technique);
  if (found == nullptr || FAILED(found->GetDesc(&desc))) return {};
  return {desc.pIAInputSignature, desc.IAInputSignatureSize};
}
