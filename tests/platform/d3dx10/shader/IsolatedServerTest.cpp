// The compile server: work runs in a child of a handler the server forked beforehand forks for
// each request, sees what the server
// prepared, and a crash of the work costs only that request; a server that is gone makes run()
// say so, so the caller can compile another way.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "d3dx10/shader/IsolatedServer.h"

namespace {

using platform::IsolatedResult;
using platform::IsolatedServer;

int prepared = 0;

void prepare() { prepared = 42; }

// The parent of process `pid`, from field 4 of its stat line.
pid_t parentOf(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(file, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string state;
  pid_t parent = 0;
  fields >> state >> parent;
  return parent;
}

// "pids": where the work ran, its parent and grandparent; "prepared": what the server set up;
// "crash": dies; "read:" and "write:" meet at a named pipe, each waiting for the other; else an
// echo.
std::string work(const std::string& request) {
  if (request == "pids") {
    return std::to_string(getpid()) + " " + std::to_string(getppid()) + " " + std::to_string(parentOf(getppid()));
  }
  if (request.rfind("read:", 0) == 0 || request.rfind("write:", 0) == 0) {
    const bool reader = request[0] == 'r';
    const int pipe = open(request.substr(request.find(':') + 1).c_str(), reader ? O_RDONLY : O_WRONLY);
    char byte = 'w';
    const bool moved = pipe >= 0 && (reader ? read(pipe, &byte, 1) : write(pipe, &byte, 1)) == 1;
    if (pipe >= 0) close(pipe);
    return moved ? std::string(1, byte) : "failed";
  }
  if (request == "prepared") return std::to_string(prepared);
  if (request == "crash") kill(getpid(), SIGKILL);
  return "echo:" + request;
}

class IsolatedServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.start(prepare, work)); }

  std::string run(const std::string& request, IsolatedResult expected = IsolatedResult::Finished) {
    IsolatedResult result = IsolatedResult::CouldNotStart;
    std::string output;
    EXPECT_TRUE(server_.run(request, result, output)) << request;
    EXPECT_EQ(result, expected) << request;
    return output;
  }

  IsolatedServer server_;
};

TEST_F(IsolatedServerTest, WorkRunsInAChildOfAHandlerTheServerForked) {
  std::istringstream pids(run("pids"));
  pid_t worker = 0;
  pid_t handler = 0;
  pid_t server = 0;
  pids >> worker >> handler >> server;
  EXPECT_NE(worker, getpid());
  EXPECT_NE(worker, server_.pid());
  EXPECT_NE(handler, server_.pid());
  EXPECT_EQ(server, server_.pid());
}

TEST_F(IsolatedServerTest, WorkSeesTheServersPreparationNotThisProcesssState) {
  EXPECT_EQ(run("prepared"), "42");
  EXPECT_EQ(prepared, 0) << "the preparation ran in the server only";
}

TEST_F(IsolatedServerTest, RequestsAndAnswersKeepEveryByte) {
  std::string binary("a\0b\xff", 4);
  EXPECT_EQ(run(binary), "echo:" + binary);
  const std::string large(3 * 1024 * 1024, 'x');
  EXPECT_EQ(run(large), "echo:" + large);
  EXPECT_EQ(run(""), "echo:");
}

// The two requests can only finish together: served one after the other, the first would
// wait for the second until the server's time limit killed it.
TEST_F(IsolatedServerTest, RequestsFromSeveralThreadsRunAtOnce) {
  char folder[] = "/tmp/isolated-server-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string pipe = std::string(folder) + "/meeting";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::string written;
  std::thread writer([&] { written = run("write:" + pipe); });
  EXPECT_EQ(run("read:" + pipe), "w");
  writer.join();
  EXPECT_EQ(written, "w");
  unlink(pipe.c_str());
  rmdir(folder);
}

TEST_F(IsolatedServerTest, ACrashCostsOnlyItsRequest) {
  EXPECT_EQ(run("crash", IsolatedResult::Crashed), "");
  EXPECT_TRUE(server_.running());
  EXPECT_EQ(run("after"), "echo:after");
}

TEST_F(IsolatedServerTest, AServerThatIsGoneIsReportedAndForgotten) {
  const pid_t pid = server_.pid();
  ASSERT_EQ(kill(pid, SIGKILL), 0);
  IsolatedResult result = IsolatedResult::Finished;
  std::string output = "stale";
  EXPECT_FALSE(server_.run("anyone?", result, output));
  EXPECT_TRUE(output.empty());
  EXPECT_FALSE(server_.running());
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << "the dead server was reaped";
  EXPECT_FALSE(server_.run("again", result, output));
}

TEST_F(IsolatedServerTest, StopEndsAndReapsTheServer) {
  const pid_t pid = server_.pid();
  server_.stop();
  EXPECT_FALSE(server_.running());
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);
  IsolatedResult result = IsolatedResult::Finished;
  std::string output;
  EXPECT_FALSE(server_.run("late", result, output));
  ASSERT_TRUE(server_.start(prepare, work)) << "a stopped server can be started again";
  EXPECT_EQ(run("back"), "echo:back");
}

}  // namespace
