// An array member with a semantic carried through the stages, each element in a register of
// its own: six normals per vertex, reversed by the geometry shader.
struct Vertex
{
    float4 position : SV_Position;
    float3 normals[6] : SIXNORMS;
};

Vertex Lift(float3 position : POSITION, float2 uv : TEXCOORD0)
{
    Vertex vertex;
    vertex.position = float4(position, 1.0f);
    for (int i = 0; i < 6; ++i)
        vertex.normals[i] = float3(i / 8.0f, 0.5f, 1.0f - i / 8.0f);
    return vertex;
}

[maxvertexcount(3)]
void Reverse(triangle Vertex corners[3], inout TriangleStream<Vertex> stream)
{
    for (int i = 0; i < 3; ++i)
    {
        Vertex vertex;
        vertex.position = corners[i].position;
        for (int n = 0; n < 6; ++n)
            vertex.normals[n] = corners[i].normals[5 - n];
        stream.Append(vertex);
    }
}

float4 Paint(Vertex vertex) : SV_Target
{
    return float4(vertex.normals[0].x, vertex.normals[2].y, vertex.normals[5].z, 1.0f);
}

technique10 Reversed
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Lift()));
        SetGeometryShader(CompileShader(gs_4_0, Reverse()));
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}

technique10 Direct
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Lift()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}
