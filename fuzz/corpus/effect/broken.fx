// Errors in the shader and in the effect syntax, for the message paths.
float4 Bad(float4 position : POSITION) : SV_Position
{
    return position * undeclared;
}

technique10 Broken
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Bad()));
        SetPixelShader(CompileShader(ps_4_0, Missing()));
        SetBlendState(NoSuchState, float4(0, 0, 0, 0), 0xFFFFFFFF);
    }
}
