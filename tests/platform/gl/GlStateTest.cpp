// The GL state shadow on a context of its own: every capability reaches GL, the ones it
// tracks only when they change.
#include "GraphicsFixture.h"

#include <memory>

#include "gl/GlContext.h"
#include "win32/Video.h"

namespace graphics_test {
namespace {

class GlStateTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // The window system starts SDL video before a context is made, as a device does.
    ASSERT_TRUE(platform::initializeVideo());
    ASSERT_EQ(platform::GlContext::create(nullptr, context_), S_OK);
    ASSERT_TRUE(context_->makeCurrent());
  }
  void TearDown() override {
    context_.reset();
    GraphicsTest::TearDown();
  }
  std::unique_ptr<platform::GlContext> context_;
};

// Capabilities the layer does not shadow share no state: each switch goes to GL as asked.
TEST_F(GlStateTest, CapabilitiesItDoesNotTrackReachGlEachTime) {
  platform::GlState& state = context_->state();
  const GLenum untracked[] = {GL_RASTERIZER_DISCARD, GL_PRIMITIVE_RESTART, GL_PROGRAM_POINT_SIZE};
  for (const bool on : {true, false, true, false}) {
    for (const GLenum capability : untracked) {
      SCOPED_TRACE(testing::Message() << std::hex << capability << " " << on);
      state.enable(capability, on);
      EXPECT_EQ(glIsEnabled(capability) == GL_TRUE, on);
    }
  }
}

TEST_F(GlStateTest, TrackedCapabilitiesCallGlOnlyWhenTheyChange) {
  platform::GlState& state = context_->state();
  const unsigned long before = platform::testing::glCalls();
  state.enable(GL_DEPTH_TEST, true);
  state.enable(GL_DEPTH_TEST, true);
  state.enable(GL_SCISSOR_TEST, true);
  state.enable(GL_SCISSOR_TEST, false);
  state.enable(GL_SCISSOR_TEST, false);
  EXPECT_EQ(platform::testing::glCalls() - before, 3u);
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_TRUE);
  EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_FALSE);
}

// Each binding point keeps its own buffer, and binding one binds GL_UNIFORM_BUFFER as well; a
// buffer that goes away leaves the points it held, so the next buffer, which may reuse its
// name, binds there again.
TEST_F(GlStateTest, UniformBufferBindingsCallGlOnlyWhenAPointChanges) {
  platform::GlState& state = context_->state();
  GLuint buffers[2] = {};
  glGenBuffers(2, buffers);
  const unsigned long before = platform::testing::glCalls();
  state.bindUniformBuffer(3, buffers[0]);
  state.bindUniformBuffer(3, buffers[0]);
  state.bindUniformBuffer(41, buffers[0]);
  state.bindUniformBuffer(41, buffers[1]);
  state.bindUniformBuffer(41, buffers[1]);
  state.bindUniformTarget(buffers[1]);
  EXPECT_EQ(platform::testing::glCalls() - before, 3u) << "a point's binding is the target's too";
  state.bindUniformTarget(buffers[0]);
  EXPECT_EQ(platform::testing::glCalls() - before, 4u);
  GLint bound = 0;
  glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, 3, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), buffers[0]);
  glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, 41, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), buffers[1]);

  state.forgetBuffer(buffers[0]);
  glDeleteBuffers(1, &buffers[0]);
  GLuint reused = 0;
  glGenBuffers(1, &reused);
  const unsigned long afterForget = platform::testing::glCalls();
  state.bindUniformBuffer(3, reused);
  state.bindUniformBuffer(41, buffers[1]);
  EXPECT_EQ(platform::testing::glCalls() - afterForget, 1u) << "point 3 binds again, point 41 keeps its buffer";
  glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, 3, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), reused);
  glDeleteBuffers(1, &reused);
  glDeleteBuffers(1, &buffers[1]);
}

}  // namespace
}  // namespace graphics_test
