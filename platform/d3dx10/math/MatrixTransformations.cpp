// Matrices composed of scalings, rotations and translations, and the split of one back into
// them. A NULL part stands for the identity.
#include <d3dx10core.h>
#include <d3dx10math.h>

#include <cmath>

namespace {

D3DXMATRIX translation(const D3DXVECTOR3* offset, FLOAT sign) {
  D3DXMATRIX matrix;
  D3DXMatrixIdentity(&matrix);
  if (offset) D3DXMatrixTranslation(&matrix, sign * offset->x, sign * offset->y, sign * offset->z);
  return matrix;
}

D3DXMATRIX rotation(const D3DXQUATERNION* rotation) {
  D3DXMATRIX matrix;
  D3DXMatrixIdentity(&matrix);
  if (rotation) D3DXMatrixRotationQuaternion(&matrix, rotation);
  return matrix;
}

D3DXMATRIX transposed(const D3DXMATRIX& matrix) {
  D3DXMATRIX result;
  return *D3DXMatrixTranspose(&result, &matrix);
}

D3DXVECTOR3 inPlane(const D3DXVECTOR2& vector) { return D3DXVECTOR3(vector.x, vector.y, 0.0f); }

// A turn about z as a quaternion.
D3DXQUATERNION turn(FLOAT angle) {
  return D3DXQUATERNION(0.0f, 0.0f, std::sin(angle / 2.0f), std::cos(angle / 2.0f));
}

}  // namespace

D3DXMATRIX* WINAPI D3DXMatrixTransformation(D3DXMATRIX* pOut, CONST D3DXVECTOR3* pScalingCenter,
                                            CONST D3DXQUATERNION* pScalingRotation, CONST D3DXVECTOR3* pScaling,
                                            CONST D3DXVECTOR3* pRotationCenter, CONST D3DXQUATERNION* pRotation,
                                            CONST D3DXVECTOR3* pTranslation) {
  D3DXMATRIX scaling;
  D3DXMatrixIdentity(&scaling);
  if (pScaling) D3DXMatrixScaling(&scaling, pScaling->x, pScaling->y, pScaling->z);
  // A rotation matrix's inverse is its transpose.
  const D3DXMATRIX scalingRotation = rotation(pScalingRotation);
  *pOut = translation(pScalingCenter, -1.0f) * transposed(scalingRotation) * scaling * scalingRotation *
          translation(pScalingCenter, 1.0f) * translation(pRotationCenter, -1.0f) * rotation(pRotation) *
          translation(pRotationCenter, 1.0f) * translation(pTranslation, 1.0f);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixTransformation2D(D3DXMATRIX* pOut, CONST D3DXVECTOR2* pScalingCenter,
                                              FLOAT ScalingRotation, CONST D3DXVECTOR2* pScaling,
                                              CONST D3DXVECTOR2* pRotationCenter, FLOAT Rotation,
                                              CONST D3DXVECTOR2* pTranslation) {
  const D3DXVECTOR3 scalingCenter = pScalingCenter ? inPlane(*pScalingCenter) : D3DXVECTOR3(0, 0, 0);
  const D3DXVECTOR3 scaling = pScaling ? D3DXVECTOR3(pScaling->x, pScaling->y, 1.0f) : D3DXVECTOR3(1, 1, 1);
  const D3DXVECTOR3 rotationCenter = pRotationCenter ? inPlane(*pRotationCenter) : D3DXVECTOR3(0, 0, 0);
  const D3DXVECTOR3 offset = pTranslation ? inPlane(*pTranslation) : D3DXVECTOR3(0, 0, 0);
  const D3DXQUATERNION scalingRotation = turn(ScalingRotation), rotation = turn(Rotation);
  return D3DXMatrixTransformation(pOut, &scalingCenter, &scalingRotation, &scaling, &rotationCenter, &rotation,
                                  &offset);
}

D3DXMATRIX* WINAPI D3DXMatrixAffineTransformation(D3DXMATRIX* pOut, FLOAT Scaling, CONST D3DXVECTOR3* pRotationCenter,
                                                  CONST D3DXQUATERNION* pRotation, CONST D3DXVECTOR3* pTranslation) {
  D3DXMATRIX scaling;
  D3DXMatrixScaling(&scaling, Scaling, Scaling, Scaling);
  *pOut = scaling * translation(pRotationCenter, -1.0f) * rotation(pRotation) * translation(pRotationCenter, 1.0f) *
          translation(pTranslation, 1.0f);
  return pOut;
}

D3DXMATRIX* WINAPI D3DXMatrixAffineTransformation2D(D3DXMATRIX* pOut, FLOAT Scaling,
                                                    CONST D3DXVECTOR2* pRotationCenter, FLOAT Rotation,
                                                    CONST D3DXVECTOR2* pTranslation) {
  const D3DXVECTOR3 rotationCenter = pRotationCenter ? inPlane(*pRotationCenter) : D3DXVECTOR3(0, 0, 0);
  const D3DXVECTOR3 offset = pTranslation ? inPlane(*pTranslation) : D3DXVECTOR3(0, 0, 0);
  const D3DXQUATERNION rotation = turn(Rotation);
  D3DXMatrixAffineTransformation(pOut, Scaling, &rotationCenter, &rotation, &offset);
  // The scaling leaves z alone in the plane.
  pOut->_33 = 1.0f;
  return pOut;
}

// A mirroring (negative determinant) is taken as a negative x scale.
HRESULT WINAPI D3DXMatrixDecompose(D3DXVECTOR3* pOutScale, D3DXQUATERNION* pOutRotation,
                                   D3DXVECTOR3* pOutTranslation, CONST D3DXMATRIX* pM) {
  if (!pOutScale || !pOutRotation || !pOutTranslation || !pM) return D3DERR_INVALIDCALL;
  D3DXVECTOR3 rows[3] = {D3DXVECTOR3(pM->_11, pM->_12, pM->_13), D3DXVECTOR3(pM->_21, pM->_22, pM->_23),
                         D3DXVECTOR3(pM->_31, pM->_32, pM->_33)};
  D3DXVECTOR3 scale(D3DXVec3Length(&rows[0]), D3DXVec3Length(&rows[1]), D3DXVec3Length(&rows[2]));
  if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return D3DERR_INVALIDCALL;
  D3DXVECTOR3 cross;
  if (D3DXVec3Dot(D3DXVec3Cross(&cross, &rows[0], &rows[1]), &rows[2]) < 0.0f) scale.x = -scale.x;
  const D3DXMATRIX rotation(rows[0].x / scale.x, rows[0].y / scale.x, rows[0].z / scale.x, 0,
                            rows[1].x / scale.y, rows[1].y / scale.y, rows[1].z / scale.y, 0,
                            rows[2].x / scale.z, rows[2].y / scale.z, rows[2].z / scale.z, 0,
                            0, 0, 0, 1);
  *pOutScale = scale;
  D3DXQuaternionRotationMatrix(pOutRotation, &rotation);
  *pOutTranslation = D3DXVECTOR3(pM->_41, pM->_42, pM->_43);
  return S_OK;
}
