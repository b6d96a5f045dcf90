// glslang compiles through the compile server give what compiles forked from this process give,
// and when the server is gone the compiles go on without it.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "d3dx10/shader/GlslangCompiler.h"

namespace {

using platform::GlslangCompiler;
using platform::ShaderStage;
using platform::SpirvModules;
using platform::SpirvOutcome;

const char* const vertexShader = R"(
float4x4 transform;
float4 main(float3 position : POSITION, float2 uv : TEXCOORD0) : SV_Position
{
    return mul(float4(position + float3(uv, 0), 1), transform);
}
)";
const char* const brokenShader = "float4 main() : SV_Target { return undeclared; }";

// The children of this process, read from /proc.
std::vector<pid_t> children() {
  std::vector<pid_t> found;
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return found;
  while (dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    std::ifstream list(std::string("/proc/self/task/") + task->d_name + "/children");
    pid_t pid = 0;
    while (list >> pid) found.push_back(pid);
  }
  closedir(tasks);
  return found;
}

// Minor faults of the children a process has reaped (field 11 of its stat line): a served compile
// runs in a descendant of the server that did real work, so the server's count grows with each
// one once its handler is reaped.
unsigned long long reapedChildFaults(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(file, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int index = 3; index <= 11 && fields >> field; ++index) {
  }
  return std::stoull(field);
}

struct Compile {
  SpirvOutcome outcome;
  SpirvModules modules;
};

Compile compile(const char* hlsl, ShaderStage stage) {
  Compile result;
  result.outcome = GlslangCompiler::compile(hlsl, stage, "main", result.modules);
  return result;
}

void expectSame(const Compile& served, const Compile& forked) {
  EXPECT_EQ(served.outcome, forked.outcome);
  EXPECT_EQ(served.modules.log, forked.modules.log);
  EXPECT_EQ(served.modules.code, forked.modules.code);
  EXPECT_EQ(served.modules.interface, forked.modules.interface);
}

TEST(CompileServer, ServedCompilesMatchForkedOnesAndSurviveTheServer) {
  const Compile forked = compile(vertexShader, ShaderStage::Vertex);
  const Compile forkedBroken = compile(brokenShader, ShaderStage::Pixel);
  ASSERT_EQ(forked.outcome, SpirvOutcome::Compiled) << forked.modules.log;
  ASSERT_EQ(forkedBroken.outcome, SpirvOutcome::Failed);
  EXPECT_NE(forkedBroken.modules.log.find("undeclared"), std::string::npos) << forkedBroken.modules.log;

  const std::vector<pid_t> before = children();
  GlslangCompiler::startServer();
  const std::vector<pid_t> after = children();
  ASSERT_EQ(after.size(), before.size() + 1);
  const pid_t server = after.back();

  const unsigned long long faults = reapedChildFaults(server);
  expectSame(compile(vertexShader, ShaderStage::Vertex), forked);
  // The handler ends just after it answers; the server reaps it then.
  bool counted = false;
  for (int wait = 0; wait < 500 && !counted; ++wait) {
    counted = reapedChildFaults(server) > faults;
    if (!counted) usleep(10000);
  }
  EXPECT_TRUE(counted) << "the compile ran in a descendant of the server";
  expectSame(compile(brokenShader, ShaderStage::Pixel), forkedBroken);

  ASSERT_EQ(kill(server, SIGKILL), 0);
  expectSame(compile(vertexShader, ShaderStage::Vertex), forked);
  EXPECT_EQ(children().size(), before.size()) << "the dead server was reaped";
}

}  // namespace
