// Resource kinds beyond a 2D texture, a texture buffer and a sampler with comparison.
Texture1D ramp;
Texture3D volume;
TextureCube sky;
Texture2DArray layers;
Buffer<float4> offsets;
tbuffer Bones
{
    float4x3 bones[4];
};

SamplerState Clamp
{
    Filter = ANISOTROPIC;
    AddressU = CLAMP;
    AddressV = MIRROR;
    AddressW = BORDER;
    MaxAnisotropy = 8;
    BorderColor = float4(0, 0, 0, 1);
};

struct Input
{
    float4 position : POSITION;
    float3 normal : NORMAL;
    uint bone : BLENDINDICES;
};

float4 Skin(Input input) : SV_Position
{
    return float4(mul(input.position, bones[input.bone]), 1) + offsets.Load(input.bone);
}

float4 Look(float4 position : SV_Position) : SV_Target
{
    float3 direction = normalize(position.xyz);
    return ramp.Sample(Clamp, direction.x) + volume.Sample(Clamp, direction) + sky.Sample(Clamp, direction) +
           layers.Sample(Clamp, float3(direction.xy, 1));
}

technique10 Resources
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Skin()));
        SetPixelShader(CompileShader(ps_4_0, Look()));
    }
}
