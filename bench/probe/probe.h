#pragma once

#include <chrono>
#include <stdexcept>

namespace quorvane::probe {

// What every part of the whole-program probe shares: the clock it times with
// and the error that ends it.

using Clock = std::chrono::steady_clock;

// Thrown when a figure cannot be measured; ends the probe with status 1.
class ProbeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorvane::probe
