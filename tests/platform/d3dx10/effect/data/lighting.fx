// A lit, textured scene effect of the usual Direct3D 10 kind: two techniques with their
// passes, loose globals beside a constant buffer and a texture buffer, static globals,
// annotations, and state blocks whose values are expressions and variables.
#include "common.fxh"
#include "common.fxh"

#ifndef LIGHT_COUNT
#define LIGHT_COUNT 2
#endif

float4x4 World : WORLD < string UIName = "World"; >;
float4x4 ViewProjection : VIEWPROJECTION;
float3 AmbientColor < string UIWidget = "Color"; float3 Default = {0.1, 0.1, 0.1}; > = {0.1f, 0.2f, 0.3f};
float Shininess = 16.0f;
bool UseTexture = true;
int BlendChoice = 1;

cbuffer PerLight
{
    float3 LightDirection[LIGHT_COUNT];
    float LightIntensity;
    float4 LightColor[LIGHT_COUNT];
};

tbuffer Palette
{
    float4 PaletteColors[4];
};

static const float Epsilon = 1e-4;
static float3 scratch;

Texture2D DiffuseMap;

SamplerState LinearWrap
{
    Filter = MIN_MAG_MIP_LINEAR;
    AddressU = WRAP;
    AddressV = Wrap;
    MaxAnisotropy = 2 * 4;
};

BlendState AlphaBlend
{
    BlendEnable[0] = TRUE;
    SrcBlend = SRC_ALPHA;
    DestBlend = INV_SRC_ALPHA;
    RenderTargetWriteMask[0] = 0x0F;
};

BlendState Additive
{
    BlendEnable[0] = BlendChoice > 0;
    SrcBlend = ONE;
    DestBlend = ONE;
};

DepthStencilState DepthLessEqual
{
    DepthEnable = TRUE;
    DepthWriteMask = ALL;
    DepthFunc = LESS_EQUAL;
};

RasterizerState NoCulling
{
    CullMode = NONE;
    DepthBias = -2;
    SlopeScaledDepthBias = 0.5 * 2;
};

struct VertexIn
{
    float3 position : POSITION;
    float3 normal : NORMAL;
    float2 uv : TEXCOORD0;
};

struct VertexOut
{
    float4 position : SV_Position;
    float3 normal : NORMAL;
    float2 uv : TEXCOORD0;
    float4 color : COLOR0;
};

VertexOut TransformVertex(VertexIn vertex, uniform bool lit)
{
    VertexOut result;
    float4 world = mul(float4(vertex.position, 1.0f), World);
    result.position = mul(world, ViewProjection);
    result.normal = normalize(mul(vertex.normal, (float3x3)World));
    result.uv = vertex.uv;
    float3 light = AmbientColor;
    if (lit)
    {
        [unroll] for (int i = 0; i < LIGHT_COUNT; ++i)
        {
            light += SATURATE_DOT(result.normal, -LightDirection[i]) * LightColor[i].rgb * LightIntensity;
        }
    }
    result.color = float4(ApplyGamma(light, 1.0f / 2.2f), 1.0f);
    return result;
}

float4 ShadePixel(VertexOut pixel, uniform int mode) : SV_Target
{
    float4 color = pixel.color;
    if (UseTexture)
    {
        color *= DiffuseMap.Sample(LinearWrap, pixel.uv);
    }
    if (mode == 1)
    {
        color.rgb += pow(max(pixel.normal.z, Epsilon), Shininess);
    }
    if (mode == 2)
    {
        color = PaletteColors[(uint)(pixel.uv.x * 3.99f)];
    }
    return color;
}

VertexShader LitVertexShader = CompileShader(vs_4_0, TransformVertex(true));

technique10 Lit < string Description = "lit and textured"; int Passes = 2; >
{
    pass Opaque
    {
        SetVertexShader(LitVertexShader);
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, ShadePixel(0)));
        SetDepthStencilState(DepthLessEqual, 0);
        SetRasterizerState(NoCulling);
        SetBlendState(NULL, float4(0.0f, 0.0f, 0.0f, 0.0f), 0xFFFFFFFF);
    }

    pass Glow < float Strength = 0.5; >
    {
        SetVertexShader(LitVertexShader);
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, ShadePixel(1)));
        SetBlendState(AlphaBlend, float4(1.0f, 1.0f, 1.0f, 1.0f), 0xFFFFFFFF);
    }
}

technique10 Unlit
{
    pass Flat
    {
        SetVertexShader(CompileShader(vs_4_0, TransformVertex(false)));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, ShadePixel(2)));
        SetBlendState(Additive, float4(0.0f, 0.0f, 0.0f, 0.0f), 0xFFFFFFFF);
    }
}
