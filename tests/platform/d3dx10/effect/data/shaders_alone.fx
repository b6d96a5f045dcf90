// The shaders of shaders_alone.hlsl as one effect, for compiling a whole source with an fx
// profile. Its include includes the palette in turn.
#include "shaders_alone.hlsl"

technique10 Magenta
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}
