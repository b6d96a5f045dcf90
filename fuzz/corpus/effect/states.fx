// Loose globals, a constant buffer, annotations and state blocks whose values are expressions.
static const float scale = 2.0f;
float4 tint <string UIName = "Tint"; float UIMin = 0.0;> = {1, 0.5, 0.25, 1};
cbuffer PerFrame
{
    float4x4 worldViewProjection;
    float3 lightDirection;
    float lightPower;
    float weights[3];
};

BlendState Additive
{
    BlendEnable[0] = TRUE;
    SrcBlend = ONE;
    DestBlend = ONE;
    BlendOp = ADD;
    RenderTargetWriteMask[0] = 0x0F;
};

DepthStencilState NoDepth
{
    DepthEnable = FALSE;
    DepthWriteMask = ZERO;
    DepthFunc = LESS_EQUAL;
};

RasterizerState Wire
{
    FillMode = WIREFRAME;
    CullMode = NONE;
    DepthBias = 1 + 2 * 3;
};

float4 Transform(float4 position : POSITION) : SV_Position
{
    return mul(position * scale, worldViewProjection);
}

float4 Shade() : SV_Target
{
    return tint * lightPower * (weights[0] + weights[1] + weights[2]) * float4(lightDirection, 1);
}

technique10 Solid
{
    pass First
    {
        SetVertexShader(CompileShader(vs_4_0, Transform()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Shade()));
        SetBlendState(Additive, float4(0, 0, 0, 0), 0xFFFFFFFF);
        SetDepthStencilState(NoDepth, 0);
        SetRasterizerState(Wire);
    }
    pass Second <string Note = "second";>
    {
        SetVertexShader(CompileShader(vs_4_0_level_9_1, Transform()));
        SetPixelShader(CompileShader(ps_4_0_level_9_1, Shade()));
    }
}

technique10 Other
{
    pass Only
    {
        SetVertexShader(CompileShader(vs_4_0, Transform()));
        SetPixelShader(CompileShader(ps_4_0, Shade()));
    }
}
