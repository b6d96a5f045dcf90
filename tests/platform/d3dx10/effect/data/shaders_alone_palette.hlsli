#ifndef TINT_RED
#define TINT_RED 1
#endif
#ifndef TINT_GREEN
#define TINT_GREEN 1
#endif

float4 Tint()
{
    return float4(TINT_RED, TINT_GREEN, 1, 1);
}
