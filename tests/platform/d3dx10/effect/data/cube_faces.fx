// A geometry shader that sends each triangle to the six faces of a cube map through
// SV_RenderTargetArrayIndex, each face through a matrix of its own.

float4x4 FaceTransforms[6];
float4 colour = float4(0, 1, 0, 1);

struct Vertex
{
    float4 position : SV_Position;
    float3 normal : NORMAL;
};

struct FaceVertex
{
    float4 position : SV_Position;
    float3 normal : NORMAL;
    uint face : SV_RenderTargetArrayIndex;
};

Vertex Place(float3 position : POSITION, float2 uv : TEXCOORD0)
{
    Vertex result;
    result.position = float4(position, 1);
    result.normal = float3(uv, 1);
    return result;
}

[maxvertexcount(18)]
void Faces(triangle Vertex input[3], inout TriangleStream<FaceVertex> stream)
{
    for (int face = 0; face < 6; ++face)
    {
        FaceVertex output;
        output.face = face;
        for (int v = 0; v < 3; ++v)
        {
            output.position = mul(input[v].position, FaceTransforms[face]);
            output.normal = input[v].normal;
            stream.Append(output);
        }
        stream.RestartStrip();
    }
}

float4 Paint(FaceVertex input) : SV_Target
{
    return colour;
}

technique10 Cube
{
    pass Faces
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetGeometryShader(CompileShader(gs_4_0, Faces()));
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}
