// ID3DXMatrixStack: pushes and pops, and each operation on the top after (plain) or before
// (Local) what the top already does.
#include <d3dx10core.h>
#include <d3dx10math.h>

#include "MathExpectations.h"

namespace {

TEST(MatrixStack, CombinesTheTopOnEitherSideAndPushesAndPops) {
  ID3DXMatrixStack* stack = nullptr;
  ASSERT_EQ(D3DXCreateMatrixStack(0, &stack), S_OK);
  EXPECT_TRUE(D3DXMatrixIsIdentity(stack->GetTop()));
  EXPECT_EQ(stack->Pop(), D3DERR_INVALIDCALL) << "the last matrix stays";

  D3DXMATRIX scaling, translation, turn;
  D3DXMatrixScaling(&scaling, 2, 3, 4);
  D3DXMatrixTranslation(&translation, 1, 2, 3);
  const D3DXVECTOR3 axis(0, 1, 0);
  D3DXMatrixRotationAxis(&turn, &axis, 0.5f);
  ASSERT_EQ(stack->Scale(2, 3, 4), S_OK);
  ASSERT_EQ(stack->Translate(1, 2, 3), S_OK);
  expectMatrixNear(*stack->GetTop(), scaling * translation);
  ASSERT_EQ(stack->Push(), S_OK);
  ASSERT_EQ(stack->RotateAxisLocal(&axis, 0.5f), S_OK);
  expectMatrixNear(*stack->GetTop(), turn * scaling * translation);
  ASSERT_EQ(stack->TranslateLocal(1, 2, 3), S_OK);
  ASSERT_EQ(stack->ScaleLocal(2, 3, 4), S_OK);
  expectMatrixNear(*stack->GetTop(), scaling * translation * turn * scaling * translation);
  ASSERT_EQ(stack->Pop(), S_OK);
  expectMatrixNear(*stack->GetTop(), scaling * translation);

  D3DXMATRIX yawPitchRoll;
  D3DXMatrixRotationYawPitchRoll(&yawPitchRoll, 0.1f, 0.2f, 0.3f);
  ASSERT_EQ(stack->LoadIdentity(), S_OK);
  ASSERT_EQ(stack->RotateYawPitchRoll(0.1f, 0.2f, 0.3f), S_OK);
  ASSERT_EQ(stack->MultMatrix(&translation), S_OK);
  ASSERT_EQ(stack->MultMatrixLocal(&scaling), S_OK);
  ASSERT_EQ(stack->RotateAxis(&axis, 0.5f), S_OK);
  ASSERT_EQ(stack->RotateYawPitchRollLocal(0.1f, 0.2f, 0.3f), S_OK);
  expectMatrixNear(*stack->GetTop(), yawPitchRoll * scaling * yawPitchRoll * translation * turn);
  ASSERT_EQ(stack->LoadMatrix(&turn), S_OK);
  expectMatrixNear(*stack->GetTop(), turn);

  EXPECT_EQ(stack->LoadMatrix(nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(stack->MultMatrix(nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(stack->RotateAxis(nullptr, 1.0f), D3DERR_INVALIDCALL);
  EXPECT_EQ(stack->Release(), 0u);
  ID3DXMatrixStack* refused = reinterpret_cast<ID3DXMatrixStack*>(&scaling);
  EXPECT_EQ(D3DXCreateMatrixStack(1, &refused), D3DERR_INVALIDCALL);
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(D3DXCreateMatrixStack(0, nullptr), D3DERR_INVALIDCALL);
}

}  // namespace
