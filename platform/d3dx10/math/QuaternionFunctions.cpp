// The D3DX quaternion functions: (x, y, z) the vector part, w the scalar part; a rotation by
// angle a about the unit axis v is (v sin(a/2), cos(a/2)). Results go through locals so pOut
// may alias an input.
#include <d3dx10math.h>

#include <cmath>

#include "d3dx10/math/VectorTemplates.h"

namespace {

// The Hamilton product a b: the rotation b, then a.
D3DXQUATERNION hamilton(const D3DXQUATERNION& a, const D3DXQUATERNION& b) {
  return D3DXQUATERNION(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}

D3DXQUATERNION logarithm(const D3DXQUATERNION& q) {
  D3DXQUATERNION result;
  return *D3DXQuaternionLn(&result, &q);
}

D3DXQUATERNION exponential(const D3DXQUATERNION& q) {
  D3DXQUATERNION result;
  return *D3DXQuaternionExp(&result, &q);
}

D3DXQUATERNION slerp(const D3DXQUATERNION& from, const D3DXQUATERNION& to, FLOAT t) {
  D3DXQUATERNION result;
  return *D3DXQuaternionSlerp(&result, &from, &to, t);
}

D3DXQUATERNION inverse(const D3DXQUATERNION& q) {
  D3DXQUATERNION result;
  return *D3DXQuaternionInverse(&result, &q);
}

// The neighbour, or its negation, whichever lies nearer q.
D3DXQUATERNION nearerOf(const D3DXQUATERNION& q, const D3DXQUATERNION& neighbour) {
  const D3DXQUATERNION sum = q + neighbour, difference = q - neighbour;
  return D3DXQuaternionLengthSq(&sum) < D3DXQuaternionLengthSq(&difference) ? -neighbour : neighbour;
}

// The inner control point at q between its neighbours before and after.
D3DXQUATERNION squadControl(const D3DXQUATERNION& before, const D3DXQUATERNION& q, const D3DXQUATERNION& after) {
  const D3DXQUATERNION toward = hamilton(inverse(q), after), back = hamilton(inverse(q), before);
  return hamilton(q, exponential((logarithm(toward) + logarithm(back)) * -0.25f));
}

}  // namespace

FLOAT WINAPI D3DXQuaternionLength(CONST D3DXQUATERNION* pQ) { return platform::length(*pQ); }

FLOAT WINAPI D3DXQuaternionLengthSq(CONST D3DXQUATERNION* pQ) { return platform::dot(*pQ, *pQ); }

FLOAT WINAPI D3DXQuaternionDot(CONST D3DXQUATERNION* pQ1, CONST D3DXQUATERNION* pQ2) {
  return platform::dot(*pQ1, *pQ2);
}

D3DXQUATERNION* WINAPI D3DXQuaternionIdentity(D3DXQUATERNION* pOut) {
  *pOut = D3DXQUATERNION(0.0f, 0.0f, 0.0f, 1.0f);
  return pOut;
}

BOOL WINAPI D3DXQuaternionIsIdentity(CONST D3DXQUATERNION* pQ) {
  return *pQ == D3DXQUATERNION(0.0f, 0.0f, 0.0f, 1.0f);
}

D3DXQUATERNION* WINAPI D3DXQuaternionConjugate(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ) {
  *pOut = D3DXQUATERNION(-pQ->x, -pQ->y, -pQ->z, pQ->w);
  return pOut;
}

void WINAPI D3DXQuaternionToAxisAngle(CONST D3DXQUATERNION* pQ, D3DXVECTOR3* pAxis, FLOAT* pAngle) {
  if (pAxis) *pAxis = D3DXVECTOR3(pQ->x, pQ->y, pQ->z);
  if (pAngle) *pAngle = 2.0f * std::acos(pQ->w);
}

// From the largest of the diagonal terms, for precision.
D3DXQUATERNION* WINAPI D3DXQuaternionRotationMatrix(D3DXQUATERNION* pOut, CONST D3DXMATRIX* pM) {
  const D3DXMATRIX& m = *pM;
  const FLOAT trace = m._11 + m._22 + m._33;
  D3DXQUATERNION q;
  if (trace > 0.0f) {
    const FLOAT s = 2.0f * std::sqrt(trace + 1.0f);
    q = D3DXQUATERNION((m._23 - m._32) / s, (m._31 - m._13) / s, (m._12 - m._21) / s, s / 4.0f);
  } else if (m._11 >= m._22 && m._11 >= m._33) {
    const FLOAT s = 2.0f * std::sqrt(1.0f + m._11 - m._22 - m._33);
    q = D3DXQUATERNION(s / 4.0f, (m._12 + m._21) / s, (m._13 + m._31) / s, (m._23 - m._32) / s);
  } else if (m._22 >= m._33) {
    const FLOAT s = 2.0f * std::sqrt(1.0f + m._22 - m._11 - m._33);
    q = D3DXQUATERNION((m._12 + m._21) / s, s / 4.0f, (m._23 + m._32) / s, (m._31 - m._13) / s);
  } else {
    const FLOAT s = 2.0f * std::sqrt(1.0f + m._33 - m._11 - m._22);
    q = D3DXQUATERNION((m._13 + m._31) / s, (m._23 + m._32) / s, s / 4.0f, (m._12 - m._21) / s);
  }
  *pOut = q;
  return pOut;
}

D3DXQUATERNION* WINAPI D3DXQuaternionRotationAxis(D3DXQUATERNION* pOut, CONST D3DXVECTOR3* pV, FLOAT Angle) {
  D3DXVECTOR3 axis;
  D3DXVec3Normalize(&axis, pV);
  const FLOAT s = std::sin(Angle / 2.0f);
  *pOut = D3DXQUATERNION(axis.x * s, axis.y * s, axis.z * s, std::cos(Angle / 2.0f));
  return pOut;
}

// Roll about z, then pitch about x, then yaw about y, as the matrix of the same name.
D3DXQUATERNION* WINAPI D3DXQuaternionRotationYawPitchRoll(D3DXQUATERNION* pOut, FLOAT Yaw, FLOAT Pitch, FLOAT Roll) {
  const D3DXQUATERNION yaw(0.0f, std::sin(Yaw / 2.0f), 0.0f, std::cos(Yaw / 2.0f));
  const D3DXQUATERNION pitch(std::sin(Pitch / 2.0f), 0.0f, 0.0f, std::cos(Pitch / 2.0f));
  const D3DXQUATERNION roll(0.0f, 0.0f, std::sin(Roll / 2.0f), std::cos(Roll / 2.0f));
  *pOut = hamilton(yaw, hamilton(pitch, roll));
  return pOut;
}

D3DXQUATERNION* WINAPI D3DXQuaternionMultiply(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ1,
                                              CONST D3DXQUATERNION* pQ2) {
  *pOut = hamilton(*pQ2, *pQ1);
  return pOut;
}

D3DXQUATERNION* WINAPI D3DXQuaternionNormalize(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ) {
  return platform::normalize(pOut, *pQ);
}

D3DXQUATERNION* WINAPI D3DXQuaternionInverse(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ) {
  const FLOAT lengthSq = D3DXQuaternionLengthSq(pQ);
  D3DXQuaternionConjugate(pOut, pQ);
  *pOut /= lengthSq;
  return pOut;
}

D3DXQUATERNION* WINAPI D3DXQuaternionLn(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ) {
  const D3DXQUATERNION q = *pQ;
  const FLOAT sine = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  const FLOAT scale = sine > 0.0f ? std::atan2(sine, q.w) / sine : 1.0f;
  *pOut = D3DXQUATERNION(q.x * scale, q.y * scale, q.z * scale, 0.0f);
  return pOut;
}

D3DXQUATERNION* WINAPI D3DXQuaternionExp(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ) {
  const D3DXQUATERNION q = *pQ;
  const FLOAT angle = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  const FLOAT scale = angle > 0.0f ? std::sin(angle) / angle : 1.0f;
  *pOut = D3DXQUATERNION(q.x * scale, q.y * scale, q.z * scale, std::cos(angle));
  return pOut;
}

// Along the shorter arc; nearly equal rotations blend linearly, where the sine vanishes.
D3DXQUATERNION* WINAPI D3DXQuaternionSlerp(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ1,
                                           CONST D3DXQUATERNION* pQ2, FLOAT t) {
  const D3DXQUATERNION from = *pQ1;
  D3DXQUATERNION to = *pQ2;
  FLOAT cosine = D3DXQuaternionDot(&from, &to);
  if (cosine < 0.0f) {
    to = -to;
    cosine = -cosine;
  }
  FLOAT fromWeight = 1.0f - t, toWeight = t;
  if (cosine < 0.9999f) {
    const FLOAT angle = std::acos(cosine), sine = std::sin(angle);
    fromWeight = std::sin((1.0f - t) * angle) / sine;
    toWeight = std::sin(t * angle) / sine;
  }
  *pOut = from * fromWeight + to * toWeight;
  return pOut;
}

D3DXQUATERNION* WINAPI D3DXQuaternionSquad(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ1, CONST D3DXQUATERNION* pA,
                                           CONST D3DXQUATERNION* pB, CONST D3DXQUATERNION* pC, FLOAT t) {
  *pOut = slerp(slerp(*pQ1, *pC, t), slerp(*pA, *pB, t), 2.0f * t * (1.0f - t));
  return pOut;
}

void WINAPI D3DXQuaternionSquadSetup(D3DXQUATERNION* pAOut, D3DXQUATERNION* pBOut, D3DXQUATERNION* pCOut,
                                     CONST D3DXQUATERNION* pQ0, CONST D3DXQUATERNION* pQ1,
                                     CONST D3DXQUATERNION* pQ2, CONST D3DXQUATERNION* pQ3) {
  const D3DXQUATERNION q1 = *pQ1;
  const D3DXQUATERNION q0 = nearerOf(q1, *pQ0);
  const D3DXQUATERNION q2 = nearerOf(q1, *pQ2);
  const D3DXQUATERNION q3 = nearerOf(q2, *pQ3);
  *pAOut = squadControl(q0, q1, q2);
  *pBOut = squadControl(q1, q2, q3);
  *pCOut = q2;
}

D3DXQUATERNION* WINAPI D3DXQuaternionBaryCentric(D3DXQUATERNION* pOut, CONST D3DXQUATERNION* pQ1,
                                                 CONST D3DXQUATERNION* pQ2, CONST D3DXQUATERNION* pQ3, FLOAT f,
                                                 FLOAT g) {
  const FLOAT sum = f + g;
  if (sum == 0.0f) {
    *pOut = *pQ1;
    return pOut;
  }
  *pOut = slerp(slerp(*pQ1, *pQ2, sum), slerp(*pQ1, *pQ3, sum), g / sum);
  return pOut;
}
