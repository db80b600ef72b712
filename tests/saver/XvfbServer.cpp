#include "XvfbServer.h"

#include <X11/Xlib.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ; // NOLINT(readability-redundant-declaration)

namespace {

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    out.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        out.push_back(s.data());
    }
    out.push_back(nullptr);
    return out;
}

// Ends within a minute or is reported as still running.
int WaitFor(pid_t pid) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

} // namespace

// A server that cannot be reached once started is ended and another tried.
// It never resets when its last client leaves (-noreset): a test connects
// again and again, and a connection during a reset is refused.
TXvfbServer::TXvfbServer() {
    for (int attempt = 0; attempt < 5 && Name.empty(); ++attempt) {
        Start();
        ::Display* d = Name.empty() ? nullptr : XOpenDisplay(Name.c_str());
        if (d == nullptr) {
            End(SIGTERM);
            Name.clear();
        } else {
            XCloseDisplay(d);
        }
    }
}

void TXvfbServer::Start() {
    int fds[2];
    if (pipe(fds) != 0) {
        return;
    }
    std::vector<std::string> args{"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                  "-screen",   "0",          "1024x768x24",
                                  "-nolisten", "tcp",        "-noreset"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::vector<char*> argv = Pointers(args);
    const int fault = posix_spawnp(&Pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (fault != 0) {
        Pid = -1;
        close(fds[0]);
        return;
    }
    // The number arrives once the server takes clients; nothing if it fails.
    pollfd p{fds[0], POLLIN, 0};
    char number[16] = {};
    if (poll(&p, 1, 30000) == 1 && read(fds[0], number, sizeof number - 1) > 0) {
        Name = ":" + std::to_string(std::atoi(number));
    }
    close(fds[0]);
}

// Ended cleanly, it takes its lock file and socket away with it, so the
// next test's server never meets them.
TXvfbServer::~TXvfbServer() {
    End(SIGTERM);
}

void TXvfbServer::Kill() {
    End(SIGKILL);
}

void TXvfbServer::End(int signal) {
    if (Pid > 0) {
        kill(Pid, signal);
        WaitFor(Pid);
        Pid = -1;
    }
}

TProgram::TProgram(const std::vector<std::string>& args,
                   const std::vector<std::string>& environment) {
    std::vector<std::string> a = args;
    std::vector<std::string> env = environment;
    char name[] = "/tmp/saver-stderr-XXXXXX";
    ErrorFd = mkstemp(name);
    unlink(name);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ErrorFd, 2);
    const std::vector<char*> argv = Pointers(a);
    const std::vector<char*> envp = Pointers(env);
    if (posix_spawn(&Pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        Pid = -1;
        ExitStatus = 127;
    }
    posix_spawn_file_actions_destroy(&actions);
}

TProgram::~TProgram() {
    if (Pid > 0 && ExitStatus < 0) {
        kill(Pid, SIGKILL);
        WaitFor(Pid);
    }
    close(ErrorFd);
}

void TProgram::Signal(int signal) const {
    if (Pid > 0) {
        kill(Pid, signal);
    }
}

int TProgram::Wait() {
    if (ExitStatus < 0 && Pid > 0) {
        ExitStatus = WaitFor(Pid);
    }
    return ExitStatus;
}

std::string TProgram::Errors() const {
    std::string text;
    char buffer[512];
    ssize_t n = 0;
    lseek(ErrorFd, 0, SEEK_SET);
    while ((n = read(ErrorFd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}
