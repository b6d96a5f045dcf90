// A child of pool.fx: the shared picture, multiplied by the shared tint and a weight of its own.
shared cbuffer cbShared
{
    float4 tint;
    float2 shift;
};

shared Texture2D picture;

float4 weight = float4(1, 1, 1, 1);

SamplerState Nearest { Filter = MIN_MAG_MIP_POINT; AddressU = CLAMP; AddressV = CLAMP; };

struct Fragment
{
    float4 position : SV_Position;
    float2 uv : TEXCOORD0;
};

Fragment Place(float3 position : POSITION, float2 uv : TEXCOORD0)
{
    Fragment output;
    output.position = float4(position.xy + shift, position.z, 1);
    output.uv = uv;
    return output;
}

float4 Paint(Fragment input) : SV_Target { return picture.Sample(Nearest, input.uv) * tint * weight; }

technique10 Textured
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}
