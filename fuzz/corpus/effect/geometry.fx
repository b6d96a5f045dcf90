// A geometry shader that copies its input member by member, and one with stream output.
float4x4 projection;

struct Point
{
    float4 position : SV_Position;
    float4 colour : COLOR0;
};

Point PassThrough(float4 position : POSITION, float4 colour : COLOR0)
{
    Point output;
    output.position = mul(position, projection);
    output.colour = colour;
    return output;
}

[maxvertexcount(3)]
void Triangle(triangle Point input[3], inout TriangleStream<Point> stream)
{
    for (int i = 0; i < 3; ++i)
    {
        Point output;
        output.position = input[i].position;
        output.colour = input[i].colour;
        stream.Append(output);
    }
    stream.RestartStrip();
}

float4 Colour(Point input) : SV_Target
{
    return input.colour;
}

GeometryShader Streamed = ConstructGSWithSO(CompileShader(gs_4_0, Triangle()), "SV_Position.xyzw; COLOR0.xyz");

technique10 Geometry
{
    pass Drawn
    {
        SetVertexShader(CompileShader(vs_4_0, PassThrough()));
        SetGeometryShader(CompileShader(gs_4_0, Triangle()));
        SetPixelShader(CompileShader(ps_4_0, Colour()));
    }
    pass Captured
    {
        SetVertexShader(CompileShader(vs_4_0, PassThrough()));
        SetGeometryShader(Streamed);
        SetPixelShader(NULL);
    }
}
