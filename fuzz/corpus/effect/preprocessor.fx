// A byte-order mark, CRLF line ends, macros with arguments, conditions and a refused include.
#define SQUARE(x) ((x) * (x))
#define LONG_SUM(a, b) \
    ((a) + (b))
#define LEVEL 2
#if LEVEL > 1 && defined(SQUARE)
float gain = SQUARE(3.0f);
#elif LEVEL == 1
float gain = 1.0f;
#else
#error no level
#endif
#ifdef MISSING
#include "missing.fxh"
#endif
#pragma warning(disable : 3571)

float4 Move(float4 position : POSITION) : SV_Position
{
    return position * LONG_SUM(gain, 1.0f);
}

float4 Fill() : SV_Target
{
    return float4(gain, 0, 0, 1);
}

technique10 Macros
{
    pass P0
    {
        SetVertexShader(CompileShader(vs_4_0, Move()));
        SetPixelShader(CompileShader(ps_4_0, Fill()));
    }
}
