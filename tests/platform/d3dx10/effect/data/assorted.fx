// Assorted effect syntax: a texture inside a constant buffer with an explicit register,
// arrays of states and of shaders, techniques made by a macro, unnamed techniques and
// passes, a forward declaration and uniform entry-point arguments.
matrix WorldViewProjection;
cbuffer Frame : register(b1) { float Time; Texture2D Noise; float2 Wind; };
inline float Wave(float x);
#define TECH(name, pixel) technique10 name { pass { SetVertexShader(Shaders[1]); SetPixelShader(CompileShader(ps_4_0, pixel())); SetBlendState(Blends[1], float4(0,0,0,0), 0xFFFFFFFF); } }
BlendState Blends[2] = { { BlendEnable[0] = FALSE; }, { BlendEnable[0] = TRUE; SrcBlend = SRC_ALPHA; } };
SamplerState Wrap { Filter = MIN_MAG_MIP_LINEAR; AddressU = WRAP; AddressV = WRAP; };
float Wave(float x) { return sin(x + Time); }
float4 VS(float3 p : POSITION, uniform float scale) : SV_Position { return mul(float4(p * scale, 1), WorldViewProjection); }
VertexShader Shaders[2] = { CompileShader(vs_4_0, VS(1.0)), CompileShader(vs_4_0, VS(2.0)) };
float4 Red() : SV_Target { return float4(Wave(1), Noise.Sample(Wrap, Wind).r, 0, 1); }
float4 Blue() : SV_Target { return float4(0, 0, 1, 1); }
TECH(A, Red)
TECH(B, Blue)
technique10 { pass { SetVertexShader(Shaders[0]); } }
