// A particle effect: one technique moves the particles and streams them out, the other
// expands each particle into a quad in a geometry shader and paints it from a texture array.

float4x4 ViewProjection;
float ParticleSize = 0.25f;
float TimeStep = 0.016f;

Texture2DArray Sprites;
Buffer<float4> Velocities;

SamplerState PointClamp
{
    Filter = MIN_MAG_MIP_POINT;
    AddressU = CLAMP;
    AddressV = CLAMP;
};

struct Particle
{
    float3 position : POSITION;
    float life : TEXCOORD0;
};

struct ParticleVertex
{
    float4 position : SV_Position;
    float2 uv : TEXCOORD0;
    float layer : TEXCOORD1;
};

Particle Simulate(Particle particle, uint id : SV_VertexID)
{
    particle.position += Velocities.Load(id).xyz * TimeStep;
    particle.life -= TimeStep;
    return particle;
}

Particle PassThrough(Particle particle)
{
    return particle;
}

[maxvertexcount(4)]
void Expand(point Particle input[1], inout TriangleStream<ParticleVertex> stream)
{
    static const float2 corners[4] = { float2(-1, 1), float2(1, 1), float2(-1, -1), float2(1, -1) };
    ParticleVertex vertex;
    float4 center = mul(float4(input[0].position, 1.0f), ViewProjection);
    for (int i = 0; i < 4; ++i)
    {
        vertex.position = center + float4(corners[i] * ParticleSize, 0.0f, 0.0f);
        vertex.uv = corners[i] * 0.5f + 0.5f;
        vertex.layer = floor(input[0].life * 4.0f);
        stream.Append(vertex);
    }
    stream.RestartStrip();
}

float4 Paint(ParticleVertex vertex) : SV_Target
{
    return Sprites.Sample(PointClamp, float3(vertex.uv, vertex.layer));
}

GeometryShader StreamOut = ConstructGSWithSO(CompileShader(vs_4_0, Simulate()), "POSITION.xyz; TEXCOORD0.x");

technique10 Update
{
    pass Move
    {
        SetVertexShader(CompileShader(vs_4_0, Simulate()));
        SetGeometryShader(StreamOut);
        SetPixelShader(NULL);
    }
}

technique10 Render
{
    pass Sprites
    {
        SetVertexShader(CompileShader(vs_4_0, PassThrough()));
        SetGeometryShader(CompileShader(gs_4_0, Expand()));
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}
