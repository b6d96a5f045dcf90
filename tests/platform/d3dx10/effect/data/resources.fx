// Every kind of resource a Direct3D 10 effect declares, with explicit registers, feature
// level 9 profiles and a comparison sampler.

float4 Tint : register(c2);
float LodBias;

Texture1D Ramp;
Texture2D<float4> Albedo : register(t3);
Texture3D Volume;
TextureCube Environment;
Texture2DArray Layers;
Texture2DMS<float4, 4> Multisampled;
Buffer<uint> Indices;
Texture2D ShadowMap;

SamplerState Linear : register(s2)
{
    Filter = ANISOTROPIC;
    MaxAnisotropy = 4;
    AddressU = MIRROR;
    AddressV = BORDER;
    BorderColor = float4(1.0f, 0.5f, 0.25f, 0.0f);
    MipLODBias = -0.5f;
};

SamplerComparisonState ShadowCompare
{
    Filter = COMPARISON_MIN_MAG_LINEAR_MIP_POINT;
    ComparisonFunc = LESS;
};

float4 SampleAll(float4 position : SV_Position, float3 uvw : TEXCOORD0) : SV_Target
{
    float4 color = Ramp.Sample(Linear, uvw.x);
    color += Albedo.SampleBias(Linear, uvw.xy, LodBias);
    color += Volume.Sample(Linear, uvw);
    color += Environment.Sample(Linear, normalize(uvw));
    color += Layers.Sample(Linear, uvw);
    color += Multisampled.Load(int2(position.xy), 2);
    color += Indices.Load(int(position.x)) / 255.0f;
    color += ShadowMap.SampleCmpLevelZero(ShadowCompare, uvw.xy, uvw.z);
    return color * Tint;
}

float4 Place(float4 position : POSITION) : SV_Position
{
    return position;
}

float4 Plain(float4 position : SV_Position) : SV_Target
{
    return Tint;
}

technique10 Full
{
    pass All
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetPixelShader(CompileShader(ps_4_0, SampleAll()));
    }
}

technique10 Low
{
    pass Simple
    {
        SetVertexShader(CompileShader(vs_4_0_level_9_1, Place()));
        SetPixelShader(CompileShader(ps_4_0_level_9_1, Plain()));
    }
}
