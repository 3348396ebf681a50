#include "platform/child_process.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <future>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/descriptor.h"

namespace korvo::platform {
namespace {

constexpr int kSignalExitBase = 128;

std::string error_text(int number) {
  return std::generic_category().message(number);
}

// A socket pair rather than a pipe, because only a socket can be written without risking SIGPIPE.
struct Channel {
  Descriptor ours;
  Descriptor theirs;
};

Result<Channel> open_channel() {
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
    return fail(error_text(errno));
  }
  return Channel{Descriptor(ends[0]), Descriptor(ends[1])};
}

// The children that have not been reaped. Only these ids are safe to signal: any other may
// already belong to a stranger.
struct LivingChildren {
  std::mutex mutex;
  std::set<pid_t> ids;
  bool closed = false;
};

LivingChildren& living_children() {
  static LivingChildren children;
  return children;
}

struct Launch {
  char* const* argv;
  int input;
  int error_output;
  pid_t parent;
  volatile int error = 0;
};

// Runs on the parent's memory, so it makes system calls and nothing else.
[[noreturn]] void become_program(Launch& launch) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != launch.parent) _exit(EXIT_FAILURE);
  dup2(launch.input, STDIN_FILENO);
  dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
  dup2(launch.error_output, STDERR_FILENO);
  close_range(STDERR_FILENO + 1, ~0U, 0);
  for (int number = 1; number < NSIG; ++number) signal(number, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execv(launch.argv[0], launch.argv);
  launch.error = errno;
  _exit(EXIT_FAILURE);
}

// vfork, because copying the page tables of a process that hosts web views takes longer than a
// short ffmpeg run, and posix_spawn cannot ask for the parent-death signal.
pid_t spawn(Launch& launch) {
  const pid_t id = vfork();
  if (id == 0) become_program(launch);
  if (id < 0) launch.error = errno;
  return id;
}

Result<pid_t> launch_program(const ChildCommand& command, int input, int error_output) {
  std::vector<std::string> words{command.program.string()};
  words.insert(words.end(), command.arguments.begin(), command.arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  auto& children = living_children();
  const std::scoped_lock lock(children.mutex);
  if (children.closed) return fail("the application is exiting");

  // None of our signal handlers may run in the child while it shares our memory.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, nullptr);

  Launch launch{argv.data(), input, error_output, getpid()};
  const pid_t id = spawn(launch);
  if (launch.error != 0) {
    if (id > 0) waitpid(id, nullptr, 0);
    return fail(error_text(launch.error));
  }
  children.ids.insert(id);
  return id;
}

void drain(int descriptor, const std::function<void(std::string_view)>& consume) {
  std::array<char, 8192> buffer{};
  for (;;) {
    const ssize_t count = read(descriptor, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    if (consume) consume({buffer.data(), static_cast<size_t>(count)});
  }
}

int reap(pid_t id) {
  siginfo_t end{};
  while (waitid(P_PID, static_cast<id_t>(id), &end, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  auto& children = living_children();
  const std::scoped_lock lock(children.mutex);
  children.ids.erase(id);
  waitpid(id, nullptr, 0);
  return end.si_code == CLD_EXITED ? end.si_status : kSignalExitBase + end.si_status;
}

class LinuxChild final : public ChildProcess {
 public:
  ~LinuxChild() override { kill(); }

  Result<> start(ChildCommand command) {
    auto input = open_channel();
    if (!input) return fail(input.error());
    auto errors = open_channel();
    if (!errors) return fail(errors.error());
    if (command.keep_input_open) {
      input_ = std::move(input->ours);
    } else {
      shutdown(input->ours.get(), SHUT_WR);
    }

    // The parent-death signal is sent when the launching *thread* ends, so the child is launched
    // by the thread that stays to reap it.
    std::promise<Result<pid_t>> launched;
    auto launch_result = launched.get_future();
    keeper_ = std::jthread([this, command = std::move(command), launched = std::move(launched),
                            child_input = std::move(input->theirs),
                            errors = std::move(*errors)]() mutable {
      const auto id = launch_program(command, child_input.get(), errors.theirs.get());
      close_now(child_input);
      close_now(errors.theirs);
      launched.set_value(id);
      if (!id) return;
      drain(errors.ours.get(), command.on_error_output);
      exit_code_promise_.set_value(reap(*id));
    });
    return launch_result.get().map([this](pid_t id) { id_ = id; });
  }

  int id() const override { return id_; }

  std::error_code write_input(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t count = send(input_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (count >= 0) {
        bytes.remove_prefix(static_cast<size_t>(count));
      } else if (errno != EINTR) {
        return {errno == ECONNRESET ? EPIPE : errno, std::generic_category()};
      }
    }
    return {};
  }

  int wait() override { return exit_code_.get(); }

  std::optional<int> wait_for(std::chrono::milliseconds limit) override {
    if (exit_code_.wait_for(limit) != std::future_status::ready) return std::nullopt;
    return exit_code_.get();
  }

  void kill() override {
    auto& children = living_children();
    const std::scoped_lock lock(children.mutex);
    if (!wait_for({}) && children.ids.contains(id_)) ::kill(id_, SIGKILL);
  }

 private:
  static void close_now(Descriptor& descriptor) { const Descriptor closing(std::move(descriptor)); }

  pid_t id_ = 0;
  Descriptor input_;
  std::promise<int> exit_code_promise_;
  std::shared_future<int> exit_code_ = exit_code_promise_.get_future().share();
  // Last, so that it is joined before the members it uses go.
  std::jthread keeper_;
};

}  // namespace

Result<std::unique_ptr<ChildProcess>> start_child(ChildCommand command) {
  auto child = std::make_unique<LinuxChild>();
  if (const auto started = child->start(std::move(command)); !started) {
    return fail(started.error());
  }
  return child;
}

void stop_all_children() {
  auto& children = living_children();
  const std::scoped_lock lock(children.mutex);
  children.closed = true;
  for (const pid_t id : children.ids) kill(id, SIGKILL);
}

std::optional<std::filesystem::path> find_program(std::string_view name) {
  const char* search_path = std::getenv("PATH");
  std::istringstream folders(search_path ? search_path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const auto program = std::filesystem::path(folder) / name;
    std::error_code unreadable;
    if (program.is_absolute() && is_regular_file(program, unreadable) &&
        access(program.c_str(), X_OK) == 0) {
      return program;
    }
  }
  return std::nullopt;
}

}  // namespace korvo::platform
