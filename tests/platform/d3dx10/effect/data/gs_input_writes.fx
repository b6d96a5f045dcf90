// A geometry shader that writes into its own input array and appends the elements it changed,
// as wireframe effects give each corner its barycentric coordinate.
struct Vertex
{
    float4 position : SV_Position;
    float3 bary : BARY;
};

Vertex Lift(float3 position : POSITION, float2 uv : TEXCOORD0)
{
    Vertex vertex;
    vertex.position = float4(position, 1.0f);
    vertex.bary = float3(uv, 0.0f);
    return vertex;
}

[maxvertexcount(3)]
void Mark(triangle Vertex corners[3], inout TriangleStream<Vertex> stream)
{
    corners[0].bary = float3(1.0f, 0.0f, 0.0f);
    corners[1].bary = float3(0.0f, 1.0f, 0.0f);
    corners[2].bary = float3(0.0f, 0.0f, 1.0f);
    stream.Append(corners[0]);
    stream.Append(corners[1]);
    stream.Append(corners[2]);
}

float4 Paint(Vertex vertex) : SV_Target
{
    return float4(vertex.bary, 1.0f);
}

technique10 Wireframe
{
    pass Mark
    {
        SetVertexShader(CompileShader(vs_4_0, Lift()));
        SetGeometryShader(CompileShader(gs_4_0, Mark()));
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}
