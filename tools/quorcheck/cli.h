#pragma once

namespace quorcheck {

// Exit statuses of the command-line host.
enum Exit { kOk = 0, kFindings = 1, kUsage = 2 };

// Parses the command line and runs one command; returns the exit status.
int run(int argc, char** argv);

}  // namespace quorcheck
