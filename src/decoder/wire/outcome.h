#pragma once

#include <chrono>

namespace vantrell::wire {

/// The decoder's exit code says what it wrote to its standard output.
enum Outcome {
    Answered = 0, ///< the job's answer
    Refused = 3,  ///< a reason for the user, in UTF-8
};

/// A job that runs longer than this is ended.
inline constexpr std::chrono::seconds Deadline{20};

/// So is a job that writes more bytes than this.
inline constexpr long long LongestAnswer = 600'000'000;

} // namespace vantrell::wire
