// Helpers shared by the lighting test effect; included once whatever the include count.
#ifndef COMMON_FXH
#define COMMON_FXH

#define SATURATE_DOT(a, b) saturate(dot(a, b))
#define STRINGIFY(x) #x

float3 ApplyGamma(float3 color, float gamma)
{
    return pow(abs(color), gamma);
}

#endif
