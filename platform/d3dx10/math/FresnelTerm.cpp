// Fresnel's equation for unpolarised light, the mean of its two polarisations.
#include <d3dx10math.h>

#include <cmath>

FLOAT WINAPI D3DXFresnelTerm(FLOAT CosTheta, FLOAT RefractionIndex) {
  const FLOAT c = CosTheta;
  const FLOAT g = std::sqrt(RefractionIndex * RefractionIndex + c * c - 1.0f);
  const FLOAT sum = g + c, difference = g - c;
  const FLOAT parallel = (c * sum - 1.0f) / (c * difference + 1.0f);
  return 0.5f * (difference * difference) / (sum * sum) * (1.0f + parallel * parallel);
}
