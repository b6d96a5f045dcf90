// A depth-only pass casts a quad at a depth of its own into a shadow map; the other passes
// sample that map, plainly or against a reference depth, over the whole target.

Texture2D ShadowMap;
float CastDepth;
float Reference;

SamplerState Nearest
{
    Filter = MIN_MAG_MIP_POINT;
    AddressU = Clamp;
    AddressV = Clamp;
};

SamplerComparisonState Compare
{
    Filter = COMPARISON_MIN_MAG_MIP_POINT;
    AddressU = Clamp;
    AddressV = Clamp;
    ComparisonFunc = LESS_EQUAL;
};

float4 Cast(float3 position : POSITION) : SV_Position
{
    return float4(position.xy, CastDepth, 1);
}

float4 Place(float3 position : POSITION) : SV_Position
{
    return float4(position, 1);
}

float4 PaintDepth(float4 position : SV_Position) : SV_Target
{
    return float4(ShadowMap.Sample(Nearest, float2(0.5, 0.5)).r, 0, 0, 1);
}

float4 PaintLit(float4 position : SV_Position) : SV_Target
{
    return float4(ShadowMap.SampleCmpLevelZero(Compare, float2(0.5, 0.5), Reference), 0, 0, 1);
}

technique10 CastShadow
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Cast()));
        SetGeometryShader(NULL);
        SetPixelShader(NULL);
    }
}

technique10 ShowDepth
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, PaintDepth()));
    }
}

technique10 ShowLight
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, PaintLit()));
    }
}
