// A shader that glslang refuses, for the path that carries its messages back.
float4 Bad(float4 position : POSITION) : SV_Position
{
    return position * undeclared + float3(1, 2);
}

technique10 Broken
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Bad()));
    }
}
