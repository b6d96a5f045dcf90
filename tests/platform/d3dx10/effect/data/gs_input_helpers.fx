// A triangle geometry shader whose helper functions take its whole input array: the centre of
// the triangle, and the triangle drawn halfway shrunk towards it.
struct Vertex
{
    float4 position : SV_Position;
    float4 colour : COLOR;
};

Vertex Lift(float3 position : POSITION, float2 uv : TEXCOORD0)
{
    Vertex vertex;
    vertex.position = float4(position, 1.0f);
    vertex.colour = float4(0.0f, 1.0f, 0.0f, 1.0f);
    return vertex;
}

float4 Centre(Vertex corners[3])
{
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

void Shrunk(Vertex corners[3], float amount, inout TriangleStream<Vertex> stream)
{
    const float4 centre = Centre(corners);
    for (int i = 0; i < 3; ++i)
    {
        Vertex vertex = corners[i];
        vertex.position = lerp(corners[i].position, centre, amount);
        stream.Append(vertex);
    }
}

[maxvertexcount(3)]
void Shrink(triangle Vertex corners[3], inout TriangleStream<Vertex> stream)
{
    Shrunk(corners, 0.5f, stream);
}

float4 Paint(Vertex vertex) : SV_Target
{
    return vertex.colour;
}

technique10 Shrinking
{
    pass Shrink
    {
        SetVertexShader(CompileShader(vs_4_0, Lift()));
        SetGeometryShader(CompileShader(gs_4_0, Shrink()));
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}
