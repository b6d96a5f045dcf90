// A skinning effect as large as real ones: 255 bone matrices, a tbuffer of morph offsets,
// eight techniques (skinned and rigid, lit and unlit, one, two and four bones, a shadow pass)
// and the skinned vertices streamed out from a vertex shader.

#ifndef MAX_BONES
#define MAX_BONES 255
#endif

cbuffer Skeleton
{
    float4x4 Bones[MAX_BONES];
};

cbuffer Frame
{
    float4x4 World;
    float4x4 ViewProjection;
    float4x4 LightViewProjection;
    float3 LightDirection = float3(0.0f, 0.0f, -1.0f);
    float Ambient = 0.25f;
    float4 Tint = float4(1.0f, 1.0f, 1.0f, 1.0f);
};

tbuffer Morphs
{
    float4 MorphOffsets[64];
    float MorphWeights[8];
};

Texture2D Diffuse;
Texture2D ShadowMap;

SamplerState LinearWrap
{
    Filter = MIN_MAG_MIP_LINEAR;
    AddressU = Wrap;
    AddressV = Wrap;
};

SamplerComparisonState ShadowCompare
{
    Filter = COMPARISON_MIN_MAG_LINEAR_MIP_POINT;
    AddressU = Clamp;
    AddressV = Clamp;
    ComparisonFunc = LESS_EQUAL;
};

RasterizerState Solid { FillMode = Solid; CullMode = Back; };
RasterizerState Wire { FillMode = Wireframe; CullMode = None; };
DepthStencilState DepthOn { DepthEnable = True; DepthWriteMask = All; DepthFunc = Less_Equal; };
BlendState Opaque { BlendEnable[0] = False; };
BlendState Alpha
{
    BlendEnable[0] = True;
    SrcBlend = Src_Alpha;
    DestBlend = Inv_Src_Alpha;
    BlendOp = Add;
};

struct SkinnedVertex
{
    float3 position : POSITION;
    float3 normal : NORMAL;
    float2 uv : TEXCOORD0;
    uint4 bones : BLENDINDICES;
    float4 weights : BLENDWEIGHT;
    uint morph : TEXCOORD1;
};

struct Shaded
{
    float4 position : SV_Position;
    float3 normal : NORMAL;
    float2 uv : TEXCOORD0;
    float4 shadow : TEXCOORD1;
};

struct Streamed
{
    float4 position : POSITION;
    float3 normal : NORMAL;
    float2 uv : TEXCOORD0;
};

float3 Morphed(SkinnedVertex vertex)
{
    float3 position = vertex.position;
    for (int i = 0; i < 8; ++i)
    {
        position += MorphOffsets[(vertex.morph * 8 + i) % 64].xyz * MorphWeights[i];
    }
    return position;
}

float4x4 Blend(SkinnedVertex vertex, int influences)
{
    float4x4 skin = Bones[vertex.bones.x] * vertex.weights.x;
    if (influences > 1) skin += Bones[vertex.bones.y] * vertex.weights.y;
    if (influences > 2)
    {
        skin += Bones[vertex.bones.z] * vertex.weights.z;
        skin += Bones[vertex.bones.w] * vertex.weights.w;
    }
    return skin;
}

Shaded Skin(SkinnedVertex vertex, uniform int influences, uniform bool morph)
{
    Shaded output;
    const float4x4 skin = influences > 0 ? Blend(vertex, influences) : World;
    const float3 position = morph ? Morphed(vertex) : vertex.position;
    const float4 world = mul(float4(position, 1.0f), skin);
    output.position = mul(world, ViewProjection);
    output.normal = normalize(mul(vertex.normal, (float3x3)skin));
    output.uv = vertex.uv;
    output.shadow = mul(world, LightViewProjection);
    return output;
}

Streamed SkinToStream(SkinnedVertex vertex)
{
    Streamed output;
    const float4x4 skin = Blend(vertex, 4);
    output.position = mul(float4(Morphed(vertex), 1.0f), skin);
    output.normal = normalize(mul(vertex.normal, (float3x3)skin));
    output.uv = vertex.uv;
    return output;
}

float4 ShadowDepth(SkinnedVertex vertex) : SV_Position
{
    return mul(mul(float4(vertex.position, 1.0f), Blend(vertex, 4)), LightViewProjection);
}

float Lit(Shaded input)
{
    return saturate(dot(normalize(input.normal), -LightDirection)) + Ambient;
}

float Shadowed(Shaded input)
{
    const float3 projected = input.shadow.xyz / input.shadow.w;
    return ShadowMap.SampleCmpLevelZero(ShadowCompare, projected.xy * float2(0.5f, -0.5f) + 0.5f, projected.z);
}

float4 Paint(Shaded input, uniform bool lit, uniform bool shadowed) : SV_Target
{
    float4 colour = Diffuse.Sample(LinearWrap, input.uv) * Tint;
    if (lit) colour.rgb *= Lit(input);
    if (shadowed) colour.rgb *= 0.5f + 0.5f * Shadowed(input);
    return colour;
}

GeometryShader StreamSkin = ConstructGSWithSO(CompileShader(vs_4_0, SkinToStream()),
                                              "POSITION.xyzw; NORMAL.xyz; TEXCOORD0.xy");

technique10 SkinFourLit
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Skin(4, true)));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint(true, true)));
        SetRasterizerState(Solid);
        SetDepthStencilState(DepthOn, 0);
        SetBlendState(Opaque, float4(0, 0, 0, 0), 0xFFFFFFFF);
    }
}

technique10 SkinTwoLit
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Skin(2, false)));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint(true, false)));
    }
}

technique10 SkinOneUnlit
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Skin(1, false)));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint(false, false)));
    }
}

technique10 Rigid
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Skin(0, false)));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint(true, true)));
    }
}

technique10 SkinWireframe
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Skin(4, false)));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint(false, false)));
        SetRasterizerState(Wire);
    }
}

technique10 SkinTranslucent
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Skin(4, true)));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint(true, false)));
        SetBlendState(Alpha, float4(0, 0, 0, 0), 0xFFFFFFFF);
    }
}

technique10 Shadow
{
    pass Depth
    {
        SetVertexShader(CompileShader(vs_4_0, ShadowDepth()));
        SetGeometryShader(NULL);
        SetPixelShader(NULL);
    }
}

technique10 StreamOut
{
    pass Skin
    {
        SetVertexShader(CompileShader(vs_4_0, SkinToStream()));
        SetGeometryShader(StreamSkin);
        SetPixelShader(NULL);
    }
}
