// Particles advanced by a geometry shader and streamed out: each is copied whole from the
// input, moved, and kept while it lives; an old one leaves a new one behind.

float TimeStep = 0.016f;

struct Particle
{
    float3 position : POSITION;
    float3 velocity : NORMAL;
    float life : TEXCOORD0;
    uint kind : TEXCOORD1;
};

Particle PassThrough(Particle particle)
{
    return particle;
}

[maxvertexcount(2)]
void Advance(point Particle input[1], inout PointStream<Particle> stream)
{
    Particle particle = input[0];
    particle.position += particle.velocity * TimeStep;
    particle.life -= TimeStep;
    if (particle.life > 0)
        stream.Append(particle);
    if (particle.kind == 1 && particle.life < 0.5)
    {
        Particle spark = input[0];
        spark.kind = 0;
        spark.life = 1;
        stream.Append(spark);
    }
}

GeometryShader Advanced = ConstructGSWithSO(CompileShader(gs_4_0, Advance()),
                                            "POSITION.xyz; NORMAL.xyz; TEXCOORD0.x; TEXCOORD1.x");

technique10 Update
{
    pass Move
    {
        SetVertexShader(CompileShader(vs_4_0, PassThrough()));
        SetGeometryShader(Advanced);
        SetPixelShader(NULL);
    }
}
