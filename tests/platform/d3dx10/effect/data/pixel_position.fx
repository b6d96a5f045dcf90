// A pixel shader that paints each pixel from its own SV_Position: red from x, green from y,
// both counted from the top-left corner of a 64x64 target.

float4 Place(float3 position : POSITION) : SV_Position
{
    return float4(position, 1);
}

float4 Paint(float4 position : SV_Position) : SV_Target
{
    return float4(position.xy / 64.0, 0, 1);
}

technique10 Positions
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}
