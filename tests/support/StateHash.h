// A hash of an experiment's state: its temperature, speed cap, walls in use
// and every particle's place, last place and velocity, bit for bit.
#pragma once

#include <cstdint>
#include <cstring>

#include "simulation/Sistemi.h"

namespace partivo::test {

// FNV-1a over the bytes of the values added.
class StateHash {
  public:
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xFF;
            h_ *= 1099511628211ull;
        }
    }
    void Add(double v) {
        std::uint64_t bits = 0;  // std::bit_cast is missing from the WebAssembly library
        std::memcpy(&bits, &v, sizeof bits);
        Add(bits);
    }
    std::uint64_t Value() const { return h_; }

  private:
    std::uint64_t h_ = 14695981039346656037ull;
};

inline std::uint64_t Hash(const TSistem& e) {
    StateHash h;
    h.Add(e.Temperature);
    h.Add(e.SpeedLimit);
    h.Add(static_cast<std::uint64_t>(e.WallCount));
    for (const auto& p : e.Particles) {
        for (double v : {p->X, p->Y, p->PrevX, p->PrevY, p->VX, p->VY}) h.Add(v);
    }
    return h.Value();
}

}  // namespace partivo::test
