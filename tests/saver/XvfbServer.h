#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// An Xvfb of the test's own on a free display, ended with the object.
class TXvfbServer {
  public:
    TXvfbServer();
    ~TXvfbServer();
    TXvfbServer(const TXvfbServer&) = delete;
    TXvfbServer& operator=(const TXvfbServer&) = delete;

    [[nodiscard]] bool Running() const { return !Name.empty(); }
    [[nodiscard]] const std::string& Display() const { return Name; }
    // Ends the server now, as a crash or a logout does.
    void Kill();

  private:
    void Start();
    void End(int signal);
    pid_t Pid = -1;
    std::string Name;
};

// A program run with DISPLAY set and its stderr kept.
class TProgram {
  public:
    TProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment);
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    void Signal(int signal) const;
    // The exit status once it has ended (within a minute), -1 if it has not,
    // 128 + N when signal N ended it.
    int Wait();
    // What it wrote on stderr, after Wait.
    [[nodiscard]] std::string Errors() const;

  private:
    pid_t Pid = -1;
    int ErrorFd = -1;
    int ExitStatus = -1;
};
