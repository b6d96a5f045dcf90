#include "Library.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <d3d10effect.h>
#include <d3d10shader.h>

namespace calls {
namespace {

const char* const shaderSource = R"(
cbuffer PerDraw : register(b0) { float4x4 transform; float4 tint; };
Texture2D picture : register(t0);
Texture2D<float> depthMap : register(t1);
SamplerState linearSampler : register(s0);
SamplerComparisonState shadowSampler : register(s1);

struct Vertex { float3 position : POSITION; float2 uv : TEXCOORD0; };
struct Instanced { float3 position : POSITION; float4 colour : COLOR; float2 offset : TEXCOORD1; };
struct Shaded { float4 position : SV_Position; float2 uv : TEXCOORD0; };

Shaded textured(Vertex input) {
  Shaded output;
  output.position = mul(float4(input.position, 1.0), transform);
  output.uv = input.uv;
  return output;
}

Shaded instanced(Instanced input) {
  Shaded output;
  output.position = float4(input.position.xy + input.offset, input.position.z, 1.0);
  output.uv = input.colour.xy;
  return output;
}

Shaded generated(uint id : SV_VertexID) {
  Shaded output;
  output.uv = float2((id << 1) & 2, id & 2);
  output.position = float4(output.uv * float2(2, -2) + float2(-1, 1), 0.5, 1);
  return output;
}

float4 sampled(Shaded input) : SV_Target { return picture.Sample(linearSampler, input.uv) * tint; }
float4 shadowed(Shaded input) : SV_Target {
  return depthMap.SampleCmpLevelZero(shadowSampler, input.uv, 0.5).xxxx;
}
float4 solid(Shaded input) : SV_Target { return tint; }

[maxvertexcount(3)]
void passThrough(triangle Shaded input[3], inout TriangleStream<Shaded> stream) {
  for (int i = 0; i < 3; ++i) stream.Append(input[i]);
}

[maxvertexcount(1)]
void points(point Shaded input[1], inout PointStream<Shaded> stream) { stream.Append(input[0]); }
)";

const char* const effectSource = R"(
cbuffer Frame { float4x4 world; float4 colours[4]; float scale; int mode; bool enabled; };
Texture2D picture;
SamplerState wrapped { Filter = MIN_MAG_MIP_LINEAR; AddressU = Wrap; AddressV = Wrap; };
BlendState additive { BlendEnable[0] = TRUE; SrcBlend = ONE; DestBlend = ONE; };
DepthStencilState noDepth { DepthEnable = FALSE; };
RasterizerState wire { FillMode = WIREFRAME; CullMode = NONE; };

struct Vertex { float3 position : POSITION; float2 uv : TEXCOORD0; };
struct Shaded { float4 position : SV_Position; float2 uv : TEXCOORD0; };

Shaded vertexMain(Vertex input) {
  Shaded output;
  output.position = mul(float4(input.position * scale, 1.0), world);
  output.uv = input.uv;
  return output;
}
float4 pixelMain(Shaded input) : SV_Target {
  return enabled ? picture.Sample(wrapped, input.uv) * colours[mode & 3] : colours[0];
}
GeometryShader streamed = ConstructGSWithSO(CompileShader(vs_4_0, vertexMain()), "SV_Position.xyzw; TEXCOORD0.xy");

technique10 Draw {
  pass Plain { SetVertexShader(CompileShader(vs_4_0, vertexMain())); SetGeometryShader(NULL);
               SetPixelShader(CompileShader(ps_4_0, pixelMain())); }
  pass Blended { SetVertexShader(CompileShader(vs_4_0, vertexMain())); SetGeometryShader(NULL);
                 SetPixelShader(CompileShader(ps_4_0, pixelMain()));
                 SetBlendState(additive, float4(0, 0, 0, 0), 0xFFFFFFFF);
                 SetDepthStencilState(noDepth, 0); SetRasterizerState(wire); }
}
technique10 Stream {
  pass Out { SetVertexShader(CompileShader(vs_4_0, vertexMain())); SetGeometryShader(streamed);
             SetPixelShader(NULL); }
}
)";

[[noreturn]] void failed(const char* what, ID3D10Blob* errors) {
  std::fprintf(stderr, "the fuzzer's own %s does not compile:\n%s\n", what,
               errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : "(no messages)");
  std::abort();
}

Bytecode bytesOf(ID3D10Blob* blob, const char* name) {
  const auto* begin = static_cast<const std::uint8_t*>(blob->GetBufferPointer());
  Bytecode bytecode{std::vector<std::uint8_t>(begin, begin + blob->GetBufferSize()), name};
  blob->Release();
  return bytecode;
}

Bytecode shader(const char* entry, const char* profile) {
  ID3D10Blob* code = nullptr;
  ID3D10Blob* errors = nullptr;
  if (FAILED(D3D10CompileShader(shaderSource, std::strlen(shaderSource), "calls.hlsl", nullptr, nullptr, entry,
                                profile, 0, &code, &errors))) {
    failed(entry, errors);
  }
  if (errors != nullptr) errors->Release();
  return bytesOf(code, entry);
}

Bytecode effect() {
  ID3D10Blob* compiled = nullptr;
  ID3D10Blob* errors = nullptr;
  if (FAILED(D3D10CompileEffectFromMemory(const_cast<char*>(effectSource), std::strlen(effectSource), "calls.fx",
                                          nullptr, nullptr, 0, 0, &compiled, &errors))) {
    failed("effect", errors);
  }
  if (errors != nullptr) errors->Release();
  return bytesOf(compiled, "calls.fx");
}

Library compile() {
  Library made;
  made.vertexShaders = {shader("textured", "vs_4_0"), shader("instanced", "vs_4_0"), shader("generated", "vs_4_0")};
  made.geometryShaders = {shader("passThrough", "gs_4_0"), shader("points", "gs_4_0")};
  made.pixelShaders = {shader("sampled", "ps_4_0"), shader("shadowed", "ps_4_0"), shader("solid", "ps_4_0")};
  made.effects = {effect()};
  return made;
}

}  // namespace

const Library& library() {
  static const Library compiled = compile();
  return compiled;
}

}  // namespace calls
