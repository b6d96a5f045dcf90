#include "seafloor/SeafloorImage.h"

#include <algorithm>
#include <cmath>

namespace seafloor {
namespace {

struct Colour {
  float r, g, b;
};

Colour operator*(const Colour& c, float f) { return {c.r * f, c.g * f, c.b * f}; }
Colour operator*(const Colour& a, const Colour& b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
Colour operator+(const Colour& a, const Colour& b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

Colour mix(const Colour& a, const Colour& b, float t) { return a * (1.0f - t) + b * t; }

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Integer hash of a lattice point to [0, 1).
float hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                    seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

// Smoothly interpolated lattice noise, and a few octaves of it, both in [0, 1).
float valueNoise(float x, float y, std::uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = smoothstep(0.0f, 1.0f, x - fx), ty = smoothstep(0.0f, 1.0f, y - fy);
  const float top = hash(ix, iy, seed) * (1.0f - tx) + hash(ix + 1, iy, seed) * tx;
  const float bottom = hash(ix, iy + 1, seed) * (1.0f - tx) + hash(ix + 1, iy + 1, seed) * tx;
  return top * (1.0f - ty) + bottom * ty;
}

float fractalNoise(float x, float y, std::uint32_t seed) {
  float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
  for (int octave = 0; octave < 4; ++octave) {
    sum += valueNoise(x, y, seed + static_cast<std::uint32_t>(octave)) * amplitude;
    total += amplitude;
    x *= 2.0f;
    y *= 2.0f;
    amplitude *= 0.5f;
  }
  return sum / total;
}

constexpr float twoPi = 6.2831853f;

// Ripple crests run from top right to bottom left, wavy, with a steep lee side.
float rippleHeight(float x, float y) {
  const float warp = fractalNoise(x / 70.0f, y / 70.0f, 11u) * 9.0f;
  const float phase = (x * 0.94f + y * 0.34f) / 19.0f * twoPi + warp;
  const float profile = std::sin(phase) + 0.3f * std::sin(2.0f * phase);
  // The ripples fade a little where the sand lies flatter.
  const float strength = 0.6f + 0.4f * fractalNoise(x / 90.0f, y / 90.0f, 23u);
  return profile * 1.6f * strength;
}

struct Pebble {
  float x, y;            // centre, in texels
  float radiusX, radiusY;
  float angle;           // radians, turn of the long axis
  Colour colour;
  std::uint32_t seed;
};

const Pebble pebbles[] = {
    {70.0f, 62.0f, 13.0f, 9.0f, 0.4f, {0.52f, 0.50f, 0.48f}, 101u},
    {182.0f, 88.0f, 8.0f, 6.0f, -0.7f, {0.60f, 0.47f, 0.36f}, 102u},
    {196.0f, 96.0f, 5.0f, 4.0f, 0.2f, {0.38f, 0.38f, 0.40f}, 103u},
    {104.0f, 176.0f, 16.0f, 11.0f, -0.3f, {0.66f, 0.63f, 0.58f}, 104u},
    {160.0f, 200.0f, 6.5f, 5.0f, 1.1f, {0.30f, 0.31f, 0.33f}, 105u},
    {48.0f, 210.0f, 7.0f, 5.5f, 0.9f, {0.72f, 0.60f, 0.50f}, 106u},
    {214.0f, 160.0f, 10.0f, 7.0f, 0.1f, {0.47f, 0.43f, 0.40f}, 107u},
};

// Squared elliptical distance from the pebble's centre: below 1 inside.
float pebbleDistance(const Pebble& pebble, float x, float y) {
  const float dx = x - pebble.x, dy = y - pebble.y;
  const float c = std::cos(pebble.angle), s = std::sin(pebble.angle);
  const float u = (dx * c + dy * s) / pebble.radiusX;
  const float v = (-dx * s + dy * c) / pebble.radiusY;
  return u * u + v * v;
}

// The height field: ripples plus pebble domes standing out of the sand.
float height(float x, float y) {
  float h = rippleHeight(x, y);
  for (const Pebble& pebble : pebbles) {
    const float d = pebbleDistance(pebble, x, y);
    if (d < 1.0f) h = std::max(h, 1.0f + std::sqrt(1.0f - d) * std::min(pebble.radiusX, pebble.radiusY) * 0.9f);
  }
  return h;
}

// Lambert light from the top left and above, with ambient light from the water.
float lighting(float x, float y) {
  const float dx = (height(x + 0.5f, y) - height(x - 0.5f, y));
  const float dy = (height(x, y + 0.5f) - height(x, y - 0.5f));
  const float nx = -dx, ny = -dy, nz = 1.0f;
  const float normalLength = std::sqrt(nx * nx + ny * ny + nz * nz);
  const float lx = -0.55f, ly = -0.55f, lz = 0.63f;  // towards the light, unit length
  const float lambert = std::max(0.0f, (nx * lx + ny * ly + nz * lz) / normalLength);
  return 0.35f + 0.85f * lambert;
}

// Pebbles throw soft shadows towards the bottom right.
float shadow(float x, float y) {
  float light = 1.0f;
  for (const Pebble& pebble : pebbles) {
    if (pebbleDistance(pebble, x, y) < 1.0f) continue;
    const float reach = 0.35f * std::min(pebble.radiusX, pebble.radiusY);
    const float d = pebbleDistance(pebble, x - reach, y - reach);
    light = std::min(light, 0.55f + 0.45f * smoothstep(0.6f, 1.3f, d));
  }
  return light;
}

// Light focused by the waves above: a net of bright lines along the edges between cells of
// jittered points (the distance to the second-nearest point minus that to the nearest is small).
float caustics(float x, float y) {
  const float cell = 34.0f;
  const float wx = x + 18.0f * (fractalNoise(x / 50.0f, y / 50.0f, 51u) - 0.5f);
  const float wy = y + 18.0f * (fractalNoise(x / 50.0f, y / 50.0f, 53u) - 0.5f);
  const int cx = static_cast<int>(std::floor(wx / cell)), cy = static_cast<int>(std::floor(wy / cell));
  float nearest = 1e9f, second = 1e9f;
  for (int j = cy - 1; j <= cy + 1; ++j) {
    for (int i = cx - 1; i <= cx + 1; ++i) {
      const float px = (static_cast<float>(i) + 0.15f + 0.7f * hash(i, j, 61u)) * cell;
      const float py = (static_cast<float>(j) + 0.15f + 0.7f * hash(i, j, 67u)) * cell;
      const float d = std::sqrt((wx - px) * (wx - px) + (wy - py) * (wy - py));
      if (d < nearest) {
        second = nearest;
        nearest = d;
      } else if (d < second) {
        second = d;
      }
    }
  }
  return 1.0f - smoothstep(0.0f, 3.5f, second - nearest);
}

Colour sandAlbedo(float x, float y, int ix, int iy) {
  const Colour light = {0.95f, 0.85f, 0.64f};
  const Colour dark = {0.80f, 0.69f, 0.50f};
  Colour sand = mix(dark, light, fractalNoise(x / 40.0f, y / 40.0f, 31u));
  // Finer, darker grains gather in the troughs.
  const float trough = smoothstep(0.0f, -1.5f, rippleHeight(x, y));
  sand = sand * (1.0f - 0.12f * trough);
  // Grain: every texel a little different, with the odd dark mineral or bright shell grain.
  const float grain = hash(ix, iy, 41u);
  sand = sand * (0.93f + 0.14f * hash(ix, iy, 43u));
  if (grain > 0.996f) sand = sand * 0.7f;
  if (grain < 0.006f) sand = mix(sand, {0.98f, 0.96f, 0.92f}, 0.6f);
  return sand;
}

Colour pebbleAlbedo(const Pebble& pebble, float x, float y, int ix, int iy) {
  const float mottle = fractalNoise(x / 5.0f, y / 5.0f, pebble.seed);
  return pebble.colour * (0.8f + 0.4f * mottle) * (0.96f + 0.08f * hash(ix, iy, pebble.seed));
}

const Pebble* pebbleAt(float x, float y) {
  for (const Pebble& pebble : pebbles)
    if (pebbleDistance(pebble, x, y) < 1.0f) return &pebble;
  return nullptr;
}

// The corner blocks and the white top-left texel, or nothing for the picture proper.
bool marker(int x, int y, Rgba& colour) {
  const bool left = x < markerSize, right = x >= imageSize - markerSize;
  const bool top = y < markerSize, bottom = y >= imageSize - markerSize;
  if (x == 0 && y == 0) {
    colour = {255, 255, 255, 255};
  } else if (left && top) {
    colour = {220, 30, 30, 255};
  } else if (right && top) {
    colour = {30, 190, 60, 255};
  } else if (left && bottom) {
    colour = {40, 70, 230, 255};
  } else if (right && bottom) {
    colour = {210, 40, 200, 255};
  } else {
    return false;
  }
  return true;
}

std::uint8_t toByte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Rgba texel(int x, int y) {
  Rgba markerColour;
  if (marker(x, y, markerColour)) return markerColour;

  const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
  const Pebble* pebble = pebbleAt(fx, fy);
  const Colour albedo = pebble ? pebbleAlbedo(*pebble, fx, fy, x, y) : sandAlbedo(fx, fy, x, y);
  // Sunlight through water: blue-green and brighter towards the top left.
  const Colour water = {0.88f, 0.97f, 1.0f};
  const float depthFade = 1.0f - 0.18f * (fx + fy) / (2.0f * imageSize);
  const float light = lighting(fx, fy) * shadow(fx, fy) * depthFade + 0.16f * caustics(fx, fy);
  const Colour lit = albedo * water * light;
  return {toByte(lit.r), toByte(lit.g), toByte(lit.b), 255};
}

std::vector<MipLevel> mipChain() {
  std::vector<MipLevel> levels;
  MipLevel top{imageSize, imageSize, {}};
  top.texels.reserve(imageSize * imageSize);
  for (int y = 0; y < imageSize; ++y)
    for (int x = 0; x < imageSize; ++x) top.texels.push_back(texel(x, y));
  levels.push_back(std::move(top));

  while (levels.back().width > 1) {
    const MipLevel& above = levels.back();
    MipLevel below{above.width / 2, above.height / 2, {}};
    for (int y = 0; y < below.height; ++y) {
      for (int x = 0; x < below.width; ++x) {
        const Rgba* a = &above.texels[static_cast<std::size_t>(2 * y * above.width + 2 * x)];
        const Rgba* b = a + above.width;
        auto average = [](int p, int q, int r, int s) { return static_cast<std::uint8_t>((p + q + r + s + 2) / 4); };
        below.texels.push_back({average(a[0].r, a[1].r, b[0].r, b[1].r), average(a[0].g, a[1].g, b[0].g, b[1].g),
                                average(a[0].b, a[1].b, b[0].b, b[1].b), average(a[0].a, a[1].a, b[0].a, b[1].a)});
      }
    }
    levels.push_back(std::move(below));
  }
  return levels;
}

}  // namespace seafloor
