#pragma once
// The entry point every fuzz target defines: called by libFuzzer, or by the
// replay program for the committed corpus.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
