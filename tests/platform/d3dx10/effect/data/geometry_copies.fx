// A geometry shader that copies whole structures out of its input array, and a clip distance
// that keeps only the right half of what is drawn (x >= 0), with and without the geometry shader.

float4 tint = float4(1, 0.5, 0, 1);

struct Vertex
{
    float4 position : SV_Position;
    float4 colour : COLOR0;
    float clip : SV_ClipDistance0;
};

Vertex Place(float3 position : POSITION, float2 uv : TEXCOORD0)
{
    Vertex result;
    result.position = float4(position, 1);
    result.colour = float4(uv, 0, 1);
    result.clip = position.x;
    return result;
}

[maxvertexcount(3)]
void Copy(triangle Vertex input[3], inout TriangleStream<Vertex> stream)
{
    Vertex output;
    for (int i = 0; i < 3; ++i)
    {
        output = input[i];
        output.colour = tint;
        stream.Append(output);
    }
    stream.RestartStrip();
}

float4 Paint(Vertex input) : SV_Target
{
    return input.colour;
}

technique10 Copied
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetGeometryShader(CompileShader(gs_4_0, Copy()));
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}

technique10 Direct
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}
