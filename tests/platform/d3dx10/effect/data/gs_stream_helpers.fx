// A geometry shader that hands its output stream to helper functions, two deep, as particle
// systems give each kind of particle a handler: triangles through a TriangleStream, corners
// as points through a PointStream (streamed out, each scaled by its size).
struct Particle
{
    float4 position : POSITION;
    float size : SIZE;
};

struct Corner
{
    float4 position : SV_Position;
    float4 colour : COLOR;
};

struct Dot
{
    float4 position : POSITION;
};

Particle Lift(float3 position : POSITION, float2 uv : TEXCOORD0)
{
    Particle particle;
    particle.position = float4(position, 1.0f);
    particle.size = uv.x + 1.0f;
    return particle;
}

void AppendCorner(float4 position, float4 colour, inout TriangleStream<Corner> stream)
{
    Corner corner;
    corner.position = position;
    corner.colour = colour;
    stream.Append(corner);
}

void Triangle(Particle corners[3], float4 colour, inout TriangleStream<Corner> stream)
{
    for (int i = 0; i < 3; ++i)
        AppendCorner(corners[i].position, colour, stream);
    stream.RestartStrip();
}

void Spark(Particle corners[3], inout TriangleStream<Corner> stream)
{
    Triangle(corners, float4(1.0f, 0.0f, 0.0f, 1.0f), stream);
}

void Smoke(Particle corners[3], inout TriangleStream<Corner> stream)
{
    Triangle(corners, float4(0.0f, 0.0f, 1.0f, 1.0f), stream);
}

[maxvertexcount(3)]
void Expand(triangle Particle corners[3], inout TriangleStream<Corner> stream, uniform bool smoke)
{
    if (smoke)
        Smoke(corners, stream);
    else
        Spark(corners, stream);
}

void AppendDot(Particle particle, inout PointStream<Dot> stream)
{
    Dot dot;
    dot.position = float4(particle.position.xy * particle.size, 0.0f, 1.0f);
    stream.Append(dot);
}

[maxvertexcount(1)]
void SecondCorner(triangle Particle corners[3], inout PointStream<Dot> stream)
{
    AppendDot(corners[1], stream);
}

float4 Paint(Corner corner) : SV_Target
{
    return corner.colour;
}

GeometryShader Dots = ConstructGSWithSO(CompileShader(gs_4_0, SecondCorner()), "POSITION.xyzw");

technique10 Sparks
{
    pass Expand
    {
        SetVertexShader(CompileShader(vs_4_0, Lift()));
        SetGeometryShader(CompileShader(gs_4_0, Expand(false)));
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}

technique10 Smoke
{
    pass Expand
    {
        SetVertexShader(CompileShader(vs_4_0, Lift()));
        SetGeometryShader(CompileShader(gs_4_0, Expand(true)));
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}

technique10 Corners
{
    pass Stream
    {
        SetVertexShader(CompileShader(vs_4_0, Lift()));
        SetGeometryShader(Dots);
        SetPixelShader(NULL);
    }
}
